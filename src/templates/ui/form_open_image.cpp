/*
 * A modal dialog that loads a bitmap strip, lets the user say how many images it holds (1 to 3)
 * and picks which image each of three states shows. The constructor builds the widgets, then
 * FormCreate sets the captions and calls Reset, which restores three images, all states ticked and
 * state k on image k. Changing the total refills the lists and applies a row of kImageCountRows;
 * the tick boxes enable or disable their lists. Ok stays disabled until a file loads without
 * error, and on Ok the count and per-state choices are stored in FImageCount and FStateImage.
 */
#include "templates/ui/form_open_image.h"

#include "platform/ui/centred_dialog.h"
#include "platform/ui/desktop_services.h"
#include "platform/ui/up_down.h"
#include "templates/ui/my_image.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TFormOpenImage* FormOpenImage = nullptr;

namespace {

// Passed as the open-file filter, so the file picker offers only .bmp files.
const QString kStripFilter = QStringLiteral("Windows bitmap files(*.bmp)");

// Which image each state shows, by number of images: each state its own
// image as far as the strip has images, the rest the last image, unticked.
struct ImageCountRow {
    // Whether states 2 and 3 stay ticked for this count.
    bool state2, state3;
    // Zero-based list positions for states 2 and 3; state 1 is always position 0.
    int index2, index3;
};
constexpr ImageCountRow kImageCountRows[] = {
    {false, false, 0, 0},
    {true, false, 1, 1},
    {true, true, 1, 2},
};

} // namespace

TFormOpenImage::TFormOpenImage(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormOpenImage"));
    KeepCentred(this, DialogCentre::ParentWindow);
    setModal(true);
    // Must run before FormCreate, which sets texts on these widgets and calls Reset.
    createControls();
    FormCreate();
}

