// Builds the controls of the popup menu editor and lays them out. Values
// are given elsewhere (creation values, loading a menu or an entry).
#include "app/artwork.h"
#include "platform/ui/tool_icons.h"
#include "menus/ui/form_menu_editor.h"
#include "menus/ui/menu_tree.h"
#include "platform/ui/color_swatch.h"
#include "platform/ui/embedded_browser.h"
#include "platform/ui/up_down.h"
#include "platform/ui/user_input_widgets.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/option_glyphs.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The eight border style names in the order every style combo lists them. Index 0, "solid", is
// what styleList selects.
const QStringList kBorderStyles = {QStringLiteral("solid"),  QStringLiteral("dashed"), QStringLiteral("dotted"),
                                   QStringLiteral("double"), QStringLiteral("groove"), QStringLiteral("ridge"),
                                   QStringLiteral("inset"),  QStringLiteral("outset")};

// A new combo with the eight border styles and the first one selected.
QComboBox* styleList(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->addItems(kBorderStyles);
    combo->setCurrentIndex(0);
    return combo;
}

// A horizontal row spaced 4 apart. The trailing stretch keeps the widgets at the left; rows that
// pass false let a line edit take the spare width.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets, bool stretch = true)
{
    auto* layout = new QHBoxLayout;
    layout->setSpacing(4);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    if (stretch)
        layout->addStretch(1);
    return layout;
}

// Read-only gives a plain QLineEdit and editable gives a TUserLineEdit. buildStatePage casts the
// result on the strength of this.
QLineEdit* pictureEdit(bool readOnly, QWidget* parent)
{
    QLineEdit* edit = readOnly ? new QLineEdit(parent) : new TUserLineEdit(parent);
    edit->setReadOnly(readOnly);
    edit->setMinimumWidth(100);
    return edit;
}

} // namespace

// Stacks the name row, then the tree and preview (stretch 1, so they take any spare height), then
// the settings tabs and the Ok/Cancel row.
void TFormMenuEditor::buildControls()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    root->setSpacing(6);

    LblName = new QLabel(QStringLiteral("Menu name:"), this);
    EditName = new TUserLineEdit(this);
    EditName->setMinimumWidth(260);
    BtnTemplate = new QPushButton(QStringLiteral("Apply template"), this);
    auto* top = row({LblName, EditName});
    top->addWidget(BtnTemplate);
    root->addLayout(top);

    // The entry tree with its tools beside the live preview.
    TbnAdd = SmallToolButton(ToolIcon(ToolGlyph::AddButton, 16), QStringLiteral("Add menu item"), this);
    // TbnDelete, TbnUp and TbnDown act only on the focused entry.
    TbnDelete = SmallToolButton(ToolIcon(ToolGlyph::DeleteButton, 16), QStringLiteral("Delete menu item"), this);
    TbnUp = SmallToolButton(style()->standardIcon(QStyle::SP_ArrowUp), QStringLiteral("Move menu item up"), this);
    TbnDown = SmallToolButton(style()->standardIcon(QStyle::SP_ArrowDown), QStringLiteral("Move menu item down"), this);
    TbnSaveAsTemplate =
        SmallToolButton(ToolIcon(ToolGlyph::SaveProject, 16), QStringLiteral("Save current menu as template"), this);
    TbnRefresh =
        SmallToolButton(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("Refresh menu display"), this);
    TreeViewMenu = new TMenuTree(this);
    // The tree keeps 230 pixels and the preview frame takes the rest of the width.
    TreeViewMenu->setFixedWidth(230);
    auto* treeColumn = new QVBoxLayout;
    treeColumn->setSpacing(2);
    treeColumn->addLayout(row({TbnAdd, TbnDelete, TbnUp, TbnDown, TbnSaveAsTemplate, TbnRefresh}));
    treeColumn->addWidget(TreeViewMenu, 1);

    auto* previewFrame = new QFrame(this);
    previewFrame->setFrameShape(QFrame::StyledPanel);
    // The preview runs with scripts off. Its widget sits inside the frame with a 1-pixel margin.
    WebBrowserMenu = MakeEmbeddedBrowser(previewFrame, BrowserScripts::Off);
    auto* previewLayout = new QVBoxLayout(previewFrame);
    previewLayout->setContentsMargins(1, 1, 1, 1);
    previewLayout->addWidget(WebBrowserMenu->widget());

    auto* middle = new QHBoxLayout;
    middle->addLayout(treeColumn);
    middle->addWidget(previewFrame, 1);
    root->addLayout(middle, 1);

    PageSettings = new QTabWidget(this);
    TabPopup = new QWidget;
    TabItem = new QWidget;
    // Tab index 0 is the popup page and index 1 the entry page. setCreationValues and
    // ShowSelectedNode rely on these indexes.
    PageSettings->addTab(TabPopup, QStringLiteral("Popup menu settings"));
    PageSettings->addTab(TabItem, QStringLiteral("Menu item settings"));
    // A fixed height, so resizing never moves the settings controls.
    PageSettings->setFixedHeight(320);
    root->addWidget(PageSettings);
    // Both tab pages must already exist, because the page builders fill TabPopup and TabItem.
    buildPopupPage();
    buildEntryPage();

    BtnOk = new QPushButton(QStringLiteral("Ok"), this);
    BtnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    // As the dialog's default button, Ok is pressed by Enter, which runs the name check in
    // BtnOkClick.
    BtnOk->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(BtnOk);
    bottom->addWidget(BtnCancel);
    root->addLayout(bottom);
}

