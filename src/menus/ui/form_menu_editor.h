#pragma once

#include "menus/menu_model.h"
#include "platform/color.h"

#include <QDialog>

#include <memory>

#include <optional>
#include <vector>

class EmbeddedBrowser;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidgetItem;
class TColorSwatch;
class TMenuTree;
class TUpDown;
class TUserCheckBox;
class TUserLineEdit;
class TUserMemo;

// The popup menu editor: the menu's popup-level settings, its entries in a
// tree under one root node that stands for the popup level, and a live
// preview. A modal dialog, created once at start-up and reused: the caller
// sets FMenu, calls LoadMenu and RefreshPreview, then shows it. Every
// change is written at once into FMenu; the caller keeps a copy to put back
// when the result is not OK.
class TFormMenuEditor : public QDialog {
    Q_OBJECT
public:
    explicit TFormMenuEditor(QWidget* parent = nullptr);
    ~TFormMenuEditor() override;

    PBtnMenu FMenu = nullptr; // not owned

    // Opens the editor modally on menu and gives its result. On any result
    // but OK the menu is put back as it was, so that a later save never
    // writes edits the user cancelled. expand opens the tree fully.
    int EditMenu(TBtnMenu* menu, bool expand);

    void LoadMenu();
    void RefreshPreview();
    void ShowSelectedNode();
    void ApplyMenuOptions();
    // Expands the whole tree (the root and its entries).
    void FullExpand();

    // The entry indexes of the selected entry nodes in tree order, and of
    // the focused node (-1 for the root or none).
    std::vector<int> selectedEntries() const;
    int focusedEntry() const;
    // Selects the entry at index (or the root for -1) as the only selection.
    void selectEntry(int index);

    // Top.
    QLabel* LblName;
    TUserLineEdit* EditName;
    QPushButton* BtnTemplate;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;

    // Entry tree and its tools.
    QToolButton* TbnAdd;
    QToolButton* TbnDelete;
    QToolButton* TbnUp;
    QToolButton* TbnDown;
    QToolButton* TbnSaveAsTemplate;
    QToolButton* TbnRefresh;
    TMenuTree* TreeViewMenu;
    std::unique_ptr<EmbeddedBrowser> WebBrowserMenu;

    QTabWidget* PageSettings;
    QWidget* TabPopup;
    QWidget* TabItem;

    // Popup page.
    QGroupBox* GbxSize;
    TUserCheckBox* ChkAutosize;
    QLabel* LblWidth;
    QLineEdit* EditWidth;
    TUpDown* UpDownWidth;
    QLabel* LblHeight;
    QLineEdit* EditHeight;
    TUpDown* UpDownHeight;
    QLabel* LblSpacing;
    QLineEdit* EditSpacing;
    TUpDown* UpDownSpacing;
    QGroupBox* GbxBackground;
    TUserCheckBox* ChkBgColor;
    QLabel* LblBgColor;
    TColorSwatch* ShapeBgColor;
    TUserCheckBox* ChkBgImage;
    QLineEdit* EditBgImage;
    QToolButton* BtnBrowseBgImage;
    QToolButton* BtnDeleteBgImage;
    QLabel* LblSeperateColor;
    TColorSwatch* ShapeSeperateColor;
    QGroupBox* GbxBorder;
    TUserCheckBox* ChkBorderParts;
    QLabel* LblBorderSize;
    QLineEdit* EditBorderSize;
    TUpDown* UpDownBorderSize;
    QLabel* LblBorderColor;
    TColorSwatch* ShapeBorderColor;
    QLabel* LblBorderStyle;
    QComboBox* CmbBorderStyle;
    QTabWidget* PageBorderSides;
    QWidget* TabLeft;
    QWidget* TabTop;
    QWidget* TabRight;
    QWidget* TabBottom;
    TUserCheckBox* ChkBorderLeft;
    TUserCheckBox* ChkBorderTop;
    TUserCheckBox* ChkBorderRight;
    TUserCheckBox* ChkBorderBottom;
    QLineEdit* EditBoderSizeLeft;
    QLineEdit* EditBoderSizeTop;
    QLineEdit* EditBoderSizeRight;
    QLineEdit* EditBoderSizeBottom;
    TUpDown* UpDownBorderSizeLeft;
    TUpDown* UpDownBorderSizeTop;
    TUpDown* UpDownBorderSizeRight;
    TUpDown* UpDownBorderSizeBottom;
    TColorSwatch* ShapeBorderColorLeft;
    TColorSwatch* ShapeBorderColorTop;
    TColorSwatch* ShapeBorderColorRight;
    TColorSwatch* ShapeBorderColorBottom;
    QComboBox* CmbBorderStyleLeft;
    QComboBox* CmbBorderStyleTop;
    QComboBox* CmbBorderStyleRight;
    QComboBox* CmbBorderStyleBottom;

