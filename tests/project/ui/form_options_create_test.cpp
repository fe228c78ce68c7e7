// The options window as it is created: names, captions, items and first
// values of its controls, and the menu list read from "menu/".
#include "options_window_fixture.h"

#include "menus/menu_storage.h"
#include "rendering/button_size.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Item texts in combo order; an empty combo gives an empty list.
QStringList itemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

// Checks that FormOptions is a tool window without a close button, and that it is the same object
// as the global FormOptions.
TEST_F(OptionsWindowTest, IsAnUncloseableToolWindowThatStaysUnderDialogs)
{
    TFormOptions& w = window();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Button Options"));
    EXPECT_EQ(w.windowType(), Qt::Tool);
    // Above its owner by being its tool window; stays-on-top would lift it
    // over the program's dialogs too.
    EXPECT_FALSE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(FormOptions, &w);
    EXPECT_EQ(w.PageControlButton->tabText(0), QStringLiteral("Basic Options"));
    // In Qt tab text "&&" shows one literal ampersand, since a single "&" marks a mnemonic.
    EXPECT_EQ(w.PageControlButton->tabText(1), QStringLiteral("Link && Popup submenu"));
    EXPECT_EQ(w.ToolBarHotIconAlign->tabText(0), QStringLiteral("Normal"));
    EXPECT_EQ(w.ToolBarHotIconAlign->tabText(1), QStringLiteral("Mouse over"));
}

// Each listed member must be found by findChild under its name. Every own label, combo, button and
// up-down must also carry some object name.
TEST_F(OptionsWindowTest, ControlsCarryTheirNames)
{
    TFormOptions& w = window();
    const struct {
        const char* name;
        const QObject* member;
    } named[] = {
        {"MemoText", w.MemoText}, {"CmbVertical", w.CmbVertical}, {"UpDownOffsetX", w.UpDownOffsetX},
        {"EditOffsetY", w.EditOffsetY}, {"ChkAutosize", w.ChkAutosize}, {"UpDownHeight", w.UpDownHeight},
        {"EditHint", w.EditHint}, {"grpColors", w.grpColors}, {"CmbPresetColors", w.CmbPresetColors},
        {"shpAdjustColor", w.shpAdjustColor}, {"udBrightness", w.udBrightness}, {"edtContrast", w.edtContrast},
        {"ChkInvert", w.ChkInvert}, {"CmbBlue", w.CmbBlue}, {"chkAdjustColor", w.chkAdjustColor},
        {"LblGreen", w.LblGreen}, {"CmbNormalFont", w.CmbNormalFont}, {"UpDownNormalSize", w.UpDownNormalSize},
        {"TbnNormalFontStyle3", w.TbnNormalFontStyle3}, {"ActionFontStyleItalicHot", w.ActionFontStyleItalicHot},
        {"ShapeHotFontShadowColor", w.ShapeHotFontShadowColor}, {"UpDownShadowPosHot", w.UpDownShadowPosHot},
        {"TbnHotIconAlign4", w.TbnHotIconAlign4}, {"BtnDeleteHotIcon", w.BtnDeleteHotIcon},
        {"BtnApplyToNormal", w.BtnApplyToNormal}, {"GbxLink", w.GbxLink}, {"CmbLinkTarget", w.CmbLinkTarget},
        {"BtnAddressHelp", w.BtnAddressHelp}, {"BtnMenuManager", w.BtnMenuManager}, {"RdoMouseDown", w.RdoMouseDown},
        {"PageWhereMenu", w.PageWhereMenu}, {"TabMenuVer", w.TabMenuVer}, {"CmbMenuVerLeft", w.CmbMenuVerLeft},
        {"UpDownMenuPosY", w.UpDownMenuPosY},
    };
    for (const auto& n : named) {
        // A null member would make the findChild comparison meaningless, so the check stops there.
        ASSERT_NE(n.member, nullptr) << n.name;
        EXPECT_EQ(w.findChild<QObject*>(QString::fromLatin1(n.name)), n.member) << n.name;
    }
    // Every label, list, button and up-down of the window has a name of its
    // own (the parts Qt builds inside its own controls aside).
    const auto isOwnControl = [](const QWidget* child) {
        const bool kind = qobject_cast<const QLabel*>(child) || qobject_cast<const QComboBox*>(child) ||
                          qobject_cast<const QAbstractButton*>(child) || qobject_cast<const TUpDown*>(child);
        const QObject* parent = child->parent();
        const bool inner = qobject_cast<const TUpDown*>(parent) || qobject_cast<const QComboBox*>(parent) ||
                           qobject_cast<const QTabBar*>(parent) || qobject_cast<const QTabWidget*>(parent);
        return kind && !inner;
    };
    // findChildren searches recursively, so controls inside group boxes and tab pages are checked
    // too.
    for (const QWidget* child : w.findChildren<QWidget*>()) {
        if (isOwnControl(child)) {
            EXPECT_FALSE(child->objectName().isEmpty()) << child->metaObject()->className();
        }
    }
}

