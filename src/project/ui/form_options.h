#pragma once

#include "menus/menu_model.h"
#include "platform/font.h"
#include "platform/ui/color_swatch.h"
#include "platform/ui/up_down.h"
#include "platform/ui/user_input_widgets.h"
#include "platform/ui/option_control_values.h"
#include "rendering/button_config.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

// The controls of one state page ("Normal" or "Mouse over") that hold the
// state's settings, so both pages are read and shown by the same code.
struct FormOptionsStateControls {
    QComboBox* fontName;
    TUpDown* fontSize;
    QAction* bold;
    QAction* italic;
    QAction* underline;
    TColorSwatch* fontColor;
    QCheckBox* shadow;
    TColorSwatch* shadowColor;
    IconAlignButtons align;
    QLineEdit* icon;
    TUpDown* shadowDepth;

    // Name from the list's text, size, the three styles and the colour.
    TFont font() const;
    void show(const TFont& font, std::int32_t shadowOn, TColor shadowColorValue, std::int32_t iconAlign,
              const QString& iconPath, std::int32_t depth) const;
};

// The tool window "Button Options": edits the settings of the selected
// buttons. The controls are the window's whole state; the main window
// loads a button's settings into them and reads them back.
class TFormOptions : public QWidget {
    Q_OBJECT
public:
    explicit TFormOptions(QWidget* parent = nullptr);
    ~TFormOptions() override;

    // Loads fields 1-41 of a button's settings into the controls (what the
    // main window shows for the first selected button). Sets values only:
    // no control reports a user change, the menu page of the orientation
    // and the project's modified flag are left to the caller. A menu name
    // the menu list lacks selects the list's first menu; an icon position
    // outside 0..3 leaves the icon position buttons as they are.
    void ShowButtonConfig(const TButtonConfig& config);

    // Reads fields 1-41 from the controls, whatever the link and menu check
    // boxes say; fields 42-46 are left as they are. Used for new buttons.
    void ReadButtonConfig(TButtonConfig& config) const;
    TButtonConfig ReadButtonConfig() const
    {
        TButtonConfig config;
        ReadButtonConfig(config);
        return config;
    }

    // Writes the options into one selected button's settings: every field
    // but Text, Hint and fields 42-46. With "Auto size" checked the size is
    // computed from the button's own text, fonts and icons; otherwise it
    // is taken from the size controls. The link fields are written only
    // when the link is switched on, the menu fields only when the menu is.
    void ApplyOptionsTo(TButtonConfig& config) const;

    // Puts back what a new blank project starts from: the first values of
    // every control but the colour adjustment, the menu list and the
    // choice of when a menu opens. The size follows the default text.
    void ResetToNewProjectDefaults();

    // The controls of the two state pages.
    FormOptionsStateControls normalStateControls() const;
    FormOptionsStateControls hotStateControls() const;

    // The popup menu list: one item per menu, each with its own copy of the
    // menu. ReloadMenuList reads every menu file of "menu/" (sorted by name
    // ignoring case) and selects the first; SetMenuList replaces the list
    // with the given menus, item texts their names, and selects
    // selectedIndex (the first item when that is no item).
    void ReloadMenuList();
    void SetMenuList(std::vector<TBtnMenu> menus, int selectedIndex);
    const TBtnMenu* MenuOfItem(int index) const;
    int MenuCount() const;
    // Selects the menu named name (ignoring case). For a button whose menu
    // is on, a name the list lacks gets an item of its own after the menus,
    // marked missing, so that the button keeps it until the user picks
    // another; otherwise such a name, or none, selects the first menu.
    // ChosenMenuName is the name of the selected item.
    void ShowMenuName(const QString& name, bool menuOn);
    QString ChosenMenuName() const;

    // Shows the menu position page of the bar's orientation (0 horizontal,
    // anything else vertical) and hides the other.
    void ShowMenuPageForOrientation(int orientation);

    // --- Outer pages
    QTabWidget* PageControlButton = nullptr;
    QWidget* TabSheetText = nullptr;
    QWidget* TabSheetLink = nullptr;

