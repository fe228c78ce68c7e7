/*
 * Builds the "Button Options" tool window and puts its controls into a known starting state. The
 * constructor builds the three pages, gives each control its object name, wires the link, menu and
 * shadow check boxes to the enabling updates, sets the creation defaults and connects the editing
 * handlers last. Enabling is wired before the defaults, so the check boxes the defaults set also
 * update the controls that depend on them. The first window built registers itself in the global
 * FormOptions and clears it when destroyed. ResetToNewProjectDefaults sets only the values a new
 * blank project restores, and the creation defaults end by calling it.
 */
#include "project/ui/form_options.h"

#include "rendering/color_adjust.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Set by the first TFormOptions constructed and cleared only when that same window is destroyed.
TFormOptions* FormOptions = nullptr;

// Gives each control its design name so that tests, style sheets and
// other windows find it by the name the rest of the code uses.
#define NAME_CONTROL(member) member->setObjectName(QStringLiteral(#member))

// A tool window of the main window: the window manager keeps it above the
// main window, yet under the program's dialogs and under other programs'
// windows. (Stays-on-top would lift it over every one of those.)
TFormOptions::TFormOptions(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FormOptions"));
    setWindowTitle(QStringLiteral("Button Options"));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    PageControlButton = new QTabWidget(this);
    TabSheetText = new QWidget;
    TabSheetLink = new QWidget;
    PageControlButton->addTab(TabSheetText, QStringLiteral("Basic Options"));
    // One ampersand on the tab: "&&" keeps it from becoming a mnemonic.
    PageControlButton->addTab(TabSheetLink, QStringLiteral("Link && Popup submenu"));
    root->addWidget(PageControlButton);

    // The build steps must come first: nameControls, connectEnabling and the defaults dereference
    // member pointers that stay null until these steps create the controls.
    buildBasicPage();
    buildStatePages();
    buildLinkPage();
    nameControls();
    connectEnabling();
    // Runs after connectEnabling, so each check box the defaults change also updates its dependent
    // controls through the toggled signal.
    setCreationDefaults();
    connectEditing();

    // With SetFixedSize the window takes the layout's size hint and cannot be resized by the user.
    root->setSizeConstraint(QLayout::SetFixedSize);
    // Only the first window registers itself; a second one leaves FormOptions pointing at the
    // first.
    if (!FormOptions)
        FormOptions = this;
}

TFormOptions::~TFormOptions()
{
    // The pointer is cleared only when it names this window, so destroying a second window leaves
    // the first one registered.
    if (FormOptions == this)
        FormOptions = nullptr;
}

void TFormOptions::closeEvent(QCloseEvent* event)
{
    // The user cannot close the tool window; the program still can.
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void TFormOptions::ShowMenuPageForOrientation(int orientation)
{
    const bool horizontal = orientation == 0;
    PageWhereMenu->setTabVisible(0, horizontal);
    PageWhereMenu->setTabVisible(1, !horizontal);
    // Example: orientation 1 hides tab 0, shows tab 1 and selects it, so the current page is
    // always the one left visible.
    PageWhereMenu->setCurrentIndex(horizontal ? 0 : 1);
}

void TFormOptions::connectEnabling()
{
    // toggled fires for user clicks and for setChecked alike, which is why the enabling follows
    // changes made by the program too.
    connect(ChkAddress, &QCheckBox::toggled, this, &TFormOptions::updateLinkAndMenuEnabling);
    connect(ChkMenu, &QCheckBox::toggled, this, &TFormOptions::updateLinkAndMenuEnabling);
    connect(ChkNormalFontShadow, &QCheckBox::toggled, this, &TFormOptions::updateNormalShadowEnabling);
    connect(ChkHotFontShadow, &QCheckBox::toggled, this, &TFormOptions::updateHotShadowEnabling);
}

void TFormOptions::updateLinkAndMenuEnabling()
{
    // The link and menu groups are enabled independently of each other, so both can be active at
    // the same time.
    const bool link = ChkAddress->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{EditLinkAddress, LblAddressTarget, CmbLinkTarget})
        w->setEnabled(link);
    const bool menu = ChkMenu->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{
             CmbMenu, BtnMenuManager, LblWhenMenu, RdoMouseOver, RdoMouseDown, LblMenuPosX, EditMenuPosX,
             UpDownMenuPosX, LblMenuPosY, EditMenuPosY, UpDownMenuPosY, PageWhereMenu, TabMenuHor, TabMenuVer,
             LblMenuHorDirection, CmbMenuHorDirection, LblMenuHorLeft, CmbMenuHorLeft, LblMenuVerDirection,
             CmbMenuVerDirection, LblMenuVerLeft, CmbMenuVerLeft, LblWhereMenu})
        w->setEnabled(menu);
}

