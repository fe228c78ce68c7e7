// Loading a button's settings into the options window and reading them
// back.
#include "options_window_fixture.h"

#include "rendering/button_size.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

// Builds one menu record per name, in the given order, with only Name filled in. SetMenuList lists
// the names in that order, so a test can refer to a menu by its position. An empty list gives an
// empty vector.
std::vector<TBtnMenu> menusNamed(const QStringList& names)
{
    std::vector<TBtnMenu> menus;
    for (const QString& name : names) {
        TBtnMenu menu;
        menu.Name = name;
        menus.push_back(menu);
    }
    return menus;
}

// Every field differs from the window's creation defaults and from the
// zero-filled record, and every value lies inside its control's range.
TButtonConfig unusualConfig()
{
    TButtonConfig c;
    // The CR LF pair and the accented letter must come back unchanged, so the round trip would
    // catch any change to line endings or text encoding in the memo control.
    c.Text = QStringLiteral("First line\r\nZweite Zeile \u00e9");
    c.VAlign = 2;
    c.HAlign = 0;
    c.OffsetX = -37;
    c.OffsetY = 100;
    c.AutoSize = 0;
    c.Width = 321;
    c.Height = 1000;
    c.Hint = QStringLiteral("  tip with blanks  ");
    // Flags use -1 for on and 0 for off. Every flag here is one of those two values, so reading it
    // back gives the same number.
    c.Invert = -1;
    c.RedSource = 2;
    c.GreenSource = 0;
    c.BlueSource = 1;
    c.AdjustColor = -1;
    c.AdjustColorValue = 0x123456;
    c.Brightness = -99;
    c.Contrast = 77;
    // Takes the last installed family so the name is one the font box can really show. With no
    // fonts installed, value() returns an empty string, which the test guards against before
    // relying on this name.
    c.NormalFont.Name = QFontDatabase::families().value(QFontDatabase::families().size() - 1);
    c.NormalFont.Size = 23;
    c.NormalFont.Bold = true;
    c.NormalFont.Italic = true;
    c.NormalFont.Underline = false;
    c.NormalFont.Color = 0x00AA00;
    c.NormalShadow = 0;
    c.NormalShadowColor = 0x3300FF;
    c.NormalIconAlign = 2;
    c.NormalIcon = QStringLiteral("images\\left.gif");
    c.NormalShadowDepth = 7;
    // A face that is not installed must still be read back under its own name, not as whatever
    // family the system would substitute.
    c.HotFont.Name = QStringLiteral("Face Not Installed Anywhere");
    c.HotFont.Size = 1;
    c.HotFont.Bold = false;
    c.HotFont.Italic = true;
    c.HotFont.Underline = false;
    c.HotFont.Color = clBtnFace; // a system colour survives as one
    c.HotShadow = 0;
    c.HotShadowColor = 0xABCDEF;
    c.HotIconAlign = 3;
    c.HotIcon = QStringLiteral("images\\hot icon.ico");
    c.HotShadowDepth = 100;
    c.LinkEnabled = 0;
    c.MenuEnabled = -1;
    c.LinkAddress = QStringLiteral("https://example.com/a?b=c");
    c.LinkTarget = QStringLiteral("contentFrame");
    c.MenuName = QStringLiteral("Second");
    c.MenuOnMouseOver = 0;
    c.MenuOffsetX = -100;
    c.MenuOffsetY = 99;
    c.MenuHorDirection = 1;
    c.MenuHorPosition = 2;
    c.MenuVerDirection = 1;
    c.MenuVerPosition = 1;
    return c;
}

// Fields 42-46 belong to the main window; the options window leaves them.
void setMainWindowFields(TButtonConfig& c)
{
    // The same five values are put into both the read record and the expected record. Full
    // equality then passes only if ReadButtonConfig leaves these fields as it found them.
    c.BackColor = 0x0F0E0D;
    c.StateMode = 3;
    c.FitToLargest = -1;
    c.FitWidth = 77;
    c.FitHeight = 33;
}

} // namespace