// Three columns: the size group, the background group above the separator colour row, and the
// border group, which gets any spare width.
void TFormMenuEditor::buildPopupPage()
{
    QWidget* page = TabPopup;
    GbxSize = new QGroupBox(QStringLiteral("Item size"), page);
    ChkAutosize = new TUserCheckBox(QStringLiteral("Autosize"), GbxSize);
    LblWidth = new QLabel(QStringLiteral("Width:"), GbxSize);
    LblHeight = new QLabel(QStringLiteral("Height:"), GbxSize);
    LblSpacing = new QLabel(QStringLiteral("Distance between each menu item:"), GbxSize);
    auto* sizeGrid = new QGridLayout(GbxSize);
    sizeGrid->addWidget(ChkAutosize, 0, 0, 1, 2);
    sizeGrid->addWidget(LblWidth, 1, 0);
    // The width pair takes 1 to 2000, the same as height. Spacing takes 0 to 100.
    sizeGrid->addWidget(NumberPair(EditWidth, UpDownWidth, 1, 2000, GbxSize), 1, 1);
    sizeGrid->addWidget(LblHeight, 2, 0);
    sizeGrid->addWidget(NumberPair(EditHeight, UpDownHeight, 1, 2000, GbxSize), 2, 1);
    sizeGrid->addWidget(LblSpacing, 3, 0, 1, 2);
    sizeGrid->addWidget(NumberPair(EditSpacing, UpDownSpacing, 0, 100, GbxSize), 4, 1);
    sizeGrid->setColumnStretch(2, 1);
    // The empty stretched row 5 keeps the size controls at the top of the group.
    sizeGrid->setRowStretch(5, 1);

    GbxBackground = new QGroupBox(QStringLiteral("Background"), page);
    ChkBgColor = new TUserCheckBox(QStringLiteral("Set color"), GbxBackground);
    LblBgColor = new QLabel(QStringLiteral("Color:"), GbxBackground);
    ShapeBgColor = new TColorSwatch(GbxBackground);
    ChkBgImage = new TUserCheckBox(QStringLiteral("Use background picture"), GbxBackground);
    // Read-only: the picture path cannot be typed, only set by the code.
    EditBgImage = pictureEdit(true, GbxBackground);
    BtnBrowseBgImage = SmallToolButton(BrowseFileIcon(), QString(), GbxBackground);
    BtnDeleteBgImage = SmallToolButton(DeleteFileIcon(), QString(), GbxBackground);
    // The separator colour label and swatch belong to the page, not the background group, and sit
    // below that group.
    LblSeperateColor = new QLabel(QStringLiteral("Separate line color:"), page);
    ShapeSeperateColor = new TColorSwatch(page);
    auto* bgLayout = new QVBoxLayout(GbxBackground);
    bgLayout->addLayout(row({ChkBgColor, LblBgColor, ShapeBgColor}));
    bgLayout->addWidget(ChkBgImage);
    bgLayout->addLayout(row({EditBgImage, BtnBrowseBgImage, BtnDeleteBgImage}, false));
    bgLayout->addStretch(1);

    GbxBorder = new QGroupBox(QStringLiteral("Border"), page);
    ChkBorderParts = new TUserCheckBox(QStringLiteral("Set each side of the border differently"), GbxBorder);
    LblBorderSize = new QLabel(QStringLiteral("Size:"), GbxBorder);
    LblBorderColor = new QLabel(QStringLiteral("Color:"), GbxBorder);
    ShapeBorderColor = new TColorSwatch(GbxBorder);
    LblBorderStyle = new QLabel(QStringLiteral("Style:"), GbxBorder);
    CmbBorderStyle = styleList(GbxBorder);
    QWidget* wholeSize = NumberPair(EditBorderSize, UpDownBorderSize, 0, 100, GbxBorder);

    PageBorderSides = new QTabWidget(GbxBorder);
    // References to the side members, so one loop builds all four side tabs. Assigning side.tab
    // and the rest writes the dialog's own members. The const on the array does not stop writes
    // through the references.
    struct Side {
        QWidget*& tab;
        TUserCheckBox*& check;
        QLineEdit*& edit;
        TUpDown*& upDown;
        TColorSwatch*& swatch;
        QComboBox*& style;
        const char* caption;
    };
    const Side sides[] = {
        {TabLeft, ChkBorderLeft, EditBoderSizeLeft, UpDownBorderSizeLeft, ShapeBorderColorLeft, CmbBorderStyleLeft,
         "Left"},
        {TabTop, ChkBorderTop, EditBoderSizeTop, UpDownBorderSizeTop, ShapeBorderColorTop, CmbBorderStyleTop, "Top"},
        {TabRight, ChkBorderRight, EditBoderSizeRight, UpDownBorderSizeRight, ShapeBorderColorRight,
         CmbBorderStyleRight, "Right"},
        {TabBottom, ChkBorderBottom, EditBoderSizeBottom, UpDownBorderSizeBottom, ShapeBorderColorBottom,
         CmbBorderStyleBottom, "Bottom"},
    };
    for (const Side& side : sides) {
        const QString caption = QString::fromLatin1(side.caption);
        // Created without a parent. addTab at the end of the loop reparents it to PageBorderSides.
        side.tab = new QWidget;
        side.check = new TUserCheckBox(caption, side.tab);
        QWidget* size = NumberPair(side.edit, side.upDown, 0, 100, side.tab);
        side.swatch = new TColorSwatch(side.tab);
        side.style = styleList(side.tab);
        // Each side tab has a "Size:", "Color:" and "Style:" row below its check box, with the
        // style combo spanning three columns.
        auto* grid = new QGridLayout(side.tab);
        grid->addWidget(side.check, 0, 0, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("Size:"), side.tab), 1, 0);
        grid->addWidget(size, 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("Color:"), side.tab), 1, 2);
        grid->addWidget(side.swatch, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Style:"), side.tab), 2, 0);
        grid->addWidget(side.style, 2, 1, 1, 3);
        grid->setColumnStretch(4, 1);
        PageBorderSides->addTab(side.tab, caption);
    }

    // Five columns, with column 4 stretched. ChkBorderParts and the side tabs span all five below
    // the whole-border size, colour and style.
    auto* borderGrid = new QGridLayout(GbxBorder);
    borderGrid->addWidget(LblBorderSize, 0, 0);
    borderGrid->addWidget(wholeSize, 0, 1);
    borderGrid->addWidget(LblBorderColor, 0, 2, Qt::AlignRight);
    borderGrid->addWidget(ShapeBorderColor, 0, 3);
    borderGrid->addWidget(LblBorderStyle, 1, 0);
    borderGrid->addWidget(CmbBorderStyle, 1, 1, 1, 3);
    borderGrid->setColumnStretch(4, 1);
    borderGrid->addWidget(ChkBorderParts, 2, 0, 1, 5);
    borderGrid->addWidget(PageBorderSides, 3, 0, 1, 5);

    auto* left = new QVBoxLayout;
    left->addWidget(GbxSize, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(GbxBackground);
    right->addLayout(row({LblSeperateColor, ShapeSeperateColor}));
    // The size and background columns keep their natural width and the border group takes the
    // remaining width.
    auto* columns = new QHBoxLayout(page);
    columns->addLayout(left);
    columns->addLayout(right);
    columns->addWidget(GbxBorder, 1);
}

