/*
 * Runs the template editor dialog. It holds the template being built in FDraft, which comes from a
 * library template, a loaded strip or nothing at all. It reads every setting back from its
 * controls through Look, and draws the three state boxes and the centred preview from the draft
 * and that look. Each change handler returns at once while FLoading is set, so code that fills
 * controls sets FLoading first and then redraws once. Ok checks the name, the theme and any
 * replacement before accepting. The caller then takes MakeTemplate and ThemeName, and
 * EditedTemplate names the library record being edited, or null for a new one.
 */
#include "templates/ui/form_edit_template.h"

#include "platform/web_addresses.h"
#include "platform/qt_color.h"
#include "platform/ui/color_swatch.h"
#include "platform/ui/centred_dialog.h"
#include "platform/ui/desktop_services.h"
#include "platform/ui/up_down.h"
#include "platform/ui/form_controls.h"
#include "project/ui/form_main.h"
#include "templates/template_editor_rules.h"
#include "templates/ui/form_open_image.h"
#include "templates/ui/my_image.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QVBoxLayout>

TFormEditTemplate* FormEditTemplate = nullptr;

namespace {

// Every state box draws its picture at this size, which is also the fixed size of its image
// control.
constexpr QSize kStateBoxImageSize(100, 28);
constexpr QSize kDefaultPreviewSize(90, 24);
constexpr int kDefaultEdge = 10;
// This is the number of entries offered in the preset list. Its indexes are translated by
// PresetIndexToColorMap and ColorMapToPresetIndex.
constexpr int kPresetCount = 27;

// Builds a box holding one fixed-size state image, centred, and hands the image back through the
// reference.
QGroupBox* stateBox(TMyImage*& image, QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    image = new TMyImage(box);
    image->setFixedSize(kStateBoxImageSize);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->addWidget(image, 0, Qt::AlignCenter);
    return box;
}

// Builds one state's edge box: a horizontal and a vertical number pair, each limited to 0..100.
// NumberPair hands back the edit and its up-down through the references.
QGroupBox* edgeBox(QLabel*& lblHor, QLineEdit*& editHor, TUpDown*& upDownHor, QLabel*& lblVer,
                   QLineEdit*& editVer, TUpDown*& upDownVer, QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    lblHor = new QLabel(box);
    lblVer = new QLabel(box);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(8, 6, 8, 8);
    grid->setVerticalSpacing(4);
    grid->addWidget(lblHor, 0, 0);
    grid->addWidget(NumberPair(editHor, upDownHor, 0, 100, box), 0, 1);
    grid->addWidget(lblVer, 1, 0);
    grid->addWidget(NumberPair(editVer, upDownVer, 0, 100, box), 1, 1);
    // The empty third column takes any extra width, so the numbers keep their natural size on the
    // left.
    grid->setColumnStretch(2, 1);
    return box;
}

QComboBox* dropDownList(QWidget* parent)
{
    return new QComboBox(parent);
}

} // namespace

TFormEditTemplate::TFormEditTemplate(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormEditTemplate"));
    setModal(true);
    KeepCentred(this, DialogCentre::ParentWindow);
    // Controls must exist before handlers are connected. FormCreate runs last, under FLoading, so
    // the values it sets start no redraws.
    createControls();
    connectHandlers();
    FormCreate();
}

