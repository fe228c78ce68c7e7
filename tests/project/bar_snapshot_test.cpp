/*
 * Checks how a button list is frozen into a BarSnapshot and what is read back from it: each
 * button's exported size and latch, the pressed index, menu counts, and which named menus cannot
 * be loaded. MissingMenus takes a loader, either an in-memory table or LoadMenuFromMenuFolder.
 * MissingMenusReport turns the resulting names into text, and when given MenuProblemInMenuFolder
 * it splits them into unreadable files and absent menus. The file-based test runs inside a
 * ScopedProgramFolder, so the menu folder it fills belongs to it alone.
 */
#include "project/button_fixtures.h"
#include "support/bar_snapshot_fixtures.h"

#include "project/bar_snapshot.h"

#include "menus/menu_storage.h"
#include "support/special_files.h"
#include "support/test_files.h"

#include <QDir>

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

    // The three numbers are the state mode, orientation index and spacing: 3 gives
    // ThreeStateToggle and 1 gives Vertical. A button fitted to the largest is taken at FitWidth x
    // FitHeight (90 x 30), and any other at its own Width and Height (50 x 8).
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
    // State modes outside 0 to 3, both -1 and 4, fall back to OneState.
    EXPECT_EQ(TakeBarSnapshot(list, -1, 0, 0).StateMode, BarStateMode::OneState);
    EXPECT_EQ(TakeBarSnapshot(list, 4, 0, 0).StateMode, BarStateMode::OneState);
    EXPECT_EQ(TakeBarSnapshot(list, 0, 0, 0).Orientation, BarOrientation::Horizontal);
}

TEST(BarSnapshot, PressedIndexIsTheLastLatchedButtonElseTheFirst)
{
    using fixtures::Button;
    BarSnapshot bar = fixtures::Bar(3, {Button(QStringLiteral("A")), Button(QStringLiteral("B")),
                                        Button(QStringLiteral("C"))});
    // With nothing latched the first button counts as pressed; with several latched the last one
    // wins, so index 1 rather than 0.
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
    // Names are merged case-insensitively in bar order, keeping the spelling seen first ("gone"
    // covers "Gone"). Plain buttons and a menu button with MenuEnabled 0 are skipped. An empty
    // loader loads nothing, so even "there" is reported.
    EXPECT_EQ(MissingMenus(bar, menus), (QStringList{"gone", "other"}));
    EXPECT_EQ(MissingMenus(bar, {}), (QStringList{"gone", "there", "other"}));

    const QString report = MissingMenusReport({QStringLiteral("gone"), QStringLiteral("other")});
    // The report quotes each name on its own line; with no names it is empty.
    EXPECT_TRUE(report.contains(QStringLiteral("\"gone\"\n\"other\"")));
    EXPECT_TRUE(MissingMenusReport({}).isEmpty());
}