TEST_F(OptionsWindowTest, EveryFieldSurvivesLoadingAndReadingBack)
{
    // "Second" is in this list, so unusualConfig's MenuName is found and selected rather than
    // added as a missing item.
    window().SetMenuList(menusNamed({QStringLiteral("First"), QStringLiteral("Second")}), 0);
    TButtonConfig expected = unusualConfig();
    // Guards the precondition from unusualConfig: without an installed family the font name would
    // be empty and the font check would prove nothing.
    ASSERT_FALSE(expected.NormalFont.Name.isEmpty());

    window().ShowButtonConfig(expected);
    TButtonConfig read;
    // This overload fills an existing record, so the main-window fields set here should still be
    // there afterwards.
    setMainWindowFields(read);
    window().ReadButtonConfig(read);

    setMainWindowFields(expected);
    // Checking text and both fonts separately first makes a failure name the field, before the
    // whole-record comparison at the end.
    EXPECT_EQ(read.Text, expected.Text);
    EXPECT_EQ(read.NormalFont, expected.NormalFont);
    EXPECT_EQ(read.HotFont, expected.HotFont);
    EXPECT_TRUE(read == expected);

    // A second round from the read record changes nothing either.
    window().ShowButtonConfig(read);
    // Compared against a fresh unusualConfig, whose main-window fields are untouched. The overload
    // with no argument must therefore start from a default record, and the window must not carry
    // over anything from the record it was loaded with.
    EXPECT_TRUE(window().ReadButtonConfig() == unusualConfig());
}

// Any nonzero flag counts as on and is read back as -1. For example, Invert 5 becomes -1, and
// MenuOnMouseOver 2 selects the mouse-over radio button and clears the mouse-down one.
TEST_F(OptionsWindowTest, FlagsAreStoredAsMinusOne)
{
    TButtonConfig c = unusualConfig();
    c.AutoSize = 1;
    c.Invert = 5;
    c.LinkEnabled = 1;
    c.MenuOnMouseOver = 2;
    window().ShowButtonConfig(c);
    const TButtonConfig read = window().ReadButtonConfig();
    EXPECT_EQ(read.AutoSize, -1);
    EXPECT_EQ(read.Invert, -1);
    EXPECT_EQ(read.LinkEnabled, -1);
    EXPECT_EQ(read.MenuOnMouseOver, -1);
    EXPECT_TRUE(window().RdoMouseOver->isChecked());
    EXPECT_FALSE(window().RdoMouseDown->isChecked());
}

// Icons, the link address and the link target are trimmed on reading. The trailing \x01 after
// b.gif is dropped as well, so control characters go along with blanks. The hint keeps its blanks.
TEST_F(OptionsWindowTest, ReadingTrimsPathsAddressesAndNamesButNotTexts)
{
    window().SetMenuList(menusNamed({QStringLiteral("Main")}), 0);
    TButtonConfig c = unusualConfig();
    window().ShowButtonConfig(c);
    window().EditIconNormal->setText(QStringLiteral(" \timages\\a.gif  "));
    window().EditIconHot->setText(QStringLiteral("images\\b.gif\x01"));
    window().EditLinkAddress->setText(QStringLiteral("  page.html "));
    window().CmbLinkTarget->setEditText(QStringLiteral(" _top "));
    window().EditHint->setText(QStringLiteral("  hint  "));
    const TButtonConfig read = window().ReadButtonConfig();
    EXPECT_EQ(read.NormalIcon, QStringLiteral("images\\a.gif"));
    EXPECT_EQ(read.HotIcon, QStringLiteral("images\\b.gif"));
    EXPECT_EQ(read.LinkAddress, QStringLiteral("page.html"));
    EXPECT_EQ(read.LinkTarget, QStringLiteral("_top"));
    // "Second" is not in the list: the button keeps it.
    EXPECT_EQ(read.MenuName, QStringLiteral("Second"));
    EXPECT_EQ(read.Hint, QStringLiteral("  hint  "));
}

