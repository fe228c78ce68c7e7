#pragma once

#include "platform/ui/color_swatch.h"
#include "platform/ui/user_input_widgets.h"
#include "platform/ui/up_down.h"

#include <QWidget>

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

// The tool window "Button Options": edits the settings of the selected
// buttons. The controls are the window's whole state; the main window
// loads a button's settings into them and reads them back.
class TFormOptions : public QWidget {
    Q_OBJECT
public:
    explicit TFormOptions(QWidget* parent = nullptr);
    ~TFormOptions() override;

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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildBasicPage();
    void buildStatePages();
    void buildLinkPage();
    void nameControls();
    void connectEnabling();
    void setCreationDefaults();
    void showDefaultSize();
    void reloadMenuList();
    void setSizeControlsEnabled(bool enabled);

    // Enabling that follows the check boxes whenever their state changes,
    // by the user or by program.
    void updateLinkAndMenuEnabling();
    void updateNormalShadowEnabling();
    void updateHotShadowEnabling();
};

// The one options window, created at start-up.
extern TFormOptions* FormOptions;