// The channel combos map each output channel to a source. Their starting indices 0, 1 and 2 give
// the identity map, matching RedSource, GreenSource and BlueSource below.
TEST_F(OptionsWindowTest, HiddenControlsExistAndCarryTheChannelMap)
{
    TFormOptions& w = window();
    for (QWidget* hidden : std::initializer_list<QWidget*>{w.ChkInvert, w.LblRed, w.LblGreen, w.LblBlue, w.CmbRed,
                                                           w.CmbGreen, w.CmbBlue, w.chkAdjustColor})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    const QStringList channels{QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};
    EXPECT_EQ(itemsOf(w.CmbRed), channels);
    EXPECT_EQ(w.CmbRed->currentIndex(), 0);
    EXPECT_EQ(w.CmbGreen->currentIndex(), 1);
    EXPECT_EQ(w.CmbBlue->currentIndex(), 2);
    EXPECT_EQ(w.ChkInvert->text(), QStringLiteral("Invert color"));
    EXPECT_EQ(w.chkAdjustColor->text(), QStringLiteral("Adjust Color"));
}

TEST_F(OptionsWindowTest, ListsHoldTheirItems)
{
    TFormOptions& w = window();
    EXPECT_EQ(itemsOf(w.CmbVertical), (QStringList{"Top", "Middle", "Bottom"}));
    EXPECT_EQ(itemsOf(w.CmbHorizontal), (QStringList{"Left", "Center", "Right"}));
    EXPECT_EQ(itemsOf(w.CmbLinkTarget), (QStringList{"_blank", "_self", "_top", "_parent"}));
    EXPECT_TRUE(w.CmbLinkTarget->isEditable());
    EXPECT_FALSE(w.CmbMenu->isEditable());
    EXPECT_EQ(itemsOf(w.CmbMenuHorDirection), (QStringList{"Down", "Up"}));
    EXPECT_EQ(itemsOf(w.CmbMenuHorLeft), (QStringList{"Left", "Center", "Right"}));
    EXPECT_EQ(itemsOf(w.CmbMenuVerDirection), (QStringList{"Right", "Left"}));
    EXPECT_EQ(itemsOf(w.CmbMenuVerLeft), (QStringList{"Top", "Middle", "Bottom"}));

    // 27 presets labelled "Preset  0" to "Preset  26", with two spaces before the number, and the
    // first one selected.
    ASSERT_EQ(w.CmbPresetColors->count(), 27);
    for (int i = 0; i < 27; ++i)
        EXPECT_EQ(w.CmbPresetColors->itemText(i), QStringLiteral("Preset  %1").arg(i));
    EXPECT_EQ(w.CmbPresetColors->currentIndex(), 0);

    // The installed families, in the font database's order.
    const QStringList families = QFontDatabase::families();
    for (const QComboBox* fonts : {w.CmbNormalFont, w.CmbHotFont})
        EXPECT_EQ(itemsOf(fonts).mid(0, families.size()), families);
}

