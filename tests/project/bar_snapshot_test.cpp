#include "project/button_fixtures.h"
#include "support/bar_snapshot_fixtures.h"

#include "project/bar_snapshot.h"

#include <gtest/gtest.h>

TEST(BarSnapshot, TakesEachButtonAtTheSizeItsImagesAreExportedAt)
{
    TButtonList list;
    fixtures::FillList(list, "abc", 3);
    list.button(0)->Config.FitToLargest = -1;
    list.button(0)->Config.FitWidth = 90;
    list.button(0)->Config.FitHeight = 30;
    list.button(1)->Config.Width = 50;
    list.button(2)->Down = -1;

    const BarSnapshot bar = TakeBarSnapshot(list, 3, 1, 7);
    EXPECT_EQ(bar.StateMode, BarStateMode::ThreeStateToggle);
    EXPECT_EQ(bar.Orientation, BarOrientation::Vertical);
    EXPECT_EQ(bar.Spacing, 7);
    ASSERT_EQ(bar.Buttons.size(), 3u);
    EXPECT_EQ(bar.Buttons[0].Width, 90);
    EXPECT_EQ(bar.Buttons[0].Height, 30);
    EXPECT_EQ(bar.Buttons[1].Width, 50);
    EXPECT_EQ(bar.Buttons[1].Height, 8);
    EXPECT_EQ(bar.Buttons[1].Config.Text, QStringLiteral("B"));
    EXPECT_FALSE(bar.Buttons[1].Down);
    EXPECT_TRUE(bar.Buttons[2].Down);
    EXPECT_EQ(PressedIndex(bar), 2);
}

TEST(BarSnapshot, UnknownStateModeCountsAsOneState)
{
    TButtonList list;
    fixtures::FillList(list, "a");
    EXPECT_EQ(TakeBarSnapshot(list, -1, 0, 0).StateMode, BarStateMode::OneState);
    EXPECT_EQ(TakeBarSnapshot(list, 4, 0, 0).StateMode, BarStateMode::OneState);
    EXPECT_EQ(TakeBarSnapshot(list, 0, 0, 0).Orientation, BarOrientation::Horizontal);
}

TEST(BarSnapshot, PressedIndexIsTheLastLatchedButtonElseTheFirst)
{
    using fixtures::Button;
    BarSnapshot bar = fixtures::Bar(3, {Button(QStringLiteral("A")), Button(QStringLiteral("B")),
                                        Button(QStringLiteral("C"))});
    EXPECT_EQ(PressedIndex(bar), 0);
    bar.Buttons[0].Down = true;
    bar.Buttons[1].Down = true;
    EXPECT_EQ(PressedIndex(bar), 1);
}

TEST(BarSnapshot, CountsMenuButtons)
{
    using fixtures::Button;
    using fixtures::MenuButton;
    const BarSnapshot bar = fixtures::Bar(0, {Button(QStringLiteral("A")), MenuButton(QStringLiteral("B"), QStringLiteral("m")),
                                              MenuButton(QStringLiteral("C"), QStringLiteral("m"))});
    EXPECT_EQ(MenuButtonCount(bar), 2);
    EXPECT_TRUE(HasMenuButton(bar));
    EXPECT_FALSE(HasMenuButton(fixtures::Bar(0, {Button(QStringLiteral("A"))})));
}

TEST(BarSnapshot, NamesEveryMissingMenuOnce)
{
    using fixtures::Button;
    using fixtures::MenuButton;
    TBtnMenu there;
    there.Name = QStringLiteral("there");
    const MenuLoader menus = fixtures::MenusInMemory({{there.Name, there}});
    BarButtonSnapshot off = MenuButton(QStringLiteral("off"), QStringLiteral("also gone"));
    off.Config.MenuEnabled = 0; // opens no menu: nothing is missing
    const BarSnapshot bar = fixtures::Bar(
        1, {MenuButton(QStringLiteral("a"), QStringLiteral("gone")), Button(QStringLiteral("b")),
            MenuButton(QStringLiteral("c"), QStringLiteral("there")), MenuButton(QStringLiteral("d"), QStringLiteral("Gone")),
            off, MenuButton(QStringLiteral("e"), QStringLiteral("other"))});
    EXPECT_EQ(MissingMenus(bar, menus), (QStringList{"gone", "other"}));
    EXPECT_EQ(MissingMenus(bar, {}), (QStringList{"gone", "there", "other"}));

    const QString report = MissingMenusReport({QStringLiteral("gone"), QStringLiteral("other")});
    EXPECT_TRUE(report.contains(QStringLiteral("\"gone\"\n\"other\"")));
    EXPECT_TRUE(MissingMenusReport({}).isEmpty());
}