    // --- "Basic Options"
    QLabel* LblText = nullptr;
    TUserMemo* MemoText = nullptr;
    QLabel* LblVertical = nullptr;
    QComboBox* CmbVertical = nullptr;
    QLabel* LblHorizontal = nullptr;
    QComboBox* CmbHorizontal = nullptr;
    QLabel* LblTextOffset = nullptr;
    QLabel* LblOffsetX = nullptr;
    QLineEdit* EditOffsetX = nullptr;
    TUpDown* UpDownOffsetX = nullptr;
    QLabel* LblOffsetY = nullptr;
    QLineEdit* EditOffsetY = nullptr;
    TUpDown* UpDownOffsetY = nullptr;
    TUserCheckBox* ChkAutosize = nullptr;
    QLabel* LblWidth = nullptr;
    QLineEdit* EditWidth = nullptr;
    TUpDown* UpDownWidth = nullptr;
    QLabel* LblHeight = nullptr;
    QLineEdit* EditHeight = nullptr;
    TUpDown* UpDownHeight = nullptr;
    QLabel* LblHint = nullptr;
    TUserLineEdit* EditHint = nullptr;

    QGroupBox* grpColors = nullptr;
    QLabel* LblPresetColors = nullptr;
    QComboBox* CmbPresetColors = nullptr;
    QLabel* lblAdjustColor = nullptr;
    TColorSwatch* shpAdjustColor = nullptr;
    QLabel* lblBrightness = nullptr;
    QLineEdit* edtBrightness = nullptr;
    TUpDown* udBrightness = nullptr;
    QLabel* lblContrast = nullptr;
    QLineEdit* edtContrast = nullptr;
    TUpDown* udContrast = nullptr;

    // Never shown: they carry template colour settings through a load and
    // an apply.
    TUserCheckBox* ChkInvert = nullptr;
    QLabel* LblRed = nullptr;
    QLabel* LblGreen = nullptr;
    QLabel* LblBlue = nullptr;
    QComboBox* CmbRed = nullptr;
    QComboBox* CmbGreen = nullptr;
    QComboBox* CmbBlue = nullptr;
    TUserCheckBox* chkAdjustColor = nullptr;

    QTabWidget* ToolBarHotIconAlign = nullptr;
    QWidget* TabSheetNormal = nullptr;
    QWidget* TabSheetHot = nullptr;

    // --- "Normal"
    QLabel* LblNormalFont = nullptr;
    QComboBox* CmbNormalFont = nullptr;
    QLineEdit* EditNormalFontSize = nullptr;
    TUpDown* UpDownNormalSize = nullptr;
    QAction* ActionFontStyleBoldNormal = nullptr;
    QAction* ActionFontStyleItalicNormal = nullptr;
    QAction* ActionFontStyleUnderlineNormal = nullptr;
    QToolButton* TbnNormalFontStyle1 = nullptr;
    QToolButton* TbnNormalFontStyle2 = nullptr;
    QToolButton* TbnNormalFontStyle3 = nullptr;
    TColorSwatch* ShapeNormalFontColor = nullptr;
    QLabel* LblNormalFontColor = nullptr;
    TUserCheckBox* ChkNormalFontShadow = nullptr;
    TColorSwatch* ShapeNormalFontShadowColor = nullptr;
    QLabel* LblNormalFontShadowColor = nullptr;
    QLabel* LblShadowNormalPos = nullptr;
    QLineEdit* EditShadowPosNormal = nullptr;
    TUpDown* UpDownShadowPosNormal = nullptr;
    QLabel* LblNormalIcon = nullptr;
    QLineEdit* EditIconNormal = nullptr;
    QButtonGroup* GroupNormalIconAlign = nullptr;
    QToolButton* TbnNormalIconAlign1 = nullptr;
    QToolButton* TbnNormalIconAlign2 = nullptr;
    QToolButton* TbnNormalIconAlign3 = nullptr;
    QToolButton* TbnNormalIconAlign4 = nullptr;
    QToolButton* BtnBrowseNormalIcon = nullptr;
    QToolButton* BtnDeleteNormalIcon = nullptr;
    QPushButton* BtnApplyToHot = nullptr;

    // --- "Mouse over"
    QLabel* LblHotFont = nullptr;
    QComboBox* CmbHotFont = nullptr;
    QLineEdit* EditHotFontSize = nullptr;
    TUpDown* UpDownHotFontSize = nullptr;
    QAction* ActionFontStyleBoldHot = nullptr;
    QAction* ActionFontStyleItalicHot = nullptr;
    QAction* ActionFontStyleUnderlineHot = nullptr;
    QToolButton* TbnHotFontStyle1 = nullptr;
    QToolButton* TbnHotFontStyle2 = nullptr;
    QToolButton* TbnHotFontStyle3 = nullptr;
    TColorSwatch* ShapeHotFontColor = nullptr;
    QLabel* LblHotFontColor = nullptr;
    TUserCheckBox* ChkHotFontShadow = nullptr;
    TColorSwatch* ShapeHotFontShadowColor = nullptr;
    QLabel* LblHotFontShadowColor = nullptr;
    QLabel* LblShadowHotPos = nullptr;
    QLineEdit* EditShadowPosHot = nullptr;
    TUpDown* UpDownShadowPosHot = nullptr;
    QLabel* LblHotIcon = nullptr;
    QLineEdit* EditIconHot = nullptr;
    QButtonGroup* GroupHotIconAlign = nullptr;
    QToolButton* TbnHotIconAlign1 = nullptr;
    QToolButton* TbnHotIconAlign2 = nullptr;
    QToolButton* TbnHotIconAlign3 = nullptr;
    QToolButton* TbnHotIconAlign4 = nullptr;
    QToolButton* BtnBrowseHotIcon = nullptr;
    QToolButton* BtnDeleteHotIcon = nullptr;
    QPushButton* BtnApplyToNormal = nullptr;