// Before any button is shown, the window holds the default button's values. ReadButtonConfig turns
// the controls into a TButtonConfig that is checked field by field.
TEST_F(OptionsWindowTest, StartsWithTheDefaultButtonsValues)
{
    TFormOptions& w = window();
    EXPECT_EQ(w.MemoText->toPlainText(), QStringLiteral("Button1"));
    EXPECT_EQ(w.EditHint->text(), QStringLiteral("Button1"));
    EXPECT_EQ(w.CmbVertical->currentIndex(), 1);
    EXPECT_EQ(w.CmbHorizontal->currentIndex(), 1);
    EXPECT_EQ(w.UpDownOffsetX->position(), 0);
    EXPECT_EQ(w.EditOffsetX->text(), QStringLiteral("0"));
    EXPECT_EQ(w.UpDownMenuPosX->position(), 3);
    EXPECT_EQ(w.UpDownMenuPosY->position(), 3);
    EXPECT_EQ(w.EditMenuPosY->text(), QStringLiteral("3"));
    EXPECT_TRUE(w.ChkAddress->isChecked());
    EXPECT_FALSE(w.ChkMenu->isChecked());
    EXPECT_EQ(w.EditLinkAddress->text(), QStringLiteral("#"));
    EXPECT_EQ(w.CmbLinkTarget->currentText(), QString());
    EXPECT_TRUE(w.RdoMouseOver->isChecked());
    EXPECT_FALSE(w.RdoMouseDown->isChecked());

    // Normal: Arial 10, white, no style, shadow on in black, icon left,
    // depth 1. Mouse over: the same, underlined.
    const TButtonConfig c = w.ReadButtonConfig();
    // The fifth boolean is the one that differs between the two fonts: true for the mouse-over
    // font, false for the normal one.
    EXPECT_EQ(c.NormalFont, (TFont{QStringLiteral("Arial"), 10, false, false, false, clWhite}));
    EXPECT_EQ(c.HotFont, (TFont{QStringLiteral("Arial"), 10, false, false, true, clWhite}));
    EXPECT_EQ(w.CmbNormalFont->currentText(), QStringLiteral("Arial"));
    EXPECT_TRUE(w.ChkNormalFontShadow->isChecked());
    EXPECT_TRUE(w.ChkHotFontShadow->isChecked());
    EXPECT_TRUE(w.TbnHotFontStyle3->isChecked());
    EXPECT_FALSE(w.TbnNormalFontStyle3->isChecked());
    EXPECT_TRUE(w.TbnNormalIconAlign1->isChecked());
    EXPECT_TRUE(w.TbnHotIconAlign1->isChecked());
    EXPECT_EQ(c.NormalShadow, -1);
    EXPECT_EQ(c.NormalShadowColor, clBlack);
    EXPECT_EQ(c.NormalShadowDepth, 1);
    EXPECT_EQ(c.HotShadowDepth, 1);
    EXPECT_EQ(c.NormalIconAlign, 0);
    EXPECT_EQ(c.NormalIcon, QString());
    EXPECT_EQ(c.RedSource, 0);
    EXPECT_EQ(c.GreenSource, 1);
    EXPECT_EQ(c.BlueSource, 2);
    EXPECT_EQ(c.Invert, 0);
    EXPECT_EQ(c.LinkTarget, QString());
    EXPECT_EQ(c.MenuOnMouseOver, -1);
    EXPECT_EQ(c.MenuHorDirection, 0);
    EXPECT_EQ(c.MenuVerPosition, 0);

    // The size fits the default text in both fonts.
    EXPECT_TRUE(w.ChkAutosize->isChecked());
    EXPECT_EQ(c.AutoSize, -1);
    // No icons on either state, so the size depends only on the text and the two fonts.
    const QSize size = CalcButtonSize(QStringLiteral("Button1"), c.NormalFont, c.HotFont, QString(), 0, QString(), 0);
    EXPECT_EQ(c.Width, size.width());
    EXPECT_EQ(c.Height, size.height());
    // Guards against both sides of the size comparison being a degenerate zero or one.
    EXPECT_GT(c.Width, 1);
}

// Controls that start disabled and controls that start enabled, each reported by object name on
// failure.
TEST_F(OptionsWindowTest, StartsWithSizeAndMenuControlsDisabled)
{
    TFormOptions& w = window();
    for (QWidget* off : std::initializer_list<QWidget*>{w.LblWidth, w.EditWidth, w.UpDownWidth, w.LblHeight,
                                                        w.EditHeight, w.UpDownHeight, w.CmbMenu, w.BtnMenuManager,
                                                        w.RdoMouseOver, w.EditMenuPosX, w.PageWhereMenu,
                                                        w.CmbMenuVerLeft})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    for (QWidget* on : std::initializer_list<QWidget*>{w.EditLinkAddress, w.CmbLinkTarget, w.LblAddressTarget,
                                                       w.EditShadowPosNormal, w.UpDownShadowPosHot,
                                                       w.LblNormalFontShadowColor})
        EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
}