// A menu whose file is there but cannot be read is not missing, nor is one
// with a folder or a pipe in its file's place: the report names the entry
// and the reason, and does not ask to create the menu again (saving it
// would fail on what is in the way).
TEST(BarSnapshot, TellsAMenuFileThatCannotBeReadApartFromAMissingMenu)
{
    using fixtures::MenuButton;
    ScopedProgramFolder folder;
    TBtnMenu there;
    there.Name = QStringLiteral("there");
    ASSERT_TRUE(WriteMenuFile(MenuFolder(), there).ok());
    const QString tooLarge = folder.path() + QStringLiteral("menu/Large.ini");
    // A 5 MiB sparse file is refused as too large without that much data being written.
    ASSERT_TRUE(MakeSparseFile(tooLarge, 5 * 1024 * 1024));
    const QString folderInPlace = folder.path() + QStringLiteral("menu/Example documents.ini");
    ASSERT_TRUE(QDir().mkpath(folderInPlace));
    const QString pipeInPlace = folder.path() + QStringLiteral("menu/Piped.ini");
    ASSERT_TRUE(MakePipe(pipeInPlace));

    const BarSnapshot bar = fixtures::Bar(
        1, {MenuButton(QStringLiteral("a"), QStringLiteral("there")), MenuButton(QStringLiteral("b"), QStringLiteral("large")),
            MenuButton(QStringLiteral("c"), QStringLiteral("gone")),
            MenuButton(QStringLiteral("d"), QStringLiteral("example documents")),
            MenuButton(QStringLiteral("e"), QStringLiteral("Piped"))});
    const QStringList names = MissingMenus(bar, LoadMenuFromMenuFolder);
    // The bar's names differ in case from the files ("large" against Large.ini), so lookup ignores
    // case. The unreadable menus are listed along with the absent "gone"; only the readable
    // "there" is left out.
    ASSERT_EQ(names, (QStringList{"large", "gone", "example documents", "Piped"}));

    const struct {
        const char* name;
        QString entry; // empty: missing
        const char* reason;
    } cases[] = {
        {"there", QString(), nullptr},
        {"gone", QString(), nullptr},
        {"large", QDir::toNativeSeparators(tooLarge), "too large"},
        {"example documents", QDir::toNativeSeparators(folderInPlace), "is a folder, not a menu file"},
        {"Piped", QDir::toNativeSeparators(pipeInPlace), "is a pipe, device or socket, not a menu file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString problem = MenuProblemInMenuFolder(QString::fromLatin1(c.name));
        // An empty entry means the menu is either readable or absent, and in both cases no problem
        // text is expected.
        if (c.entry.isEmpty()) {
            EXPECT_EQ(problem, QString());
            continue;
        }
        EXPECT_TRUE(problem.contains(c.entry)) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QString::fromLatin1(c.reason))) << problem.toStdString();
    }
    EXPECT_EQ(MenuProblemInMenuFolder(QStringLiteral("example documents")),
              QStringLiteral("The menu \"example documents\" cannot be read: \"%1\" is a folder, not a menu file.")
                  .arg(QDir::toNativeSeparators(folderInPlace)));

    // Given MenuProblemInMenuFolder, the report sorts the names into a "cannot be read" part and
    // an "are missing" part.
    const QString report = MissingMenusReport(names, MenuProblemInMenuFolder);
    const qsizetype unreadable = report.indexOf(QStringLiteral("cannot be read"));
    const qsizetype missing = report.indexOf(QStringLiteral("are missing"));
    ASSERT_GE(unreadable, 0) << report.toStdString();
    ASSERT_GE(missing, 0) << report.toStdString();
    // Each menu in its own part of the report, the unreadable one by its file.
    const QString unreadablePart = report.mid(unreadable, missing > unreadable ? missing - unreadable : -1);
    const QString missingPart = report.mid(missing, unreadable > missing ? unreadable - missing : -1);
    EXPECT_TRUE(unreadablePart.contains(QDir::toNativeSeparators(tooLarge))) << report.toStdString();
    EXPECT_FALSE(unreadablePart.contains(QStringLiteral("create the menus again"))) << report.toStdString();
    EXPECT_TRUE(unreadablePart.contains(QDir::toNativeSeparators(folderInPlace))) << report.toStdString();
    EXPECT_TRUE(unreadablePart.contains(QDir::toNativeSeparators(pipeInPlace))) << report.toStdString();
    // The absent menu is quoted and followed by a blank line, and none of the unreadable menus is
    // named in this part.
    EXPECT_TRUE(missingPart.contains(QStringLiteral("\"gone\"\n\n"))) << report.toStdString();
    for (const char* told : {"large", "example documents", "Piped"})
        EXPECT_FALSE(missingPart.contains(QString::fromLatin1(told), Qt::CaseInsensitive)) << report.toStdString();

    // Only unreadable menus: nothing is called missing.
    const QString onlyUnreadable = MissingMenusReport({QStringLiteral("large")}, MenuProblemInMenuFolder);
    EXPECT_FALSE(onlyUnreadable.contains(QStringLiteral("missing"))) << onlyUnreadable.toStdString();
}