void TFormOptions::updateNormalShadowEnabling()
{
    // The shadow colour swatch stays usable on purpose.
    const bool on = ChkNormalFontShadow->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LblNormalFontShadowColor, LblShadowNormalPos,
                                                      EditShadowPosNormal, UpDownShadowPosNormal})
        w->setEnabled(on);
}

void TFormOptions::updateHotShadowEnabling()
{
    const bool on = ChkHotFontShadow->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{LblHotFontShadowColor, LblShadowHotPos, EditShadowPosHot, UpDownShadowPosHot})
        w->setEnabled(on);
}

void TFormOptions::setSizeControlsEnabled(bool enabled)
{
    // ResetToNewProjectDefaults disables these because it checks "Auto size", where the size comes
    // from the content and not from these controls.
    for (QWidget* w : std::initializer_list<QWidget*>{LblWidth, EditWidth, UpDownWidth, LblHeight, EditHeight,
                                                      UpDownHeight})
        w->setEnabled(enabled);
}

// Runs once from the constructor. It sets the values that ResetToNewProjectDefaults leaves alone,
// then calls it for the rest.
void TFormOptions::setCreationDefaults()
{
    // Placement and colour carriers.
    CmbVertical->setCurrentIndex(0);
    CmbHorizontal->setCurrentIndex(0);
    // Red 0, green 1 and blue 2 are the same triple ResetToNewProjectDefaults passes to
    // ColorMapToPresetIndex when it picks the preset.
    CmbRed->setCurrentIndex(0);
    CmbGreen->setCurrentIndex(1);
    CmbBlue->setCurrentIndex(2);
    CmbPresetColors->setCurrentIndex(0);
    UpDownOffsetX->setPosition(0);
    UpDownOffsetY->setPosition(0);

    // Both shadows start off, which disables their depth controls; the
    // defaults below switch them on again.
    CmbNormalFont->setCurrentIndex(CmbNormalFont->count() > 0 ? 0 : -1);
    CmbHotFont->setCurrentIndex(CmbHotFont->count() > 0 ? 0 : -1);
    ChkNormalFontShadow->setChecked(false);
    ChkHotFontShadow->setChecked(false);
    // toggled fires only on a real change, so if a box was already unchecked no signal comes;
    // these explicit calls make the enabling match either way.
    updateNormalShadowEnabling();
    updateHotShadowEnabling();

    // The menu list is filled here, because ResetToNewProjectDefaults leaves it untouched.
    ReloadMenuList();

    // What a new blank project leaves alone starts here.
    shpAdjustColor->setBrushColor(clWhite);
    udBrightness->setPosition(0);
    udContrast->setPosition(0);
    // When a menu opens (on mouse over) is set only here; a later reset keeps the user's choice.
    RdoMouseOver->setChecked(true);
    RdoMouseDown->setChecked(false);
    ShowMenuPageForOrientation(0);

    // Called last, so its values win where they overlap with those above: vertical and horizontal
    // placement go from index 0 to 1.
    ResetToNewProjectDefaults();
}