    // --- "Link & Popup submenu"
    QGroupBox* GbxLink = nullptr;
    TUserCheckBox* ChkAddress = nullptr;
    TUserLineEdit* EditLinkAddress = nullptr;
    QLabel* LblAddressTarget = nullptr;
    QComboBox* CmbLinkTarget = nullptr;
    QToolButton* BtnAddressHelp = nullptr;
    TUserCheckBox* ChkMenu = nullptr;
    QComboBox* CmbMenu = nullptr;
    QPushButton* BtnMenuManager = nullptr;
    QLabel* LblWhenMenu = nullptr;
    TUserRadioButton* RdoMouseOver = nullptr;
    TUserRadioButton* RdoMouseDown = nullptr;
    QLabel* LblWhereMenu = nullptr;
    QTabWidget* PageWhereMenu = nullptr;
    QWidget* TabMenuHor = nullptr;
    QWidget* TabMenuVer = nullptr;
    QLabel* LblMenuHorDirection = nullptr;
    QComboBox* CmbMenuHorDirection = nullptr;
    QLabel* LblMenuHorLeft = nullptr;
    QComboBox* CmbMenuHorLeft = nullptr;
    QLabel* LblMenuVerDirection = nullptr;
    QComboBox* CmbMenuVerDirection = nullptr;
    QLabel* LblMenuVerLeft = nullptr;
    QComboBox* CmbMenuVerLeft = nullptr;
    QLabel* LblMenuPosX = nullptr;
    QLineEdit* EditMenuPosX = nullptr;
    TUpDown* UpDownMenuPosX = nullptr;
    QLabel* LblMenuPosY = nullptr;
    QLineEdit* EditMenuPosY = nullptr;
    TUpDown* UpDownMenuPosY = nullptr;

public slots:
    // --- Editing handlers: each writes its field into every selected button
    // of the main window's bar, then the bar is rendered again, the controls
    // show the first selected button and the project is marked modified.
    // They hang on the controls' user-only signals (connectEditing).
    void MemoTextKeyUp();
    void EditHintKeyUp();
    void CmbVerticalChange();
    void CmbHorizontalChange();
    void UpDownOffsetXClick();
    void EditOffsetXKeyUp();
    void UpDownOffsetYClick();
    void EditOffsetYKeyUp();
    void ChkAutosizeMouseUp();
    void UpDownWidthClick();
    void EditWidthKeyUp();
    void UpDownHeightClick();
    void EditHeightKeyUp();
    void ChkInvertMouseUp();
    void CmbRedChange();
    void CmbGreenChange();
    void CmbBlueChange();
    void CmbPresetColorsChange();
    void chkAdjustColorMouseUp();
    void shpAdjustColorMouseUp();
    void udBrightnessClick();
    void edtBrightnessKeyUp();
    void udContrastClick();
    void edtContrastKeyUp();

    void CmbNormalFontSelect();
    void UpDownNormalSizeClick();
    void EditNormalFontSizeKeyUp();
    void ActionFontStyleBoldNormalExecute();
    void ActionFontStyleItalicNormalExecute();
    void ActionFontStyleUnderlineNormalExecute();
    void ShapeNormalFontColorMouseUp();
    void ChkNormalFontShadowMouseUp();
    void ShapeNormalFontShadowColorMouseUp();
    void UpDownShadowPosNormalClick();
    void EditShadowPosNormalKeyUp();
    void TbnNormalIconAlign1Click();
    void TbnNormalIconAlign2Click();
    void TbnNormalIconAlign3Click();
    void TbnNormalIconAlign4Click();
    void BtnBrowseNormalIconClick();
    void BtnDeleteNormalIconClick();
    void BtnApplyToHotClick();