void TFormEditTemplate::createControls()
{
    // Top: name and theme.
    LblTemplateName = new QLabel(this);
    EditTemplateName = new QLineEdit(this);
    LblTemplateName->setBuddy(EditTemplateName);
    LblTheme = new QLabel(this);
    CmbTheme = dropDownList(this);
    CmbTheme->setMinimumWidth(150);
    LblTheme->setBuddy(CmbTheme);
    auto* top = new QHBoxLayout;
    top->addWidget(LblTemplateName);
    top->addWidget(EditTemplateName, 1);
    top->addSpacing(12);
    top->addWidget(LblTheme);
    top->addWidget(CmbTheme);

    // Left column: the three states, then the colour settings.
    GbxState1 = stateBox(ImageState1, this);
    GbxState2 = stateBox(ImageState2, this);
    GbxState3 = stateBox(ImageState3, this);

    grpAdjustColor = new QGroupBox(this);
    chkAdjustColor = new QCheckBox(grpAdjustColor);
    // The box is hidden, but its state still goes into Look as AdjustColor, set by setDefaultLook
    // and LoadTemplate.
    chkAdjustColor->setVisible(false);
    lblAdjustColor = new QLabel(grpAdjustColor);
    shpAdjustColor = new TColorSwatch(grpAdjustColor);
    lblBrightness = new QLabel(grpAdjustColor);
    lblContrast = new QLabel(grpAdjustColor);
    auto* adjust = new QGridLayout(grpAdjustColor);
    adjust->setContentsMargins(8, 6, 8, 8);
    adjust->setVerticalSpacing(4);
    adjust->addWidget(lblAdjustColor, 0, 0);
    adjust->addWidget(shpAdjustColor, 0, 1, Qt::AlignLeft);
    adjust->addWidget(lblBrightness, 1, 0);
    // The whole range the colour transform honours, so a library template
    // keeps its settings through an edit whatever it was made with.
    adjust->addWidget(NumberPair(edtBrightness, udBrightness, -100, 100, grpAdjustColor), 1, 1);
    adjust->addWidget(lblContrast, 2, 0);
    adjust->addWidget(NumberPair(edtContrast, udContrast, -100, 100, grpAdjustColor), 2, 1);
    adjust->setColumnStretch(2, 1);

    GbxColor = new QGroupBox(this);
    LblPresetColors = new QLabel(GbxColor);
    CmbPresetColors = dropDownList(GbxColor);
    ChkInvert = new QCheckBox(GbxColor);
    ShapeTransparent = new TColorSwatch(GbxColor);
    LblTransparent = new QLabel(GbxColor);
    LblRed = new QLabel(GbxColor);
    LblGreen = new QLabel(GbxColor);
    LblBlue = new QLabel(GbxColor);
    CmbRed = dropDownList(GbxColor);
    CmbGreen = dropDownList(GbxColor);
    CmbBlue = dropDownList(GbxColor);
    // The channel lists are hidden but still carry the channel map that Look reads. The user
    // changes them only through the preset list.
    for (QWidget* hidden : std::initializer_list<QWidget*>{LblRed, LblGreen, LblBlue, CmbRed, CmbGreen, CmbBlue})
        hidden->setVisible(false);
    auto* preset = new QHBoxLayout;
    preset->addWidget(LblPresetColors);
    preset->addWidget(CmbPresetColors, 1);
    auto* transparent = new QHBoxLayout;
    transparent->setSpacing(6);
    transparent->addWidget(ShapeTransparent);
    transparent->addWidget(LblTransparent, 1);
    auto* color = new QVBoxLayout(GbxColor);
    color->setContentsMargins(8, 6, 8, 8);
    color->setSpacing(6);
    color->addLayout(preset);
    color->addWidget(ChkInvert);
    color->addLayout(transparent);

    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(GbxState1);
    left->addWidget(GbxState2);
    left->addWidget(GbxState3);
    left->addWidget(grpAdjustColor);
    left->addWidget(GbxColor);
    left->addStretch(1);

    // Middle: the live preview and the edges.
    GbxPreview = new QGroupBox(this);
    LblWidth = new QLabel(GbxPreview);
    LblHeight = new QLabel(GbxPreview);
    PanelPreview = new QFrame(GbxPreview);
    PanelPreview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The panel has a fixed size; drawPreview centres the preview in it by halving both sizes.
    PanelPreview->setFixedSize(333, 233);
    // The template's transparent edges are blended toward the button face
    // colour: the panel behind the preview is that colour.
    QPalette face = PanelPreview->palette();
    face.setColor(QPalette::Window, ToQColor(clBtnFace));
    PanelPreview->setPalette(face);
    PanelPreview->setAutoFillBackground(true);
    ImagePreview = new TMyImage(PanelPreview);
    auto* size = new QHBoxLayout;
    size->addWidget(LblWidth);
    // The preview width and height each range from 0 to 1000.
    size->addWidget(NumberPair(EditWidth, UpDownWidth, 0, 1000, GbxPreview));
    size->addSpacing(16);
    size->addWidget(LblHeight);
    size->addWidget(NumberPair(EditHeight, UpDownHeight, 0, 1000, GbxPreview));
    size->addStretch(1);
    auto* preview = new QVBoxLayout(GbxPreview);
    preview->setContentsMargins(8, 6, 8, 8);
    preview->addLayout(size);
    preview->addWidget(PanelPreview, 0, Qt::AlignCenter);

    GbxEdge1 = edgeBox(LblHor1, EditHor1, UpDownHor1, LblVer1, EditVer1, UpDownVer1, this);
    GbxEdge2 = edgeBox(LblHor2, EditHor2, UpDownHor2, LblVer2, EditVer2, UpDownVer2, this);
    GbxEdge3 = edgeBox(LblHor3, EditHor3, UpDownHor3, LblVer3, EditVer3, UpDownVer3, this);
    auto* edges = new QHBoxLayout;
    edges->setSpacing(6);
    edges->addWidget(GbxEdge1);
    edges->addWidget(GbxEdge2);
    edges->addWidget(GbxEdge3);

    auto* middle = new QVBoxLayout;
    middle->setSpacing(4);
    middle->addWidget(GbxPreview);
    middle->addLayout(edges);
    middle->addStretch(1);

    auto* body = new QHBoxLayout;
    body->setSpacing(8);
    body->addLayout(left);
    body->addLayout(middle, 1);

    auto* main = new QVBoxLayout;
    main->setSpacing(8);
    main->addLayout(top);
    main->addLayout(body, 1);

    // Right column: the commands.
    BtnLoadBitmap = new QPushButton(this);
    BtnOk = new QPushButton(this);
    BtnOk->setDefault(true);
    BtnCancel = new QPushButton(this);
    BtnHelp = new QPushButton(this);
    auto* commands = new QVBoxLayout;
    commands->setSpacing(6);
    commands->addWidget(BtnLoadBitmap);
    commands->addSpacing(10);
    commands->addWidget(BtnOk);
    commands->addWidget(BtnCancel);
    commands->addStretch(1);
    commands->addWidget(BtnHelp);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(12);
    layout->addLayout(main, 1);
    layout->addLayout(commands);
    // The dialog is pinned to its layout's size hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormEditTemplate::connectHandlers()
{
    connect(BtnLoadBitmap, &QPushButton::clicked, this, &TFormEditTemplate::BtnLoadBitmapClick);
    // Width and height share one handler, which redraws only the preview, in state 1.
    connect(EditWidth, &QLineEdit::textChanged, this, &TFormEditTemplate::EditWidthChange);
    connect(EditHeight, &QLineEdit::textChanged, this, &TFormEditTemplate::EditWidthChange);
    connect(EditHor1, &QLineEdit::textChanged, this, &TFormEditTemplate::EditHor1Change);
    connect(EditVer1, &QLineEdit::textChanged, this, &TFormEditTemplate::EditVer1Change);
    // The edges of states 2 and 3 redraw every picture. The edges of state 1 go through
    // followFirstEdge instead, which also copies them.
    for (QLineEdit* edit : {EditHor2, EditVer2, EditHor3, EditVer3})
        connect(edit, &QLineEdit::textChanged, this, &TFormEditTemplate::EditHor2Change);
    for (QComboBox* list : {CmbRed, CmbGreen, CmbBlue})
        connect(list, &QComboBox::currentIndexChanged, this, &TFormEditTemplate::CmbRedChange);
    // clicked fires only on user clicks, not on setChecked, so loading the box never starts a
    // redraw.
    connect(ChkInvert, &QCheckBox::clicked, this, &TFormEditTemplate::CmbRedChange);
    connect(CmbPresetColors, &QComboBox::currentIndexChanged, this, &TFormEditTemplate::CmbPresetColorsChange);
    connect(edtBrightness, &QLineEdit::textChanged, this, &TFormEditTemplate::edtBrightnessChange);
    connect(edtContrast, &QLineEdit::textChanged, this, &TFormEditTemplate::edtBrightnessChange);
    // Colours are picked when the mouse is released over a swatch.
    connect(ShapeTransparent, &TColorSwatch::mouseReleased, this, &TFormEditTemplate::ShapeTransparentMouseUp);
    connect(shpAdjustColor, &TColorSwatch::mouseReleased, this, &TFormEditTemplate::shpAdjustColorMouseUp);
    connect(ImagePreview, &TMyImage::MouseEnter, this, &TFormEditTemplate::ImagePreviewMouseEnter);
    connect(ImagePreview, &TMyImage::MouseLeave, this, &TFormEditTemplate::ImagePreviewMouseLeave);
    connect(ImagePreview, &TMyImage::MouseDown, this, &TFormEditTemplate::ImagePreviewMouseDown);
    connect(ImagePreview, &TMyImage::MouseUp, this, &TFormEditTemplate::ImagePreviewMouseUp);
    connect(BtnHelp, &QPushButton::clicked, this, &TFormEditTemplate::BtnHelpClick);
    connect(BtnOk, &QPushButton::clicked, this, &TFormEditTemplate::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormEditTemplate::FormCreate()
{
    // The rollback restores FLoading when the function returns, whatever path it takes.
    const QScopedValueRollback loading(FLoading, true);
    setWindowTitle(QStringLiteral("Edit template"));
    LblTemplateName->setText(QStringLiteral("Template name:"));
    LblTheme->setText(QStringLiteral("Theme:"));
    GbxState1->setTitle(QStringLiteral("State 1"));
    GbxState2->setTitle(QStringLiteral("State 2"));
    GbxState3->setTitle(QStringLiteral("State 3"));
    GbxColor->setTitle(QStringLiteral("Color exchange"));
    LblRed->setText(QStringLiteral("Red:"));
    LblGreen->setText(QStringLiteral("Green:"));
    LblBlue->setText(QStringLiteral("Blue:"));
    ChkInvert->setText(QStringLiteral("Invert color"));
    const QStringList channels = {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};
    for (QComboBox* list : {CmbRed, CmbGreen, CmbBlue})
        list->addItems(channels);
    LblTransparent->setText(QStringLiteral("Transparent color"));
    LblPresetColors->setText(QStringLiteral("Preset Colors:"));
    for (int i = 0; i < kPresetCount; ++i)
        CmbPresetColors->addItem(QStringLiteral("Preset  ") + QString::number(i));
    GbxPreview->setTitle(QStringLiteral("Preview"));
    LblWidth->setText(QStringLiteral("Width"));
    LblHeight->setText(QStringLiteral("Height"));
    GbxEdge1->setTitle(QStringLiteral("State 1 image edge"));
    GbxEdge2->setTitle(QStringLiteral("State 2 image edge"));
    GbxEdge3->setTitle(QStringLiteral("State 3 image edge"));
    for (QLabel* hor : {LblHor1, LblHor2, LblHor3})
        hor->setText(QStringLiteral("Horizontal:"));
    for (QLabel* ver : {LblVer1, LblVer2, LblVer3})
        ver->setText(QStringLiteral("Vertical:"));
    BtnLoadBitmap->setText(QStringLiteral("Load bitmap"));
    BtnHelp->setText(QStringLiteral("Help"));
    BtnOk->setText(QStringLiteral("Ok"));
    BtnCancel->setText(QStringLiteral("Cancel"));
    chkAdjustColor->setText(QStringLiteral("Adjust Color"));
    grpAdjustColor->setTitle(QStringLiteral("Adjust Color"));
    lblAdjustColor->setText(QStringLiteral("Color"));
    lblBrightness->setText(QStringLiteral("Brightness:"));
    lblContrast->setText(QStringLiteral("Contrast:"));

    // setDefaultLook puts the edges at 10, and the loop then sets them to 2. A freshly built form
    // therefore shows 2, until ResetForNewTemplate applies 10 again.
    setDefaultLook();
    for (int k = 1; k <= 3; ++k) {
        horEdge(k)->setPosition(2);
        verEdge(k)->setPosition(2);
    }
    // The draft starts empty, with no state images yet.
    FDraft = TemplateDraft();
}

TMyImage* TFormEditTemplate::stateImage(int k) const
{
    // Any k other than 1 or 2 gives state 3. The same holds for horEdge and verEdge.
    return k == 1 ? ImageState1 : k == 2 ? ImageState2 : ImageState3;
}

TUpDown* TFormEditTemplate::horEdge(int k) const
{
    return k == 1 ? UpDownHor1 : k == 2 ? UpDownHor2 : UpDownHor3;
}

TUpDown* TFormEditTemplate::verEdge(int k) const
{
    return k == 1 ? UpDownVer1 : k == 2 ? UpDownVer2 : UpDownVer3;
}

QSize TFormEditTemplate::previewSize() const
{
    // The size is read from the up-downs' positions, not from the edits' text.
    return {UpDownWidth->position(), UpDownHeight->position()};
}

void TFormEditTemplate::setDefaultLook()
{
    // Every setter below would fire a change handler, and FLoading makes each of them return at
    // once.
    const QScopedValueRollback loading(FLoading, true);
    CmbRed->setCurrentIndex(0);
    CmbGreen->setCurrentIndex(1);
    CmbBlue->setCurrentIndex(2);
    // The preset list is set to whichever preset matches the channel lists just set: red, green,
    // blue in order.
    CmbPresetColors->setCurrentIndex(ColorMapToPresetIndex(0, 1, 2));
    ChkInvert->setChecked(false);
    chkAdjustColor->setChecked(false);
    shpAdjustColor->setBrushColor(clWhite);
    udBrightness->setPosition(0);
    udContrast->setPosition(0);
    ShapeTransparent->setBrushColor(clWhite);
    UpDownWidth->setPosition(kDefaultPreviewSize.width());
    UpDownHeight->setPosition(kDefaultPreviewSize.height());
    for (int k = 1; k <= 3; ++k) {
        horEdge(k)->setPosition(kDefaultEdge);
        verEdge(k)->setPosition(kDefaultEdge);
    }
}

void TFormEditTemplate::ResetForNewTemplate()
{
    EditedTemplate = nullptr;
    // Ok stays disabled until a bitmap is loaded, since an empty draft makes no template.
    BtnOk->setEnabled(false);
    FDraft = TemplateDraft();
    setDefaultLook();
    // Redraws from the empty draft once the defaults are in place.
    UpdatePreviews();
    setWindowTitle(QStringLiteral("New template"));
    EditTemplateName->clear();
}

void TFormEditTemplate::LoadTemplate(const TTemplateConfig& tpl)
{
    {
        // The controls are filled under FLoading so none of the many setters triggers a redraw.
        // One UpdatePreviews call follows the block.
        const QScopedValueRollback loading(FLoading, true);
        EditTemplateName->setText(tpl.Name);
        FDraft = DraftFromTemplate(tpl);
        const TemplateLook look = LookOfTemplate(tpl);
        for (int k = 1; k <= 3; ++k) {
            horEdge(k)->setPosition(look.HorEdge[std::size_t(k - 1)]);
            verEdge(k)->setPosition(look.VerEdge[std::size_t(k - 1)]);
        }
        CmbRed->setCurrentIndex(look.Colors.RedSource);
        CmbGreen->setCurrentIndex(look.Colors.GreenSource);
        CmbBlue->setCurrentIndex(look.Colors.BlueSource);
        CmbPresetColors->setCurrentIndex(
            ColorMapToPresetIndex(look.Colors.RedSource, look.Colors.GreenSource, look.Colors.BlueSource));
        ShapeTransparent->setBrushColor(look.TransparentColor);
        ChkInvert->setChecked(look.Colors.Invert != 0);
        chkAdjustColor->setChecked(look.Colors.AdjustColor != 0);
        shpAdjustColor->setBrushColor(look.Colors.Tint);
        udBrightness->setPosition(look.Colors.Brightness);
        udContrast->setPosition(look.Colors.Contrast);
        // The preview size is reset to the default rather than taken from the template.
        UpDownWidth->setPosition(kDefaultPreviewSize.width());
        UpDownHeight->setPosition(kDefaultPreviewSize.height());
    }
    UpdatePreviews();
    // EditedTemplate is set after the redraw. Ok's replace check uses it to tell the edited record
    // apart from another template of the same name.
    EditedTemplate = &tpl;
    BtnOk->setEnabled(true);
    setWindowTitle(QStringLiteral("Edit template"));
}

void TFormEditTemplate::FillThemeList(TThemeListNode* selected)
{
    // A null or unlisted theme selects the first item. With no themes the list stays empty and
    // ThemeName is empty, which Ok refuses.
    const QScopedValueRollback loading(FLoading, true);
    CmbTheme->clear();
    for (TThemeListNode* node = FormMain->ThemeList.head(); node; node = node->Next)
        CmbTheme->addItem(node->Name, QVariant::fromValue(static_cast<void*>(node)));
    const int index = CmbTheme->findData(QVariant::fromValue(static_cast<void*>(selected)));
    // findData gives -1 for a node it does not hold, which falls back to row 0.
    CmbTheme->setCurrentIndex(index >= 0 ? index : 0);
}

QString TFormEditTemplate::TemplateName() const
{
    return EditTemplateName->text().trimmed();
}

QString TFormEditTemplate::ThemeName() const
{
    return CmbTheme->currentText().trimmed();
}

TemplateLook TFormEditTemplate::Look() const
{
    TemplateLook look;
    for (int k = 1; k <= 3; ++k) {
        look.HorEdge[std::size_t(k - 1)] = horEdge(k)->position();
        look.VerEdge[std::size_t(k - 1)] = verEdge(k)->position();
    }
    // A checked box is stored as -1 and an unchecked one as 0. LoadTemplate reads any nonzero
    // value as checked.
    look.Colors.Invert = ChkInvert->isChecked() ? -1 : 0;
    look.Colors.RedSource = CmbRed->currentIndex();
    look.Colors.GreenSource = CmbGreen->currentIndex();
    look.Colors.BlueSource = CmbBlue->currentIndex();
    look.Colors.AdjustColor = chkAdjustColor->isChecked() ? -1 : 0;
    look.Colors.Tint = shpAdjustColor->brushColor();
    look.Colors.Brightness = udBrightness->position();
    look.Colors.Contrast = udContrast->position();
    look.TransparentColor = ShapeTransparent->brushColor();
    return look;
}

std::unique_ptr<TTemplateConfig> TFormEditTemplate::MakeTemplate() const
{
    // The template is built from the draft, the current control settings and the trimmed name. The
    // theme is read separately, through ThemeName.
    return MakeTemplateFromDraft(FDraft, Look(), TemplateName());
}

void TFormEditTemplate::UpdatePreviews()
{
    const TemplateLook look = Look();
    // Each state box is drawn at its own fixed size, whatever the preview size is.
    for (int k = 1; k <= 3; ++k)
        stateImage(k)->setPicture(DrawDraftState(FDraft, look, k, kStateBoxImageSize));
    // The preview starts blank with FPreviewState at 0, and shows state 1 only when the draft has
    // that state.
    ImagePreview->clearPicture();
    FPreviewState = 0;
    if (FDraft.hasState(1))
        drawPreview(1);
}

void TFormEditTemplate::drawPreview(int k)
{
    const QSize size = previewSize();
    // The preview is centred by halving. For the 333 x 233 panel and a 90 x 24 preview, it sits at
    // 166 - 45 = 121 and 116 - 12 = 104.
    ImagePreview->setGeometry(PanelPreview->width() / 2 - size.width() / 2,
                              PanelPreview->height() / 2 - size.height() / 2, size.width(), size.height());
    ImagePreview->setPicture(DrawDraftState(FDraft, Look(), k, size));
    // A null drawing, for a missing state or an empty size, counts as no state shown.
    FPreviewState = ImagePreview->picture().isNull() ? 0 : k;
}

void TFormEditTemplate::BtnLoadBitmapClick()
{
    // The open dialog starts afresh each time it is used.
    FormOpenImage->Reset();
    if (FormOpenImage->exec() != QDialog::Accepted)
        return;
    const StripChoice choice = FormOpenImage->Choice();
    Result<StripCut> cut = CutStrip(FormOpenImage->Strip(), choice);
    if (!cut) {
        // Nothing is reset before the strip is known to be good.
        Desktop().showError(this, cut.message());
        return;
    }
    // The defaults replace the old settings only after the cut has succeeded. The draft's own
    // transparent colour then goes into the swatch.
    setDefaultLook();
    FDraft = DraftFromStrip(std::move(*cut), choice);
    ShapeTransparent->setBrushColor(FDraft.BaseTransparentColor);
    UpdatePreviews();
    // A loaded strip is enough to make a template, so Ok becomes available.
    BtnOk->setEnabled(true);
}

void TFormEditTemplate::EditWidthChange()
{
    // No redraw happens while loading, or before state 1 has an adjusted image.
    if (FLoading || FDraft.StateAdjusted[0].isEmpty())
        return;
    drawPreview(1);
}

void TFormEditTemplate::EditHor1Change()
{
    // Changing state 1's horizontal edge copies it to states 2 and 3; EditVer1Change does the same
    // for the vertical edges.
    followFirstEdge(UpDownHor1, UpDownHor2, UpDownHor3);
}

void TFormEditTemplate::EditVer1Change()
{
    followFirstEdge(UpDownVer1, UpDownVer2, UpDownVer3);
}

void TFormEditTemplate::followFirstEdge(const TUpDown* first, TUpDown* second, TUpDown* third)
{
    // While loading, the edges keep their own values, so a loaded template's states can differ.
    if (FLoading)
        return;
    {
        // One redraw for the three edges, not one for each.
        const QSignalBlocker block2(second->associate());
        const QSignalBlocker block3(third->associate());
        second->setPosition(first->position());
        third->setPosition(first->position());
    }
    UpdatePreviews();
}

void TFormEditTemplate::EditHor2Change()
{
    if (!FLoading)
        UpdatePreviews();
}

void TFormEditTemplate::CmbRedChange()
{
    if (!FLoading)
        recomputeColors();
}

void TFormEditTemplate::CmbPresetColorsChange()
{
    if (FLoading)
        return;
    const std::array<int, 3> map = PresetIndexToColorMap(CmbPresetColors->currentIndex());
    {
        // The channel lists are set under FLoading so CmbRedChange does not recompute three times.
        // One recompute follows the block.
        const QScopedValueRollback loading(FLoading, true);
        CmbRed->setCurrentIndex(map[0]);
        CmbGreen->setCurrentIndex(map[1]);
        CmbBlue->setCurrentIndex(map[2]);
    }
    recomputeColors();
}

void TFormEditTemplate::edtBrightnessChange()
{
    if (!FLoading)
        recomputeColors();
}

void TFormEditTemplate::recomputeColors()
{
    // RecolorDraft returns a colour that the transparent swatch then shows, so the swatch follows
    // each colour change.
    ShapeTransparent->setBrushColor(RecolorDraft(FDraft, Look().Colors));
    UpdatePreviews();
}

void TFormEditTemplate::ShapeTransparentMouseUp()
{
    const std::optional<TColor> picked = Desktop().color(this, ShapeTransparent->brushColor());
    if (!picked)
        return;
    // A pick of TColor(-1) is stored as black.
    const TColor color = *picked == TColor(-1) ? clBlack : *picked;
    ShapeTransparent->setBrushColor(color);
    // The draft's base transparent colour follows the pick, so later recolours start from it.
    FDraft.BaseTransparentColor = color;
    UpdatePreviews();
}

void TFormEditTemplate::shpAdjustColorMouseUp()
{
    const std::optional<TColor> picked = Desktop().color(this, shpAdjustColor->brushColor());
    if (!picked)
        return;
    shpAdjustColor->setBrushColor(*picked == TColor(-1) ? clBlack : *picked);
    recomputeColors();
}

void TFormEditTemplate::showPreviewFor(PreviewEvent event)
{
    // A zero state from PreviewStateAfter leaves the preview as it is.
    if (const int k = PreviewStateAfter(FDraft, event))
        drawPreview(k);
}

void TFormEditTemplate::ImagePreviewMouseEnter()
{
    showPreviewFor(PreviewEvent::Enter);
}

void TFormEditTemplate::ImagePreviewMouseLeave()
{
    showPreviewFor(PreviewEvent::Leave);
}

void TFormEditTemplate::ImagePreviewMouseDown()
{
    showPreviewFor(PreviewEvent::Press);
}

void TFormEditTemplate::ImagePreviewMouseUp()
{
    showPreviewFor(PreviewEvent::Release);
}

void TFormEditTemplate::BtnHelpClick()
{
    Desktop().openInDefaultApplication(QString::fromLatin1(kTemplateHelpAddress));
}

void TFormEditTemplate::BtnOkClick()
{
    // The name is checked on the raw text, while the name used below is trimmed.
    if (const std::optional<QString> error = TemplateNameError(EditTemplateName->text())) {
        Desktop().showError(this, *error);
        EditTemplateName->setFocus();
        return;
    }
    // ThemeName is empty when no theme exists, and then no template can be saved.
    if (ThemeName().isEmpty()) {
        Desktop().showError(this, kAddThemeFirstMessage);
        return;
    }
    const QString name = TemplateName();
    // When TemplateReplacedBy reports a clash for this theme and name, given the record being
    // edited, accepting needs a Yes. Any other answer keeps the dialog open.
    if (TemplateReplacedBy(FormMain->ThemeList, ThemeName(), name, EditedTemplate)
        && Desktop().ask(this, ReplaceTemplateQuestion(name, ThemeName()), MessageButtons::YesNo)
               != MessageAnswer::Yes)
        return;
    accept();
}