// Captions are compared exactly: the normal font label has a colon and the mouse-over one does
// not. The style buttons are bound to their actions through defaultAction.
TEST_F(OptionsWindowTest, CaptionsAndHints)
{
    TFormOptions& w = window();
    EXPECT_EQ(w.BtnApplyToHot->text(), QStringLiteral("Apply options to mouse over state"));
    EXPECT_EQ(w.BtnApplyToHot->toolTip(), QStringLiteral("Apply options of normal state to mouse over state"));
    EXPECT_EQ(w.BtnApplyToNormal->text(), QStringLiteral("Apply options to normal state"));
    EXPECT_EQ(w.BtnApplyToNormal->toolTip(), QStringLiteral("Apply options of mouse over state to normal state"));
    EXPECT_EQ(w.LblNormalFont->text(), QStringLiteral("Font:"));
    EXPECT_EQ(w.LblHotFont->text(), QStringLiteral("Font"));
    EXPECT_EQ(w.TbnNormalIconAlign3->toolTip(), QStringLiteral("Icon up"));
    EXPECT_EQ(w.TbnHotIconAlign4->toolTip(), QStringLiteral("Icon down"));
    EXPECT_EQ(w.BtnBrowseHotIcon->toolTip(), QStringLiteral("Select image file"));
    EXPECT_EQ(w.BtnDeleteNormalIcon->toolTip(), QStringLiteral("Delete image file"));
    EXPECT_EQ(w.LblPresetColors->text(), QStringLiteral("Preset Colors:"));
    EXPECT_EQ(w.GbxLink->title(), QStringLiteral("Link to:"));
    EXPECT_EQ(w.LblMenuHorLeft->text(), QStringLiteral("Position relative to button:"));
    EXPECT_EQ(w.RdoMouseDown->text(), QStringLiteral("On mouse click"));
    EXPECT_TRUE(w.TbnNormalFontStyle1->isCheckable());
    EXPECT_EQ(w.TbnNormalFontStyle1->defaultAction(), w.ActionFontStyleBoldNormal);
    EXPECT_EQ(w.TbnHotFontStyle2->defaultAction(), w.ActionFontStyleItalicHot);
}

// Only the .ini files directly in "menu/" count. The text file and the ini inside the "template"
// subfolder are ignored, and the three names are sorted ignoring case, giving Alpha, beta, gamma.
TEST_F(OptionsWindowTest, ReadsEveryMenuFileSortedByNameIgnoringCase)
{
    for (const char* name : {"beta", "Alpha", "gamma"}) {
        TBtnMenu menu;
        menu.Name = QString::fromLatin1(name);
        menu.Width = 120;
        // The files are written before window() is first called in this test.
        folder_.write(QStringLiteral("menu/%1.ini").arg(menu.Name), MenuToIniBytes(menu));
    }
    folder_.write(QStringLiteral("menu/readme.txt"), "not a menu");
    folder_.write(QStringLiteral("menu/template/inner.ini"), "[Menu]\r\n");

    TFormOptions& w = window();
    EXPECT_EQ(itemsOf(w.CmbMenu), (QStringList{"Alpha", "beta", "gamma"}));
    EXPECT_EQ(w.CmbMenu->currentIndex(), 0);
    // Three menus, not five, so neither extra file was read as a menu.
    ASSERT_EQ(w.MenuCount(), 3);
    // MenuOfItem takes a combo index: 1 is "beta" with its width read back, while 3 and -1 are out
    // of range and give nullptr.
    ASSERT_NE(w.MenuOfItem(1), nullptr);
    EXPECT_EQ(w.MenuOfItem(1)->Name, QStringLiteral("beta"));
    EXPECT_EQ(w.MenuOfItem(1)->Width, 120);
    EXPECT_EQ(w.MenuOfItem(3), nullptr);
    EXPECT_EQ(w.MenuOfItem(-1), nullptr);

    // A rebuilt list selects the given item, or the first one.
    std::vector<TBtnMenu> menus(2);
    menus[0].Name = QStringLiteral("One");
    menus[1].Name = QStringLiteral("Two");
    // SetMenuList selects the given index; -1 falls back to the first item, and an empty vector
    // clears both the combo and the count.
    w.SetMenuList(menus, 1);
    EXPECT_EQ(w.CmbMenu->currentText(), QStringLiteral("Two"));
    w.SetMenuList(menus, -1);
    EXPECT_EQ(w.CmbMenu->currentText(), QStringLiteral("One"));
    w.SetMenuList({}, 0);
    EXPECT_EQ(w.CmbMenu->count(), 0);
    EXPECT_EQ(w.MenuCount(), 0);
}

// With no menu files, the combo is empty and the config's MenuName is an empty string.
TEST_F(OptionsWindowTest, WithoutMenuFilesTheMenuListIsEmpty)
{
    EXPECT_EQ(window().CmbMenu->count(), 0);
    EXPECT_EQ(window().ReadButtonConfig().MenuName, QString());
}