// Three columns: the text column, which stretches, a placement column fixed at 175 pixels, and the
// Normal / Mouse over state tabs.
void TFormMenuEditor::buildEntryPage()
{
    QWidget* page = TabItem;
    BtnApplytoItems = new QPushButton(QStringLiteral("Apply options to other menu items"), page);
    ChkSetAsDivision = new TUserCheckBox(QStringLiteral("Set as separator line"), page);
    LblText = new QLabel(QStringLiteral("Text"), page);
    MemoText = new TUserMemo(page);
    // Tab moves focus out of the text instead of inserting a tab character.
    MemoText->setTabChangesFocus(true);

    LblVertical = new QLabel(QStringLiteral("Vertical:"), page);
    CmbVertical = new QComboBox(page);
    // The order fixes the indexes: 0 Top, 1 Middle, 2 Bottom. Horizontal follows the same pattern
    // with Left, Center, Right.
    CmbVertical->addItems({QStringLiteral("Top"), QStringLiteral("Middle"), QStringLiteral("Bottom")});
    LblHorizontal = new QLabel(QStringLiteral("Horizontal:"), page);
    CmbHorizontal = new QComboBox(page);
    CmbHorizontal->addItems({QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
    LblTdPadding = new QLabel(QStringLiteral("Space between content and boundary:"), page);
    LblTdPadding->setWordWrap(true);
    QWidget* padding = NumberPair(EditTdPadding, UpDownTdPadding, 0, 100, page);

    LblLinkAddress = new QLabel(QStringLiteral("Link to:"), page);
    EditLinkAddress = new TUserLineEdit(page);
    CmbLink = new QComboBox(page);
    // Editable, so a value other than the four listed can be typed.
    CmbLink->setEditable(true);
    CmbLink->addItems({QStringLiteral("_blank"), QStringLiteral("_self"), QStringLiteral("_top"),
                       QStringLiteral("_parent")});
    CmbLink->setFixedWidth(90);
    BtnAddressHelp = SmallToolButton(HelpIcon(), QString(), page);

    LblIcon = new QLabel(QStringLiteral("Icon:"), page);
    EditIcon = new TUserLineEdit(page);
    EditIcon->setReadOnly(true);
    BtnBrowseIcon = SmallToolButton(BrowseFileIcon(), QString(), page);
    SpeedButton1 = SmallToolButton(DeleteFileIcon(), QString(), page);
    // Not exclusive: each of the four checkable buttons toggles on its own, and several can be
    // checked at once. Their ids are 0 to 3.
    auto* alignGroup = new QButtonGroup(page);
    alignGroup->setExclusive(false);
    // Pointers to the member pointers, so the loop fills TbnIconAlign1 to TbnIconAlign4.
    QToolButton** aligns[] = {&TbnIconAlign1, &TbnIconAlign2, &TbnIconAlign3, &TbnIconAlign4};
    for (int i = 0; i < 4; ++i) {
        *aligns[i] = SmallToolButton(IconAlignIcon(i), QString(), page);
        (*aligns[i])->setCheckable(true);
        alignGroup->addButton(*aligns[i], i);
    }

    auto* textColumn = new QVBoxLayout;
    textColumn->addWidget(BtnApplytoItems);
    textColumn->addWidget(ChkSetAsDivision);
    textColumn->addWidget(LblText);
    textColumn->addWidget(MemoText, 1);

    auto* placeGrid = new QGridLayout;
    placeGrid->addWidget(LblVertical, 0, 0);
    placeGrid->addWidget(CmbVertical, 0, 1);
    placeGrid->addWidget(LblHorizontal, 1, 0);
    placeGrid->addWidget(CmbHorizontal, 1, 1);
    placeGrid->setColumnStretch(2, 1);
    auto* placeColumn = new QVBoxLayout;
    placeColumn->addLayout(placeGrid);
    placeColumn->addWidget(LblTdPadding);
    placeColumn->addWidget(padding);
    placeColumn->addSpacing(6);
    placeColumn->addWidget(LblLinkAddress);
    placeColumn->addWidget(EditLinkAddress);
    placeColumn->addLayout(row({CmbLink, BtnAddressHelp}));
    placeColumn->addSpacing(6);
    placeColumn->addWidget(LblIcon);
    placeColumn->addLayout(row({EditIcon, BtnBrowseIcon, SpeedButton1}, false));
    placeColumn->addLayout(row({TbnIconAlign1, TbnIconAlign2, TbnIconAlign3, TbnIconAlign4}));
    placeColumn->addStretch(1);

    PageStates = new QTabWidget(page);
    TabSheetNormal = buildStatePage(false);
    TabSheetHot = buildStatePage(true);
    PageStates->addTab(TabSheetNormal, QStringLiteral("Normal"));
    PageStates->addTab(TabSheetHot, QStringLiteral("Mouse over"));

    // The placement column is wrapped in a widget so it can have a fixed width. Its zero margins
    // line it up with the other columns.
    auto* placeBox = new QWidget(page);
    placeBox->setLayout(placeColumn);
    placeColumn->setContentsMargins(0, 0, 0, 0);
    placeBox->setFixedWidth(175);
    auto* columns = new QHBoxLayout(page);
    columns->addLayout(textColumn, 1);
    columns->addWidget(placeBox);
    columns->addWidget(PageStates);
}

// Builds one state tab, with hot choosing which set of members is filled. The Normal and Mouse
// over tabs therefore get the same layout. buildEntryPage calls this with false, then true.
QWidget* TFormMenuEditor::buildStatePage(bool hot)
{
    auto* page = new QWidget;
    // References to the member pointers chosen by hot. Assigning through them fills that member.
    QLabel*& lblFont = hot ? LblHotFont : LblNormalFont;
    QComboBox*& cmbFont = hot ? CmbHotFont : CmbNormalFont;
    QLineEdit*& editSize = hot ? EditHotFontSize : EditNormalFontSize;
    TUpDown*& upDownSize = hot ? UpDownHotFontSize : UpDownNormalSize;
    QAction** actions[] = {hot ? &ActionBoldHot : &ActionBoldNormal, hot ? &ActionItalicHot : &ActionItalicNormal,
                           hot ? &ActionUnderlineHot : &ActionUnderlineNormal};
    QToolButton** styles[] = {hot ? &TbnHotFontStyle1 : &TbnNormalFontStyle1,
                              hot ? &TbnHotFontStyle2 : &TbnNormalFontStyle2,
                              hot ? &TbnHotFontStyle3 : &TbnNormalFontStyle3};
    const FontStyleGlyph glyphs[] = {FontStyleGlyph::Bold, FontStyleGlyph::Italic, FontStyleGlyph::Underline};

    lblFont = new QLabel(QStringLiteral("Font:"), page);
    cmbFont = FontList(page);
    QWidget* size = NumberPair(editSize, upDownSize, 1, 100, page);
    // The three actions belong to the dialog, not the page. Each button shows its action through
    // setDefaultAction, so checking the button toggles the action.
    for (int i = 0; i < 3; ++i) {
        *actions[i] = new QAction(FontStyleIcon(glyphs[i]), QString(), this);
        (*actions[i])->setCheckable(true);
        *styles[i] = new QToolButton(page);
        (*styles[i])->setDefaultAction(*actions[i]);
        (*styles[i])->setAutoRaise(true);
        (*styles[i])->setFixedSize(24, 22);
    }
    QLabel*& lblFontColor = hot ? LblHotFontColor : LblNormalFontColor;
    TColorSwatch*& fontColor = hot ? ShapeHotFontColor : ShapeNormalFontColor;
    lblFontColor = new QLabel(QStringLiteral("Color"), page);
    fontColor = new TColorSwatch(page);

    QLabel*& lblBorder = hot ? LblTdBorderSizeHot : LblTdBorderSizeNormal;
    QLineEdit*& editBorder = hot ? EditTdBorderSizeHot : EditTdBorderSizeNormal;
    TUpDown*& upDownBorder = hot ? UpDownTdBorderSizeHot : UpDownTdBorderSizeNormal;
    QLabel*& lblBorderColor = hot ? LblTdBorderColorHot : LblTdBorderColorNormal;
    TColorSwatch*& borderColor = hot ? ShapeTbBorderColorHot : ShapeTbBorderColorNormal;
    QLabel*& lblBorderStyle = hot ? LblTdBorderStyleHot : LblTdBorderStyleNormal;
    QComboBox*& borderStyle = hot ? CmbTdBorderStyleHot : CmbTdBorderStyleNormal;
    lblBorder = new QLabel(QStringLiteral("Border size:"), page);
    QWidget* border = NumberPair(editBorder, upDownBorder, 0, 100, page);
    lblBorderColor = new QLabel(QStringLiteral("Color:"), page);
    borderColor = new TColorSwatch(page);
    lblBorderStyle = new QLabel(QStringLiteral("Style:"), page);
    borderStyle = styleList(page);

    QLabel*& lblBg = hot ? LblBgHot : LblBgNormal;
    TUserCheckBox*& chkBgColor = hot ? ChkTdBgColorHot : ChkTdBgColorNormal;
    QLabel*& lblBgColor = hot ? LblTdBgColorHot : LblTdBgColorNormal;
    TColorSwatch*& bgColor = hot ? ShapeTdColorHot : ShapeTdColorNormal;
    TUserCheckBox*& chkBgImage = hot ? ChkTdBgImageHot : ChkTdBgImageNormal;
    TUserLineEdit*& editBgImage = hot ? EditTdBgImageHot : EditTdBgImageNormal;
    QToolButton*& browse = hot ? BtnTdBrowseBgImageHot : BtnTdBrowseBgImageNormal;
    QToolButton*& remove = hot ? BtnTdDeleteBgImageHot : BtnTdDeleteBgImageNormal;
    lblBg = new QLabel(QStringLiteral("Background"), page);
    chkBgColor = new TUserCheckBox(QStringLiteral("Set color"), page);
    lblBgColor = new QLabel(QStringLiteral("Color:"), page);
    bgColor = new TColorSwatch(page);
    chkBgImage = new TUserCheckBox(QStringLiteral("Use background picture"), page);
    // This cast holds only because pictureEdit builds a TUserLineEdit when readOnly is false.
    editBgImage = static_cast<TUserLineEdit*>(pictureEdit(false, page));
    browse = SmallToolButton(BrowseFileIcon(), QString(), page);
    remove = SmallToolButton(DeleteFileIcon(), QString(), page);

    // Each tab gets the button that copies to the other state: the hot tab fills BtnApplyToNormal,
    // the normal tab BtnApplyToHot.
    QPushButton*& apply = hot ? BtnApplyToNormal : BtnApplyToHot;
    // The normal tab's caption holds two line feeds, so it needs 3 lines of height: 3 ×
    // lineSpacing + 12. The hot caption needs 1 line.
    apply = new QPushButton(hot ? QStringLiteral("Apply options to normal state")
                                : QStringLiteral("Apply \r\noptions to \r\nmouse over state"),
                            page);
    // Room for every line of the caption.
    apply->setMinimumHeight(apply->fontMetrics().lineSpacing() * int(apply->text().count('\n') + 1) + 12);

    // Four columns, with labels in column 0 and column 3 stretched. The empty stretched row 8
    // keeps the rows at the top.
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(3);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->addWidget(lblFont, 0, 0);
    grid->addWidget(cmbFont, 0, 1, 1, 3);
    grid->addLayout(row({size, *styles[0], *styles[1], *styles[2], lblFontColor, fontColor}), 1, 1, 1, 3);
    grid->addWidget(lblBorder, 2, 0);
    grid->addLayout(row({border, lblBorderColor, borderColor}), 2, 1, 1, 3);
    grid->addWidget(lblBorderStyle, 3, 0);
    grid->addWidget(borderStyle, 3, 1, 1, 2);
    grid->addWidget(lblBg, 4, 0);
    grid->addLayout(row({chkBgColor, lblBgColor, bgColor}), 4, 1, 1, 3);
    grid->addWidget(chkBgImage, 5, 1, 1, 3);
    grid->addLayout(row({editBgImage, browse, remove}, false), 6, 1, 1, 3);
    // The apply button spans all four columns but stays at its own width on the left.
    grid->addWidget(apply, 7, 0, 1, 4, Qt::AlignLeft);
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(3, 1);
    return page;
}