TEST_F(OptionsWindowTest, AMenuNameMissingFromTheListIsShownMarkedAndKept)
{
    // The cases below run one after another on the same window. Each row therefore also checks
    // what the previous row left in the combo box: for example, the "(missing)" item added in row
    // three is gone again in row four.
    window().SetMenuList(menusNamed({QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}), 2);
    const struct {
        const char* name;
        bool menuOn;
        const char* shown;
        const char* read;
        int items;
    } cases[] = {
        {"Beta", true, "Beta", "Beta", 3},
        {"GAMMA", true, "Gamma", "Gamma", 3},                 // found ignoring case, shown as listed
        {"Deleted", true, "Deleted (missing)", "Deleted", 4}, // no longer in the list: kept
        {"Beta", true, "Beta", "Beta", 3},                    // the missing item goes with its button
        {"Deleted", false, "Alpha", "Alpha", 3},              // a menu switched off names none
        {"", true, "Alpha", "Alpha", 3},
    };
    for (const auto& k : cases) {
        TButtonConfig c = unusualConfig();
        c.MenuName = QString::fromUtf8(k.name);
        c.MenuEnabled = k.menuOn ? -1 : 0;
        window().ShowButtonConfig(c);
        EXPECT_EQ(window().CmbMenu->currentText(), QString::fromUtf8(k.shown)) << k.name;
        EXPECT_EQ(window().CmbMenu->count(), k.items) << k.name;
        // Checked by hand before reading, so MenuName is read even in the row where the menu was
        // loaded switched off. That row then reads "Alpha", the first item in the list.
        window().ChkMenu->setChecked(true);
        EXPECT_EQ(window().ReadButtonConfig().MenuName, QString::fromUtf8(k.read)) << k.name;
    }
}

TEST_F(OptionsWindowTest, AnIconPositionOutsideTheFourLeavesTheButtonsAsTheyWere)
{
    // The first load puts normal position 2 and hot position 1 down, which are the third normal
    // button and the second hot button. Each out-of-range value below must leave exactly that
    // state.
    TFormOptions& w = window();
    TButtonConfig c = unusualConfig();
    c.NormalIconAlign = 2;
    c.HotIconAlign = 1;
    w.ShowButtonConfig(c);
    // Covers just past the top (4), below zero (-1) and far out (1000).
    for (const int outside : {4, -1, 1000}) {
        c.NormalIconAlign = outside;
        c.HotIconAlign = outside;
        w.ShowButtonConfig(c);
        EXPECT_FALSE(w.TbnNormalIconAlign1->isChecked());
        EXPECT_FALSE(w.TbnNormalIconAlign2->isChecked());
        EXPECT_TRUE(w.TbnNormalIconAlign3->isChecked());
        EXPECT_FALSE(w.TbnNormalIconAlign4->isChecked());
        EXPECT_TRUE(w.TbnHotIconAlign2->isChecked());
        EXPECT_EQ(w.ReadButtonConfig().NormalIconAlign, 2);
        EXPECT_EQ(w.ReadButtonConfig().HotIconAlign, 1);
    }
    // Each position in range puts exactly its own button down.
    for (int position = 0; position < 4; ++position) {
        c.NormalIconAlign = position;
        w.ShowButtonConfig(c);
        const QToolButton* buttons[] = {w.TbnNormalIconAlign1, w.TbnNormalIconAlign2, w.TbnNormalIconAlign3,
                                        w.TbnNormalIconAlign4};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(buttons[i]->isChecked(), i == position) << position << " " << i;
        EXPECT_EQ(w.ReadButtonConfig().NormalIconAlign, position);
    }
}

TEST_F(OptionsWindowTest, LoadingWritesNothingBack)
{
    TFormOptions& w = window();
    w.SetMenuList(menusNamed({QStringLiteral("First"), QStringLiteral("Second")}), 0);
    // Shown so that the mouse click at the end reaches the check box. Without it the counter's
    // positive check would fail for a reason unrelated to loading.
    w.show();
    // Counts user-edit signals from the window. Two loads with changed flags and a switch of menu
    // orientation must add none.
    UserSignalCounter counter(&w);

    TButtonConfig c = unusualConfig();
    w.ShowButtonConfig(c);
    c.LinkEnabled = -1;
    c.MenuEnabled = 0;
    c.NormalShadow = -1;
    c.AutoSize = -1;
    w.ShowButtonConfig(c);
    w.ShowMenuPageForOrientation(1);
    EXPECT_EQ(counter.count(), 0);

    // The counter does hear the user: a click on a check box is reported.
    QTest::mouseClick(w.ChkAutosize, Qt::LeftButton);
    EXPECT_GT(counter.count(), 0);
}

