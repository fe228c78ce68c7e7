// Builds the controls of the options window and lays them out. Values
// are given elsewhere (creation defaults, loading a button).
#include "platform/ui/form_controls.h"
#include "project/ui/form_options.h"
#include "platform/ui/option_glyphs.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Labels, combos and lines are given a parent at creation, so the page owns them and deletes them
// with itself.
QLabel* label(const QString& caption, QWidget* parent)
{
    return new QLabel(caption, parent);
}

// A combo that only lists its items; handlers store the item index, so the order of the items is
// the stored value.
QComboBox* dropDownList(const QStringList& items, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->addItems(items);
    return combo;
}

// A sunken horizontal line, used between the upper and lower parts of the link box.
QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The controls of one state page ("Normal" or "Mouse over"); the caller
// moves them into its named members.
struct StatePage {
    QLabel* lblFont;
    QComboBox* cmbFont;
    QLineEdit* editSize;
    TUpDown* upDownSize;
    QAction* bold;
    QAction* italic;
    QAction* underline;
    // style[i] shows the action in the same place: 0 bold, 1 italic, 2 underline.
    QToolButton* style[3];
    TColorSwatch* fontColor;
    QLabel* lblFontColor;
    TUserCheckBox* chkShadow;
    TColorSwatch* shadowColor;
    QLabel* lblShadowColor;
    QLabel* lblDepth;
    QLineEdit* editDepth;
    TUpDown* upDownDepth;
    QLabel* lblIcon;
    QLineEdit* editIcon;
    QButtonGroup* alignGroup;
    // Ids in alignGroup equal the index here: 0 left, 1 right, 2 up, 3 down.
    QToolButton* align[4];
    QToolButton* browse;
    QToolButton* remove;
    // Copies this state's options to the other state; its caption and hint come from the caller.
    QPushButton* applyToOther;
};