void TFormOptions::ResetToNewProjectDefaults()
{
    MemoText->setPlainText(QStringLiteral("Button1"));
    CmbVertical->setCurrentIndex(1);
    CmbHorizontal->setCurrentIndex(1);
    UpDownOffsetX->setPosition(0);
    UpDownOffsetY->setPosition(0);
    EditHint->setText(QStringLiteral("Button1"));
    ChkInvert->setChecked(false);
    CmbRed->setCurrentIndex(0);
    CmbGreen->setCurrentIndex(1);
    CmbBlue->setCurrentIndex(2);
    // The preset index is derived from the three channel choices just set, so the preset list
    // follows CmbRed, CmbGreen and CmbBlue.
    CmbPresetColors->setCurrentIndex(ColorMapToPresetIndex(0, 1, 2));

    // Arial 10 in white with a black shadow 1 pixel deep, icon left; the
    // mouse-over state is underlined.
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 10;
    font.Color = clWhite;
    normalStateControls().show(font, -1, clBlack, 0, QString(), 1);
    // The same TFont is reused, so the mouse-over state gets the normal state's font with only
    // Underline added.
    font.Underline = true;
    hotStateControls().show(font, -1, clBlack, 0, QString(), 1);
    BtnApplyToHot->setText(QStringLiteral("Apply options to mouse over state"));
    BtnApplyToNormal->setText(QStringLiteral("Apply options to normal state"));

    // "Auto size" is checked before showDefaultSize, and the width and height controls are
    // disabled because the size comes from the content.
    ChkAutosize->setChecked(true);
    showDefaultSize();
    setSizeControlsEnabled(false);

    ChkAddress->setChecked(true);
    ChkMenu->setChecked(false);
    // Called explicitly because toggled does not fire when ChkAddress or ChkMenu already held
    // these states.
    updateLinkAndMenuEnabling();
    EditLinkAddress->setText(QStringLiteral("#"));
    // Index -1 followed by empty edit text leaves the target blank, even when the list is
    // editable.
    CmbLinkTarget->setCurrentIndex(-1);
    CmbLinkTarget->setEditText(QString());
    CmbMenuHorDirection->setCurrentIndex(0);
    CmbMenuHorLeft->setCurrentIndex(0);
    CmbMenuVerDirection->setCurrentIndex(0);
    CmbMenuVerLeft->setCurrentIndex(0);
    // Both menu position offsets start at 3.
    UpDownMenuPosX->setPosition(3);
    UpDownMenuPosY->setPosition(3);
}