TEST_F(OptionsWindowTest, LoadingKeepsTheCheckBoxEnablingInStep)
{
    TFormOptions& w = window();
    TButtonConfig c = unusualConfig(); // link off, menu on, both shadows off, auto size off
    w.ShowButtonConfig(c);
    EXPECT_FALSE(w.EditLinkAddress->isEnabled());
    EXPECT_FALSE(w.CmbLinkTarget->isEnabled());
    EXPECT_TRUE(w.CmbMenu->isEnabled());
    EXPECT_TRUE(w.UpDownMenuPosY->isEnabled());
    EXPECT_FALSE(w.EditShadowPosNormal->isEnabled());
    EXPECT_TRUE(w.ShapeNormalFontShadowColor->isEnabled());
    EXPECT_FALSE(w.UpDownShadowPosHot->isEnabled());
    // Only the user's click on "Auto size" switches the size controls.
    EXPECT_FALSE(w.EditWidth->isEnabled());

    // A second load with link on, menu off and hot shadow on must switch the same dependent
    // controls the other way. This includes the whole menu position page.
    c.LinkEnabled = -1;
    c.MenuEnabled = 0;
    c.HotShadow = -1;
    w.ShowButtonConfig(c);
    EXPECT_TRUE(w.EditLinkAddress->isEnabled());
    EXPECT_FALSE(w.CmbMenu->isEnabled());
    EXPECT_FALSE(w.PageWhereMenu->isEnabled());
    EXPECT_TRUE(w.UpDownShadowPosHot->isEnabled());
}

TEST_F(OptionsWindowTest, ApplyingWritesTheOptionsButKeepsTextHintAndSwitchedOffKinds)
{
    TFormOptions& w = window();
    w.SetMenuList(menusNamed({QStringLiteral("First"), QStringLiteral("Second")}), 0);
    const TButtonConfig shown = unusualConfig(); // link off, menu on, auto size off
    w.ShowButtonConfig(shown);

    // Apart from these fields the target is a default record. Every option the window owns must
    // therefore arrive from the window, not from the target.
    TButtonConfig target;
    target.Text = QStringLiteral("Own text");
    target.Hint = QStringLiteral("Own hint");
    target.LinkAddress = QStringLiteral("keep.html");
    target.LinkTarget = QStringLiteral("_self");
    setMainWindowFields(target);
    w.ApplyOptionsTo(target);

    // Expected equals what was shown, except for the fields ApplyOptionsTo keeps from the target:
    // text, hint, the link fields while the link is off, and the main-window fields.
    TButtonConfig expected = shown;
    expected.Text = QStringLiteral("Own text");
    expected.Hint = QStringLiteral("Own hint");
    expected.LinkAddress = QStringLiteral("keep.html");
    expected.LinkTarget = QStringLiteral("_self");
    setMainWindowFields(expected);
    EXPECT_TRUE(target == expected);

    // Link on, menu off, auto size on: the size follows the button's own
    // text and fonts; the menu fields stay.
    TButtonConfig other = shown;
    other.LinkEnabled = -1;
    other.MenuEnabled = 0;
    other.AutoSize = -1;
    w.ShowButtonConfig(other);
    TButtonConfig second = target;
    second.MenuName = QStringLiteral("Old menu");
    second.MenuOffsetX = 12;
    w.ApplyOptionsTo(second);
    EXPECT_EQ(second.AutoSize, -1);
    // The size is computed after applying, from the target's own text ("Own text") with the
    // window's fonts and icons, not from the text that was shown.
    const QSize size = CalcButtonSize(second.Text, second.NormalFont, second.HotFont, second.NormalIcon,
                                      second.NormalIconAlign, second.HotIcon, second.HotIconAlign);
    EXPECT_EQ(second.Width, size.width());
    EXPECT_EQ(second.Height, size.height());
    EXPECT_EQ(second.LinkEnabled, -1);
    EXPECT_EQ(second.MenuEnabled, 0);
    // With the link on, address and target now come from the window, that is, from shown.
    EXPECT_EQ(second.LinkAddress, shown.LinkAddress);
    EXPECT_EQ(second.LinkTarget, shown.LinkTarget);
    EXPECT_EQ(second.MenuName, QStringLiteral("Old menu"));
    EXPECT_EQ(second.MenuOffsetX, 12);
    EXPECT_EQ(second.Text, QStringLiteral("Own text"));
}