void TFormOpenImage::createControls()
{
    PanelImage = new QFrame(this);
    PanelImage->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // 8 pixels of margin around the 185 x 225 preview: 8 + 185 + 8 = 201 wide, 8 + 225 + 8 = 241
    // high.
    PanelImage->setFixedSize(201, 241);
    ImagePreview = new TMyImage(PanelImage);
    ImagePreview->setGeometry(8, 8, 185, 225);

    BtnOpenFile = new QPushButton(this);
    LblTotalImages = new QLabel(this);
    EditTotalImages = new QLineEdit(this);
    EditTotalImages->setFixedWidth(36);
    EditTotalImages->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    UpDownTotalImages = new TUpDown(this);
    UpDownTotalImages->setAssociate(EditTotalImages);
    // Matches the three rows of kImageCountRows, which EditTotalImagesChange indexes with position
    // - 1.
    UpDownTotalImages->setRange(1, 3);
    LblTotalImages->setBuddy(EditTotalImages);

    ChkState1 = new QCheckBox(this);
    LblState1 = new QLabel(this);
    ChkState2 = new QCheckBox(this);
    ChkState3 = new QCheckBox(this);
    CmbState1 = new QComboBox(this);
    CmbState2 = new QComboBox(this);
    CmbState3 = new QComboBox(this);
    for (QComboBox* list : {CmbState1, CmbState2, CmbState3})
        list->setFixedWidth(65);
    BtnOk = new QPushButton(this);
    BtnOk->setDefault(true);
    BtnCancel = new QPushButton(this);

    auto* total = new QHBoxLayout;
    total->addWidget(LblTotalImages);
    total->addWidget(UpDownPair(EditTotalImages, UpDownTotalImages));
    total->addStretch(1);

    auto* states = new QGridLayout;
    states->setHorizontalSpacing(6);
    states->setVerticalSpacing(8);
    auto* state1 = new QHBoxLayout;
    state1->setSpacing(4);
    state1->addWidget(ChkState1);
    state1->addWidget(LblState1);
    state1->addStretch(1);
    states->addLayout(state1, 0, 0);
    states->addWidget(ChkState2, 1, 0);
    states->addWidget(ChkState3, 2, 0);
    states->addWidget(CmbState1, 0, 1);
    states->addWidget(CmbState2, 1, 1);
    states->addWidget(CmbState3, 2, 1);
    states->setColumnStretch(0, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);

    auto* right = new QVBoxLayout;
    right->setSpacing(10);
    right->addWidget(BtnOpenFile, 0, Qt::AlignLeft);
    right->addLayout(total);
    right->addSpacing(4);
    right->addLayout(states);
    right->addStretch(1);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 10, 8);
    layout->setSpacing(12);
    layout->addWidget(PanelImage, 0, Qt::AlignTop);
    layout->addLayout(right, 1);
    // As wide as the captions need in the desktop's font, never narrower
    // than the classic 440 pixels.
    setMinimumWidth(440);
    // Locks the window to the layout's preferred size, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BtnOpenFile, &QPushButton::clicked, this, &TFormOpenImage::BtnOpenFileClick);
    connect(EditTotalImages, &QLineEdit::textChanged, this, &TFormOpenImage::EditTotalImagesChange);
    connect(ChkState1, &QCheckBox::toggled, this, &TFormOpenImage::ChkState1Click);
    connect(ChkState2, &QCheckBox::toggled, this, &TFormOpenImage::ChkState2Click);
    connect(ChkState3, &QCheckBox::toggled, this, &TFormOpenImage::ChkState3Click);
    connect(BtnOk, &QPushButton::clicked, this, &TFormOpenImage::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormOpenImage::FormCreate()
{
    setWindowTitle(QStringLiteral("Open image template file"));
    BtnOpenFile->setText(QStringLiteral("Open image file"));
    LblTotalImages->setText(QStringLiteral("Total images:"));
    LblState1->setText(QStringLiteral("Set state 1 to image"));
    ChkState2->setText(QStringLiteral("Set state 2 to image"));
    ChkState3->setText(QStringLiteral("Set state 3 to image"));
    BtnOk->setText(QStringLiteral("Ok"));
    BtnCancel->setText(QStringLiteral("Cancel"));
    // State 1 always takes an image, so its tick cannot be cleared.
    ChkState1->setEnabled(false);
    Reset();
}

QCheckBox* TFormOpenImage::stateCheck(int k) const
{
    // Any k other than 1 or 2 yields state 3's box.
    return k == 1 ? ChkState1 : k == 2 ? ChkState2 : ChkState3;
}

QComboBox* TFormOpenImage::stateList(int k) const
{
    return k == 1 ? CmbState1 : k == 2 ? CmbState2 : CmbState3;
}

void TFormOpenImage::Reset()
{
    // Ok becomes available again only after BtnOpenFileClick loads a strip.
    BtnOk->setEnabled(false);
    ImagePreview->clearPicture();
    FFileName.clear();
    FStrip = Bitmap();
    {
        // The lists are filled below for all three images at once.
        const QSignalBlocker block(EditTotalImages);
        UpDownTotalImages->setPosition(3);
    }
    for (int k = 1; k <= 3; ++k) {
        stateCheck(k)->setChecked(true);
        QComboBox* list = stateList(k);
        list->clear();
        list->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        // State k starts on image k, the same result as the three-image row of kImageCountRows.
        list->setCurrentIndex(k - 1);
        list->setEnabled(true);
    }
}

void TFormOpenImage::EditTotalImagesChange()
{
    // Reads the spinner rather than parsing the edit's text.
    const int n = UpDownTotalImages->position();
    QStringList items;
    for (int i = 1; i <= n; ++i)
        items << QString::number(i);
    for (int k = 1; k <= 3; ++k) {
        stateList(k)->clear();
        stateList(k)->addItems(items);
    }
    // For example n = 2 gives {true, false, 1, 1}: state 2 ticked on image 2, state 3 unticked and
    // preset to image 2.
    const ImageCountRow& row = kImageCountRows[n - 1];
    ChkState1->setChecked(true);
    // Changing a tick emits toggled, so ChkState2Click and ChkState3Click enable or disable the
    // matching list.
    ChkState2->setChecked(row.state2);
    ChkState3->setChecked(row.state3);
    CmbState1->setCurrentIndex(0);
    CmbState2->setCurrentIndex(row.index2);
    CmbState3->setCurrentIndex(row.index3);
}

void TFormOpenImage::ChkState1Click()
{
    CmbState1->setEnabled(ChkState1->isChecked());
}

void TFormOpenImage::ChkState2Click()
{
    CmbState2->setEnabled(ChkState2->isChecked());
}

void TFormOpenImage::ChkState3Click()
{
    CmbState3->setEnabled(ChkState3->isChecked());
}

void TFormOpenImage::BtnOpenFileClick()
{
    FileRequest request;
    request.title = QStringLiteral("Open");
    request.folder = QDir::currentPath();
    request.filter = kStripFilter;
    const QString path = Desktop().openFileName(this, request);
    // An empty path means the picker was cancelled; nothing changes.
    if (path.isEmpty())
        return;
    Result<Bitmap> strip = LoadStripFile(path);
    if (!strip) {
        // The earlier pick, if any, stays: Ok never stands for a bad file.
        Desktop().showError(this, strip.message());
        return;
    }
    // Name, strip and preview are replaced only after a successful load.
    FFileName = path;
    FStrip = std::move(*strip);
    ImagePreview->setPicture(FStrip.toImage());
    BtnOk->setEnabled(true);
}

void TFormOpenImage::BtnOkClick()
{
    FImageCount = UpDownTotalImages->position();
    for (int k = 1; k <= 3; ++k)
        FStateImage[std::size_t(k - 1)] = stateCheck(k)->isChecked() ? stateList(k)->currentIndex() + 1 : -1;
    accept();
}