// The macro turns the member's own identifier into its object name, so NAME_CONTROL(CmbMenu) names
// the control "CmbMenu". It must run after the build steps, while every member listed here already
// points at a control.
void TFormOptions::nameControls()
{
    NAME_CONTROL(PageControlButton);
    NAME_CONTROL(TabSheetText);
    NAME_CONTROL(TabSheetLink);
    NAME_CONTROL(LblText);
    NAME_CONTROL(MemoText);
    NAME_CONTROL(LblVertical);
    NAME_CONTROL(CmbVertical);
    NAME_CONTROL(LblHorizontal);
    NAME_CONTROL(CmbHorizontal);
    NAME_CONTROL(LblTextOffset);
    NAME_CONTROL(LblOffsetX);
    NAME_CONTROL(EditOffsetX);
    NAME_CONTROL(UpDownOffsetX);
    NAME_CONTROL(LblOffsetY);
    NAME_CONTROL(EditOffsetY);
    NAME_CONTROL(UpDownOffsetY);
    NAME_CONTROL(ChkAutosize);
    NAME_CONTROL(LblWidth);
    NAME_CONTROL(EditWidth);
    NAME_CONTROL(UpDownWidth);
    NAME_CONTROL(LblHeight);
    NAME_CONTROL(EditHeight);
    NAME_CONTROL(UpDownHeight);
    NAME_CONTROL(LblHint);
    NAME_CONTROL(EditHint);
    NAME_CONTROL(grpColors);
    NAME_CONTROL(LblPresetColors);
    NAME_CONTROL(CmbPresetColors);
    NAME_CONTROL(lblAdjustColor);
    NAME_CONTROL(shpAdjustColor);
    NAME_CONTROL(lblBrightness);
    NAME_CONTROL(edtBrightness);
    NAME_CONTROL(udBrightness);
    NAME_CONTROL(lblContrast);
    NAME_CONTROL(edtContrast);
    NAME_CONTROL(udContrast);
    NAME_CONTROL(ChkInvert);
    NAME_CONTROL(LblRed);
    NAME_CONTROL(LblGreen);
    NAME_CONTROL(LblBlue);
    NAME_CONTROL(CmbRed);
    NAME_CONTROL(CmbGreen);
    NAME_CONTROL(CmbBlue);
    NAME_CONTROL(chkAdjustColor);
    NAME_CONTROL(ToolBarHotIconAlign);
    NAME_CONTROL(TabSheetNormal);
    NAME_CONTROL(TabSheetHot);

    NAME_CONTROL(LblNormalFont);
    NAME_CONTROL(CmbNormalFont);
    NAME_CONTROL(EditNormalFontSize);
    NAME_CONTROL(UpDownNormalSize);
    NAME_CONTROL(ActionFontStyleBoldNormal);
    NAME_CONTROL(ActionFontStyleItalicNormal);
    NAME_CONTROL(ActionFontStyleUnderlineNormal);
    NAME_CONTROL(TbnNormalFontStyle1);
    NAME_CONTROL(TbnNormalFontStyle2);
    NAME_CONTROL(TbnNormalFontStyle3);
    NAME_CONTROL(ShapeNormalFontColor);
    NAME_CONTROL(LblNormalFontColor);
    NAME_CONTROL(ChkNormalFontShadow);
    NAME_CONTROL(ShapeNormalFontShadowColor);
    NAME_CONTROL(LblNormalFontShadowColor);
    NAME_CONTROL(LblShadowNormalPos);
    NAME_CONTROL(EditShadowPosNormal);
    NAME_CONTROL(UpDownShadowPosNormal);
    NAME_CONTROL(LblNormalIcon);
    NAME_CONTROL(EditIconNormal);
    NAME_CONTROL(GroupNormalIconAlign);
    NAME_CONTROL(TbnNormalIconAlign1);
    NAME_CONTROL(TbnNormalIconAlign2);
    NAME_CONTROL(TbnNormalIconAlign3);
    NAME_CONTROL(TbnNormalIconAlign4);
    NAME_CONTROL(BtnBrowseNormalIcon);
    NAME_CONTROL(BtnDeleteNormalIcon);
    NAME_CONTROL(BtnApplyToHot);

    NAME_CONTROL(LblHotFont);
    NAME_CONTROL(CmbHotFont);
    NAME_CONTROL(EditHotFontSize);
    NAME_CONTROL(UpDownHotFontSize);
    NAME_CONTROL(ActionFontStyleBoldHot);
    NAME_CONTROL(ActionFontStyleItalicHot);
    NAME_CONTROL(ActionFontStyleUnderlineHot);
    NAME_CONTROL(TbnHotFontStyle1);
    NAME_CONTROL(TbnHotFontStyle2);
    NAME_CONTROL(TbnHotFontStyle3);
    NAME_CONTROL(ShapeHotFontColor);
    NAME_CONTROL(LblHotFontColor);
    NAME_CONTROL(ChkHotFontShadow);
    NAME_CONTROL(ShapeHotFontShadowColor);
    NAME_CONTROL(LblHotFontShadowColor);
    NAME_CONTROL(LblShadowHotPos);
    NAME_CONTROL(EditShadowPosHot);
    NAME_CONTROL(UpDownShadowPosHot);
    NAME_CONTROL(LblHotIcon);
    NAME_CONTROL(EditIconHot);
    NAME_CONTROL(GroupHotIconAlign);
    NAME_CONTROL(TbnHotIconAlign1);
    NAME_CONTROL(TbnHotIconAlign2);
    NAME_CONTROL(TbnHotIconAlign3);
    NAME_CONTROL(TbnHotIconAlign4);
    NAME_CONTROL(BtnBrowseHotIcon);
    NAME_CONTROL(BtnDeleteHotIcon);
    NAME_CONTROL(BtnApplyToNormal);

    NAME_CONTROL(GbxLink);
    NAME_CONTROL(ChkAddress);
    NAME_CONTROL(EditLinkAddress);
    NAME_CONTROL(LblAddressTarget);
    NAME_CONTROL(CmbLinkTarget);
    NAME_CONTROL(BtnAddressHelp);
    NAME_CONTROL(ChkMenu);
    NAME_CONTROL(CmbMenu);
    NAME_CONTROL(BtnMenuManager);
    NAME_CONTROL(LblWhenMenu);
    NAME_CONTROL(RdoMouseOver);
    NAME_CONTROL(RdoMouseDown);
    NAME_CONTROL(LblWhereMenu);
    NAME_CONTROL(PageWhereMenu);
    NAME_CONTROL(TabMenuHor);
    NAME_CONTROL(TabMenuVer);
    NAME_CONTROL(LblMenuHorDirection);
    NAME_CONTROL(CmbMenuHorDirection);
    NAME_CONTROL(LblMenuHorLeft);
    NAME_CONTROL(CmbMenuHorLeft);
    NAME_CONTROL(LblMenuVerDirection);
    NAME_CONTROL(CmbMenuVerDirection);
    NAME_CONTROL(LblMenuVerLeft);
    NAME_CONTROL(CmbMenuVerLeft);
    NAME_CONTROL(LblMenuPosX);
    NAME_CONTROL(EditMenuPosX);
    NAME_CONTROL(UpDownMenuPosX);
    NAME_CONTROL(LblMenuPosY);
    NAME_CONTROL(EditMenuPosY);
    NAME_CONTROL(UpDownMenuPosY);
}