// Each value lies past one end of its control. Reading back shows the bound it was clamped to:
// width up to a minimum of 1, height down to 1000, X offset up to -100, font size down to 100, and
// shadow depth up to 1.
TEST_F(OptionsWindowTest, ValuesOutsideAControlsRangeAreBroughtIntoIt)
{
    TButtonConfig c = unusualConfig();
    c.Width = 0;
    c.Height = 5000;
    c.OffsetX = -300;
    c.NormalFont.Size = 500;
    c.NormalShadowDepth = 0;
    window().ShowButtonConfig(c);
    const TButtonConfig read = window().ReadButtonConfig();
    EXPECT_EQ(read.Width, 1);
    EXPECT_EQ(read.Height, 1000);
    EXPECT_EQ(read.OffsetX, -100);
    EXPECT_EQ(read.NormalFont.Size, 100);
    EXPECT_EQ(read.NormalShadowDepth, 1);
}

TEST_F(OptionsWindowTest, OnlyTheMenuPageOfTheBarsOrientationIsShown)
{
    TFormOptions& w = window();
    // Orientation 1 shows only tab 1, the vertical page, and makes it current. Orientation 0 does
    // the same for tab 0, the horizontal page.
    w.ShowMenuPageForOrientation(1);
    EXPECT_FALSE(w.PageWhereMenu->isTabVisible(0));
    EXPECT_TRUE(w.PageWhereMenu->isTabVisible(1));
    EXPECT_EQ(w.PageWhereMenu->currentWidget(), w.TabMenuVer);
    w.ShowMenuPageForOrientation(0);
    EXPECT_TRUE(w.PageWhereMenu->isTabVisible(0));
    EXPECT_FALSE(w.PageWhereMenu->isTabVisible(1));
    EXPECT_EQ(w.PageWhereMenu->currentWidget(), w.TabMenuHor);
}

TEST_F(OptionsWindowTest, ANewProjectResetsAllButColourAdjustmentMenuListAndMenuOpening)
{
    TFormOptions& w = window();
    w.SetMenuList(menusNamed({QStringLiteral("First"), QStringLiteral("Second")}), 0);
    // Read before anything is loaded, so these are the window's creation values, with "First" as
    // the chosen menu.
    const TButtonConfig defaults = w.ReadButtonConfig();
    const TButtonConfig shown = unusualConfig();
    w.ShowButtonConfig(shown);
    // As after the user unchecked "Auto size".
    for (QWidget* size : std::initializer_list<QWidget*>{w.LblWidth, w.EditWidth, w.UpDownWidth, w.LblHeight,
                                                         w.EditHeight, w.UpDownHeight})
        size->setEnabled(true);

    w.ResetToNewProjectDefaults();

    // A reset restores everything to those creation values, except the four colour-adjustment
    // fields, the menu-opening choice and the chosen menu name, which keep the loaded values.
    TButtonConfig expected = defaults;
    expected.AdjustColor = shown.AdjustColor;
    expected.AdjustColorValue = shown.AdjustColorValue;
    expected.Brightness = shown.Brightness;
    expected.Contrast = shown.Contrast;
    expected.MenuOnMouseOver = shown.MenuOnMouseOver;
    expected.MenuName = shown.MenuName;
    EXPECT_TRUE(w.ReadButtonConfig() == expected);
    // The menu list itself survives the reset.
    EXPECT_EQ(w.MenuCount(), 2);
    // The size fields are disabled again even though they were enabled by hand. The hot shadow
    // depth is enabled and the menu combo disabled, matching the reset flags rather than the
    // loaded ones.
    EXPECT_FALSE(w.EditWidth->isEnabled());
    EXPECT_TRUE(w.EditShadowPosHot->isEnabled());
    EXPECT_FALSE(w.CmbMenu->isEnabled());
}