    // Entry page.
    QPushButton* BtnApplytoItems;
    TUserCheckBox* ChkSetAsDivision;
    QLabel* LblText;
    TUserMemo* MemoText;
    QLabel* LblVertical;
    QComboBox* CmbVertical;
    QLabel* LblHorizontal;
    QComboBox* CmbHorizontal;
    QLabel* LblTdPadding;
    QLineEdit* EditTdPadding;
    TUpDown* UpDownTdPadding;
    QLabel* LblLinkAddress;
    TUserLineEdit* EditLinkAddress;
    QComboBox* CmbLink;
    QToolButton* BtnAddressHelp;
    QLabel* LblIcon;
    TUserLineEdit* EditIcon;
    QToolButton* BtnBrowseIcon;
    QToolButton* SpeedButton1;
    QToolButton* TbnIconAlign1;
    QToolButton* TbnIconAlign2;
    QToolButton* TbnIconAlign3;
    QToolButton* TbnIconAlign4;

    QTabWidget* PageStates;
    QWidget* TabSheetNormal;
    QWidget* TabSheetHot;

    QLabel* LblNormalFont;
    QComboBox* CmbNormalFont;
    QLineEdit* EditNormalFontSize;
    TUpDown* UpDownNormalSize;
    QAction* ActionBoldNormal;
    QAction* ActionItalicNormal;
    QAction* ActionUnderlineNormal;
    QToolButton* TbnNormalFontStyle1;
    QToolButton* TbnNormalFontStyle2;
    QToolButton* TbnNormalFontStyle3;
    QLabel* LblNormalFontColor;
    TColorSwatch* ShapeNormalFontColor;
    QLabel* LblTdBorderSizeNormal;
    QLineEdit* EditTdBorderSizeNormal;
    TUpDown* UpDownTdBorderSizeNormal;
    QLabel* LblTdBorderColorNormal;
    TColorSwatch* ShapeTbBorderColorNormal;
    QLabel* LblTdBorderStyleNormal;
    QComboBox* CmbTdBorderStyleNormal;
    QLabel* LblBgNormal;
    TUserCheckBox* ChkTdBgColorNormal;
    QLabel* LblTdBgColorNormal;
    TColorSwatch* ShapeTdColorNormal;
    TUserCheckBox* ChkTdBgImageNormal;
    TUserLineEdit* EditTdBgImageNormal;
    QToolButton* BtnTdBrowseBgImageNormal;
    QToolButton* BtnTdDeleteBgImageNormal;
    QPushButton* BtnApplyToHot;

    QLabel* LblHotFont;
    QComboBox* CmbHotFont;
    QLineEdit* EditHotFontSize;
    TUpDown* UpDownHotFontSize;
    QAction* ActionBoldHot;
    QAction* ActionItalicHot;
    QAction* ActionUnderlineHot;
    QToolButton* TbnHotFontStyle1;
    QToolButton* TbnHotFontStyle2;
    QToolButton* TbnHotFontStyle3;
    QLabel* LblHotFontColor;
    TColorSwatch* ShapeHotFontColor;
    QLabel* LblTdBorderSizeHot;
    QLineEdit* EditTdBorderSizeHot;
    TUpDown* UpDownTdBorderSizeHot;
    QLabel* LblTdBorderColorHot;
    TColorSwatch* ShapeTbBorderColorHot;
    QLabel* LblTdBorderStyleHot;
    QComboBox* CmbTdBorderStyleHot;
    QLabel* LblBgHot;
    TUserCheckBox* ChkTdBgColorHot;
    QLabel* LblTdBgColorHot;
    TColorSwatch* ShapeTdColorHot;
    TUserCheckBox* ChkTdBgImageHot;
    TUserLineEdit* EditTdBgImageHot;
    QToolButton* BtnTdBrowseBgImageHot;
    QToolButton* BtnTdDeleteBgImageHot;
    QPushButton* BtnApplyToNormal;

public slots:
    void TbnAddClick();
    void TbnDeleteClick();
    void TbnUpClick();
    void TbnDownClick();
    void TbnSaveAsTemplateClick();
    void BtnTemplateClick();
    void BtnApplytoItemsClick();
    void BtnApplyToHotClick();
    void BtnApplyToNormalClick();
    void BtnOkClick();
    void BtnAddressHelpClick();
    void TreeViewMenuDragDrop(int from, int target);

private:
    // The controls of one state tab and the fields of one entry state, so
    // the two tabs share one loader, one writer and one copier.
    struct StateControls;
    struct SideControls;
    StateControls normalControls() const;
    StateControls hotControls() const;
    std::vector<SideControls> sideControls() const;

    void buildControls();
    void buildPopupPage();
    void buildEntryPage();
    QWidget* buildStatePage(bool hot);
    void nameControls();
    void connectPopupPage();
    void connectEntryPage();
    void connectStatePage(bool hot);
    void connectCommands();
    void setCreationValues();

    void loadPopupPage();
    void loadEntryPage(TBtnMenuItem& item);
    void rebuildTree(int focus);
    void refreshCaptions();

    // Runs edit on every selected entry, then refreshes the preview; does
    // nothing when the root is among the selection.
    template <class Edit>
    void editSelected(Edit edit);
    void copyStateTab(bool toHot);
    void chooseSwatchColor(TColorSwatch* swatch, bool popupPage, void (*write)(TBtnMenuItem&, TColor));
    // Asks for a picture, copies it into the preview folder; the bare name,
    // or nothing when cancelled or refused.
    std::optional<QString> choosePicture();
    void reloadTemplateChooser();

    int FItemCounter = 0;
};

// The one instance, created at start-up with the other windows.
extern TFormMenuEditor* FormMenuEditor;