    void CmbHotFontSelect();
    void UpDownHotFontSizeClick();
    void EditHotFontSizeKeyUp();
    void ActionFontStyleBoldHotExecute();
    void ActionFontStyleItalicHotExecute();
    void ActionFontStyleUnderlineHotExecute();
    void ShapeHotFontColorMouseUp();
    void ChkHotFontShadowMouseUp();
    void ShapeHotFontShadowColorMouseUp();
    void UpDownShadowPosHotClick();
    void EditShadowPosHotKeyUp();
    void TbnHotIconAlign1Click();
    void TbnHotIconAlign2Click();
    void TbnHotIconAlign3Click();
    void TbnHotIconAlign4Click();
    void BtnBrowseHotIconClick();
    void BtnDeleteHotIconClick();
    void BtnApplyToNormalClick();

    void ChkAddressMouseUp();
    void EditLinkAddressKeyUp();
    void CmbLinkTargetChange();
    void ChkMenuMouseUp();
    void CmbMenuChange();
    void RdoMouseOverMouseUp();
    void UpDownMenuPosXClick();
    void EditMenuPosXKeyUp();
    void UpDownMenuPosYClick();
    void EditMenuPosYKeyUp();
    void CmbMenuHorDirectionChange();
    void CmbMenuHorLeftChange();
    void CmbMenuVerDirectionChange();
    void CmbMenuVerLeftChange();

    // Opens the popup menu manager on the shown menu, then rebuilds the menu
    // list from the manager's menus and applies every option to the
    // selected buttons.
    void BtnMenuManagerClick();
    // Opens the help page on link addresses in the default browser.
    void BtnAddressHelpClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The shared path of the editing handlers: write into every selected
    // button in list order; with sizeFollows and "Auto size" checked, size
    // each button to its content after the write; then render the bar
    // again, show the first selected button and mark the project modified
    // (also with no button selected). An edit that would take the bar past
    // its picture budget, or more memory than there is, changes nothing.
    enum class SizeRule { Keep, FollowsContent };
    void editSelected(SizeRule size, const std::function<void(TButtonConfig&)>& write);
    // After a refused edit: the window shows the first selected button again.
    void showButtonsAgain();
    void connectEditing();
    void connectStateEditing();
    void connectLinkEditing();
    // A link or menu field: written only while its check box (ChkAddress or
    // ChkMenu) is checked; otherwise nothing happens at all.
    void editWhileChecked(const QCheckBox* check, const std::function<void(TButtonConfig&)>& write);
    // The colour swatch rule: a colour dialog preset to the swatch; on
    // confirmation the swatch and the field of every selected button take
    // the colour. Cancelled: nothing at all.
    void editSwatchColor(TColorSwatch* swatch, const std::function<void(TButtonConfig&, TColor)>& write);
    // Font fields of the normal (hot false) or mouse-over state.
    void editStateFont(bool hot, const std::function<void(TFont&)>& write);
    void clickIconAlign(bool hot, int position);
    void browseIcon(bool hot);
    void deleteIcon(bool hot);
    // Copies the controls of one state page onto the other, then writes the
    // target state's fields into the selected buttons.
    void copyStateControls(bool toHot);
    // The popup menu manager, opened on the menu named name. Gives the
    // manager's menus after it closes and the index of the one selected in
    // it (-1: none).
    struct MenuManagerOutcome {
        std::vector<TBtnMenu> menus;
        int selected = -1;
    };
    MenuManagerOutcome runMenuManager(const QString& name);

    void buildBasicPage();
    void buildStatePages();
    void buildLinkPage();
    void nameControls();
    void connectEnabling();
    void setCreationDefaults();
    void showDefaultSize();
    void setSizeControlsEnabled(bool enabled);

    // "Auto size" checked: AutoSize on and the size fitted to the content;
    // else AutoSize off and the size from the size controls.
    void applySizeRule(TButtonConfig& config) const;
    // Fields 2-5 and 10-29: placement, colours and both states.
    void readDesignFields(TButtonConfig& config) const;
    void readLinkFields(TButtonConfig& config) const;
    void readMenuFields(TButtonConfig& config) const;
    void setMenuItems(std::vector<TBtnMenu> menus, const QStringList& names, int selectedIndex);

    // Behind the items of CmbMenu, in the same order.
    std::vector<std::unique_ptr<TBtnMenu>> menus_;

    // Enabling that follows the check boxes whenever their state changes,
    // by the user or by program.
    void updateLinkAndMenuEnabling();
    void updateNormalShadowEnabling();
    void updateHotShadowEnabling();
};

// The one options window, created at start-up.
extern TFormOptions* FormOptions;