// Builds a four-row grid on page: font, colours and shadow, icon file, then icon position with the
// copy button. Every widget is parented to page, so the returned struct holds pointers that own
// nothing and may be copied freely.
StatePage buildStatePage(QWidget* page, const QString& fontCaption, const QString& applyCaption,
                         const QString& applyHint)
{
    // Value-initialised, so every pointer starts null until the rows below fill it.
    StatePage s{};
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(8, 8, 8, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);

    // Row 0: face, size, styles.
    s.lblFont = label(fontCaption, page);
    s.cmbFont = FontList(page);
    // NumberPair fills editSize and upDownSize through its first two arguments and returns the
    // pair for the layout; the size runs from 1 to 100.
    auto* sizePair = NumberPair(s.editSize, s.upDownSize, 1, 100, page);
    s.editSize->setToolTip(QStringLiteral("Font size"));
    auto* styles = new QHBoxLayout;
    styles->setSpacing(1);
    // Each entry points at the struct member that receives its action, so the loop below fills
    // bold, italic and underline in turn.
    const struct {
        FontStyleGlyph glyph;
        const char* hint;
        QAction** action;
    } styleDefs[] = {
        {FontStyleGlyph::Bold, "Bold", &s.bold},
        {FontStyleGlyph::Italic, "Italic", &s.italic},
        {FontStyleGlyph::Underline, "Underline", &s.underline},
    };
    // There are three entries in styleDefs and three slots in style; the count must change with
    // both.
    for (int i = 0; i < 3; ++i) {
        auto* action = new QAction(FontStyleIcon(styleDefs[i].glyph), QString::fromLatin1(styleDefs[i].hint), page);
        // The action is checkable and the button shows it through setDefaultAction, so clicking
        // the button toggles the action and the button shows its checked state.
        action->setCheckable(true);
        *styleDefs[i].action = action;
        s.style[i] = new QToolButton(page);
        s.style[i]->setDefaultAction(action);
        s.style[i]->setAutoRaise(true);
        s.style[i]->setFixedSize(24, 22);
        styles->addWidget(s.style[i]);
    }
    auto* fontRow = new QHBoxLayout;
    fontRow->setSpacing(6);
    // Stretch 1 gives the font list all the spare width; the size and style buttons keep their own
    // size.
    fontRow->addWidget(s.cmbFont, 1);
    fontRow->addWidget(sizePair);
    fontRow->addLayout(styles);
    grid->addWidget(s.lblFont, 0, 0);
    grid->addLayout(fontRow, 0, 1);

    // Row 1: colour, shadow, shadow colour, depth.
    s.fontColor = new TColorSwatch(page);
    s.lblFontColor = label(QStringLiteral("Color"), page);
    s.chkShadow = new TUserCheckBox(QStringLiteral("Shadow"), page);
    s.shadowColor = new TColorSwatch(page);
    s.lblShadowColor = label(QStringLiteral("Color"), page);
    s.lblDepth = label(QStringLiteral("Depth:"), page);
    auto* depthPair = NumberPair(s.editDepth, s.upDownDepth, 1, 100, page);
    auto* colorRow = new QHBoxLayout;
    colorRow->setSpacing(5);
    colorRow->addWidget(s.fontColor);
    colorRow->addWidget(s.lblFontColor);
    colorRow->addSpacing(8);
    colorRow->addWidget(s.chkShadow);
    colorRow->addSpacing(4);
    colorRow->addWidget(s.shadowColor);
    colorRow->addWidget(s.lblShadowColor);
    // The stretch pushes the depth label and pair to the right end of the row.
    colorRow->addStretch(1);
    colorRow->addWidget(s.lblDepth);
    colorRow->addWidget(depthPair);
    // Rows 1 and 3 span both grid columns, so they start at the page's left edge rather than under
    // the field column.
    grid->addLayout(colorRow, 1, 0, 1, 2);

    // Row 2: icon file.
    s.lblIcon = label(QStringLiteral("Icon:"), page);
    s.editIcon = new QLineEdit(page);
    s.browse = SmallToolButton(BrowseFileIcon(), QStringLiteral("Select image file"), page);
    s.remove = SmallToolButton(DeleteFileIcon(), QStringLiteral("Delete image file"), page);
    auto* iconRow = new QHBoxLayout;
    iconRow->setSpacing(2);
    iconRow->addWidget(s.editIcon, 1);
    iconRow->addSpacing(2);
    iconRow->addWidget(s.browse);
    iconRow->addWidget(s.remove);
    grid->addWidget(s.lblIcon, 2, 0);
    grid->addLayout(iconRow, 2, 1);

    // Row 3: icon position, copy to the other state.
    static const char* const alignHints[] = {"Icon left", "Icon right", "Icon up", "Icon down"};
    s.alignGroup = new QButtonGroup(page);
    // Checking one align button unchecks the others; none is checked until a value is set.
    s.alignGroup->setExclusive(true);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->setSpacing(1);
    for (int i = 0; i < 4; ++i) {
        s.align[i] = SmallToolButton(IconAlignIcon(i), QString::fromLatin1(alignHints[i]), page);
        s.align[i]->setCheckable(true);
        s.alignGroup->addButton(s.align[i], i);
        bottomRow->addWidget(s.align[i]);
    }
    bottomRow->addStretch(1);
    s.applyToOther = new QPushButton(applyCaption, page);
    s.applyToOther->setToolTip(applyHint);
    bottomRow->addWidget(s.applyToOther);
    grid->addLayout(bottomRow, 3, 0, 1, 2);

    // Column 1 takes the spare width, and the empty row 4 takes the spare height, so the four rows
    // stay at the top.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    return s;
}

} // namespace

// Fills TabSheetText, which must exist first, with two columns: text, placement, size and hint on
// the left, and the state tabs and colour box on the right. It also creates TabSheetNormal and
// TabSheetHot, so it must run before buildStatePages.
void TFormOptions::buildBasicPage()
{
    QWidget* page = TabSheetText;
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(8, 8, 8, 8);
    columns->setSpacing(10);

    // Left: text, placement, size and hint.
    auto* left = new QGridLayout;
    left->setHorizontalSpacing(6);
    left->setVerticalSpacing(5);
    LblText = label(QStringLiteral("Text:"), page);
    MemoText = new TUserMemo(page);
    // No wrapping: a line breaks only where the text holds a line break.
    MemoText->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves focus out of the memo instead of typing a tab character.
    MemoText->setTabChangesFocus(true);
    MemoText->setFixedHeight(50);
    // The memo's own size hint is a large square; the column sets its width.
    MemoText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // With the size hint ignored, this minimum keeps the memo from shrinking below 100 pixels.
    MemoText->setMinimumWidth(100);
    // Top-aligned because the memo is 50 pixels high, and the label would otherwise sit at its
    // middle.
    left->addWidget(LblText, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    left->addWidget(MemoText, 0, 1);

    LblVertical = label(QStringLiteral("Vertical:"), page);
    // Item order is the stored VAlign: 0 Top, 1 Middle, 2 Bottom. The horizontal list stores 0
    // Left, 1 Center, 2 Right.
    CmbVertical = dropDownList({QStringLiteral("Top"), QStringLiteral("Middle"), QStringLiteral("Bottom")}, page);
    left->addWidget(LblVertical, 1, 0);
    left->addWidget(CmbVertical, 1, 1);
    LblHorizontal = label(QStringLiteral("Horizontal:"), page);
    CmbHorizontal = dropDownList({QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")}, page);
    left->addWidget(LblHorizontal, 2, 0);
    left->addWidget(CmbHorizontal, 2, 1);

    LblTextOffset = label(QStringLiteral("Text offset"), page);
    LblOffsetX = label(QStringLiteral("X:"), page);
    LblOffsetY = label(QStringLiteral("Y:"), page);
    auto* offsetRow = new QHBoxLayout;
    offsetRow->setSpacing(4);
    offsetRow->addWidget(LblOffsetX);
    // Text offsets run from -100 to 100 on both axes.
    offsetRow->addWidget(NumberPair(EditOffsetX, UpDownOffsetX, -100, 100, page));
    offsetRow->addStretch(1);
    offsetRow->addWidget(LblOffsetY);
    offsetRow->addWidget(NumberPair(EditOffsetY, UpDownOffsetY, -100, 100, page));
    left->addWidget(LblTextOffset, 3, 0);
    left->addLayout(offsetRow, 3, 1);

    ChkAutosize = new TUserCheckBox(QStringLiteral("Auto size"), page);
    // Spans both columns of row 4, above the width and height pair.
    left->addWidget(ChkAutosize, 4, 0, 1, 2);
    LblWidth = label(QStringLiteral("Width:"), page);
    LblHeight = label(QStringLiteral("Height:"), page);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->setSpacing(4);
    // Sizes run from 1 to 1000. The width label sits in column 0 of row 5, while the height label
    // sits inside the row between the two pairs.
    sizeRow->addWidget(NumberPair(EditWidth, UpDownWidth, 1, 1000, page));
    sizeRow->addStretch(1);
    sizeRow->addWidget(LblHeight);
    sizeRow->addWidget(NumberPair(EditHeight, UpDownHeight, 1, 1000, page));
    left->addWidget(LblWidth, 5, 0);
    left->addLayout(sizeRow, 5, 1);

    LblHint = label(QStringLiteral("Hint:"), page);
    EditHint = new TUserLineEdit(page);
    left->addWidget(LblHint, 6, 0);
    left->addWidget(EditHint, 6, 1);
    // The empty row 7 takes the spare height, so the left rows stay at the top.
    left->setRowStretch(7, 1);
    left->setColumnStretch(1, 1);

    // Right: the two state pages above the colour settings.
    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    // ToolBarHotIconAlign holds the Normal and Mouse over pages as tabs 0 and 1.
    ToolBarHotIconAlign = new QTabWidget(page);
    ToolBarHotIconAlign->setDocumentMode(false);
    // Created without a parent; addTab hands each page to the tab widget, which then owns it.
    TabSheetNormal = new QWidget;
    TabSheetHot = new QWidget;
    ToolBarHotIconAlign->addTab(TabSheetNormal, QStringLiteral("Normal"));
    ToolBarHotIconAlign->addTab(TabSheetHot, QStringLiteral("Mouse over"));
    right->addWidget(ToolBarHotIconAlign);

    grpColors = new QGroupBox(QStringLiteral("Adjust colors"), page);
    auto* colors = new QGridLayout(grpColors);
    colors->setContentsMargins(8, 4, 8, 6);
    colors->setHorizontalSpacing(6);
    colors->setVerticalSpacing(4);
    LblPresetColors = label(QStringLiteral("Preset Colors:"), grpColors);
    QStringList presets;
    // 27 entries, Preset 0 to Preset 26; CmbPresetColorsChange passes the chosen index to
    // PresetIndexToColorMap.
    for (int i = 0; i < 27; ++i)
        presets << QStringLiteral("Preset  %1").arg(i);
    CmbPresetColors = dropDownList(presets, grpColors);
    lblAdjustColor = label(QStringLiteral("Adjust Color:"), grpColors);
    shpAdjustColor = new TColorSwatch(grpColors);
    lblBrightness = label(QStringLiteral("Brightness:"), grpColors);
    lblContrast = label(QStringLiteral("Contrast:"), grpColors);
    colors->addWidget(LblPresetColors, 0, 0);
    colors->addWidget(CmbPresetColors, 0, 1);
    colors->addWidget(lblAdjustColor, 0, 3);
    colors->addWidget(shpAdjustColor, 0, 4, Qt::AlignLeft);
    colors->addWidget(lblBrightness, 1, 0);
    // Brightness and contrast both run from -99 to 100.
    colors->addWidget(NumberPair(edtBrightness, udBrightness, -99, 100, grpColors), 1, 1, Qt::AlignLeft);
    colors->addWidget(lblContrast, 1, 3);
    colors->addWidget(NumberPair(edtContrast, udContrast, -99, 100, grpColors), 1, 4, Qt::AlignLeft);
    // Column 2 is an empty gap of at least 10 pixels that takes the spare width, parting the left
    // pairs from the right ones.
    colors->setColumnMinimumWidth(2, 10);
    colors->setColumnStretch(2, 1);
    right->addWidget(grpColors);

    // Hidden carriers of template colour settings.
    ChkInvert = new TUserCheckBox(QStringLiteral("Invert color"), grpColors);
    LblRed = label(QStringLiteral("Red"), grpColors);
    LblGreen = label(QStringLiteral("Green"), grpColors);
    LblBlue = label(QStringLiteral("Blue"), grpColors);
    const QStringList channels{QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};
    CmbRed = dropDownList(channels, grpColors);
    CmbGreen = dropDownList(channels, grpColors);
    CmbBlue = dropDownList(channels, grpColors);
    chkAdjustColor = new TUserCheckBox(QStringLiteral("Adjust Color"), grpColors);
    // These widgets are parented to the group box but placed in no layout, so the handlers can
    // still set and read their values. Hiding them keeps them from drawing at the group box's
    // top-left corner.
    for (QWidget* hidden : std::initializer_list<QWidget*>{ChkInvert, LblRed, LblGreen, LblBlue, CmbRed, CmbGreen,
                                                           CmbBlue, chkAdjustColor})
        hidden->hide();

    // The left column keeps its own width; the right one takes all the spare width.
    columns->addLayout(left, 0);
    columns->addLayout(right, 1);
}

// Needs TabSheetNormal and TabSheetHot from buildBasicPage. Each page is built by the same
// function, and its pointers are copied into the named members.
void TFormOptions::buildStatePages()
{
    const StatePage n = buildStatePage(TabSheetNormal, QStringLiteral("Font:"),
                                       QStringLiteral("Apply options to mouse over state"),
                                       QStringLiteral("Apply options of normal state to mouse over state"));
    LblNormalFont = n.lblFont;
    CmbNormalFont = n.cmbFont;
    EditNormalFontSize = n.editSize;
    UpDownNormalSize = n.upDownSize;
    ActionFontStyleBoldNormal = n.bold;
    ActionFontStyleItalicNormal = n.italic;
    ActionFontStyleUnderlineNormal = n.underline;
    TbnNormalFontStyle1 = n.style[0];
    TbnNormalFontStyle2 = n.style[1];
    TbnNormalFontStyle3 = n.style[2];
    ShapeNormalFontColor = n.fontColor;
    LblNormalFontColor = n.lblFontColor;
    ChkNormalFontShadow = n.chkShadow;
    ShapeNormalFontShadowColor = n.shadowColor;
    LblNormalFontShadowColor = n.lblShadowColor;
    LblShadowNormalPos = n.lblDepth;
    EditShadowPosNormal = n.editDepth;
    UpDownShadowPosNormal = n.upDownDepth;
    LblNormalIcon = n.lblIcon;
    EditIconNormal = n.editIcon;
    GroupNormalIconAlign = n.alignGroup;
    TbnNormalIconAlign1 = n.align[0];
    TbnNormalIconAlign2 = n.align[1];
    TbnNormalIconAlign3 = n.align[2];
    TbnNormalIconAlign4 = n.align[3];
    BtnBrowseNormalIcon = n.browse;
    BtnDeleteNormalIcon = n.remove;
    // The normal page's copy button is BtnApplyToHot; the hot page's copy button below is
    // BtnApplyToNormal.
    BtnApplyToHot = n.applyToOther;

    const StatePage h = buildStatePage(TabSheetHot, QStringLiteral("Font"),
                                       QStringLiteral("Apply options to normal state"),
                                       QStringLiteral("Apply options of mouse over state to normal state"));
    LblHotFont = h.lblFont;
    CmbHotFont = h.cmbFont;
    EditHotFontSize = h.editSize;
    UpDownHotFontSize = h.upDownSize;
    ActionFontStyleBoldHot = h.bold;
    ActionFontStyleItalicHot = h.italic;
    ActionFontStyleUnderlineHot = h.underline;
    TbnHotFontStyle1 = h.style[0];
    TbnHotFontStyle2 = h.style[1];
    TbnHotFontStyle3 = h.style[2];
    ShapeHotFontColor = h.fontColor;
    LblHotFontColor = h.lblFontColor;
    ChkHotFontShadow = h.chkShadow;
    ShapeHotFontShadowColor = h.shadowColor;
    LblHotFontShadowColor = h.lblShadowColor;
    LblShadowHotPos = h.lblDepth;
    EditShadowPosHot = h.editDepth;
    UpDownShadowPosHot = h.upDownDepth;
    LblHotIcon = h.lblIcon;
    EditIconHot = h.editIcon;
    GroupHotIconAlign = h.alignGroup;
    TbnHotIconAlign1 = h.align[0];
    TbnHotIconAlign2 = h.align[1];
    TbnHotIconAlign3 = h.align[2];
    TbnHotIconAlign4 = h.align[3];
    BtnBrowseHotIcon = h.browse;
    BtnDeleteHotIcon = h.remove;
    BtnApplyToNormal = h.applyToOther;
}

// Fills TabSheetLink, which must exist first: a Link to box with the address and submenu rows, a
// line, then when the menu opens on the left and where it opens on the right.
void TFormOptions::buildLinkPage()
{
    auto* pageLayout = new QVBoxLayout(TabSheetLink);
    pageLayout->setContentsMargins(8, 6, 8, 8);
    GbxLink = new QGroupBox(QStringLiteral("Link to:"), TabSheetLink);
    pageLayout->addWidget(GbxLink);
    QWidget* box = GbxLink;
    auto* outer = new QVBoxLayout(box);
    outer->setContentsMargins(10, 6, 10, 8);
    outer->setSpacing(5);

    auto* top = new QGridLayout;
    top->setHorizontalSpacing(6);
    top->setVerticalSpacing(5);
    ChkAddress = new TUserCheckBox(QStringLiteral("Link to address:"), box);
    EditLinkAddress = new TUserLineEdit(box);
    BtnAddressHelp = SmallToolButton(HelpIcon(), QStringLiteral("Help on link addresses"), box);
    LblAddressTarget = label(QStringLiteral("Target:"), box);
    CmbLinkTarget = new QComboBox(box);
    // Editable so any target can be typed; NoInsert keeps typed text out of the list, which holds
    // the four standard HTML target names.
    CmbLinkTarget->setEditable(true);
    CmbLinkTarget->setInsertPolicy(QComboBox::NoInsert);
    CmbLinkTarget->addItems({QStringLiteral("_blank"), QStringLiteral("_self"), QStringLiteral("_top"),
                             QStringLiteral("_parent")});
    CmbLinkTarget->setMinimumWidth(110);
    auto* addressRow = new QHBoxLayout;
    addressRow->setSpacing(6);
    addressRow->addWidget(EditLinkAddress, 1);
    addressRow->addWidget(LblAddressTarget);
    addressRow->addWidget(CmbLinkTarget);
    addressRow->addWidget(BtnAddressHelp);
    top->addWidget(ChkAddress, 0, 0);
    top->addLayout(addressRow, 0, 1);

    ChkMenu = new TUserCheckBox(QStringLiteral("Popup submenu:"), box);
    CmbMenu = new QComboBox(box);
    // The combo's width is based on 12 characters rather than on its longest item.
    CmbMenu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CmbMenu->setMinimumContentsLength(12);
    BtnMenuManager = new QPushButton(QStringLiteral("Popup menu manager"), box);
    auto* menuRow = new QHBoxLayout;
    menuRow->setSpacing(6);
    menuRow->addWidget(CmbMenu, 1);
    menuRow->addWidget(BtnMenuManager);
    top->addWidget(ChkMenu, 1, 0);
    top->addLayout(menuRow, 1, 1);
    top->setColumnStretch(1, 1);
    outer->addLayout(top);
    outer->addWidget(separator(box));

    // When (left) and where (right) the menu opens.
    auto* lower = new QHBoxLayout;
    lower->setSpacing(16);
    auto* when = new QGridLayout;
    when->setHorizontalSpacing(6);
    when->setVerticalSpacing(4);
    LblWhenMenu = label(QStringLiteral("When to display menu:"), box);
    RdoMouseOver = new TUserRadioButton(QStringLiteral("On mouse over"), box);
    RdoMouseDown = new TUserRadioButton(QStringLiteral("On mouse click"), box);
    LblMenuPosX = label(QStringLiteral("X offset:"), box);
    LblMenuPosY = label(QStringLiteral("Y offset:"), box);
    when->addWidget(LblWhenMenu, 0, 0, 1, 2);
    when->addWidget(RdoMouseOver, 1, 0, 1, 2);
    when->addWidget(RdoMouseDown, 2, 0, 1, 2);
    // Row 3 is empty; its minimum height of 4 puts a gap between the radio buttons and the
    // offsets.
    when->setRowMinimumHeight(3, 4);
    when->addWidget(LblMenuPosX, 4, 0);
    // Menu offsets run from -100 to 100.
    when->addWidget(NumberPair(EditMenuPosX, UpDownMenuPosX, -100, 100, box), 4, 1, Qt::AlignLeft);
    when->addWidget(LblMenuPosY, 5, 0);
    when->addWidget(NumberPair(EditMenuPosY, UpDownMenuPosY, -100, 100, box), 5, 1, Qt::AlignLeft);
    when->setRowStretch(6, 1);
    lower->addLayout(when);

    auto* where = new QVBoxLayout;
    where->setSpacing(4);
    LblWhereMenu = label(QStringLiteral("Where to display menu:"), box);
    PageWhereMenu = new QTabWidget(box);
    TabMenuHor = new QWidget;
    TabMenuVer = new QWidget;
    PageWhereMenu->addTab(TabMenuHor, QStringLiteral("Horizontal"));
    PageWhereMenu->addTab(TabMenuVer, QStringLiteral("Vertical"));
    // Builds one placement tab and hands its labels and combos back through the reference
    // parameters, so the two calls fill the horizontal and vertical members.
    const auto placementPage = [](QWidget* tab, QLabel*& lblDirection, QComboBox*& direction,
                                  const QStringList& directions, QLabel*& lblPosition, QComboBox*& position,
                                  const QStringList& positions) {
        auto* grid = new QGridLayout(tab);
        grid->setContentsMargins(8, 8, 8, 8);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(5);
        lblDirection = new QLabel(QStringLiteral("Popup direction:"), tab);
        direction = dropDownList(directions, tab);
        lblPosition = new QLabel(QStringLiteral("Position relative to button:"), tab);
        position = dropDownList(positions, tab);
        grid->addWidget(lblDirection, 0, 0);
        grid->addWidget(direction, 0, 1);
        grid->addWidget(lblPosition, 1, 0);
        grid->addWidget(position, 1, 1);
        grid->setColumnStretch(1, 1);
        grid->setRowStretch(2, 1);
    };
    // Horizontal tab, by item index: direction 0 Down, 1 Up; position 0 Left, 1 Center, 2 Right.
    placementPage(TabMenuHor, LblMenuHorDirection, CmbMenuHorDirection, {QStringLiteral("Down"), QStringLiteral("Up")},
                  LblMenuHorLeft, CmbMenuHorLeft,
                  {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
    // Vertical tab, by item index: direction 0 Right, 1 Left; position 0 Top, 1 Middle, 2 Bottom.
    placementPage(TabMenuVer, LblMenuVerDirection, CmbMenuVerDirection, {QStringLiteral("Right"), QStringLiteral("Left")},
                  LblMenuVerLeft, CmbMenuVerLeft,
                  {QStringLiteral("Top"), QStringLiteral("Middle"), QStringLiteral("Bottom")});
    where->addWidget(LblWhereMenu);
    where->addWidget(PageWhereMenu, 1);
    lower->addLayout(where, 1);
    // Stretch 1 lets the lower part take the box's spare height.
    outer->addLayout(lower, 1);
}
