/*
 * A modal dialog that gathers the settings for exporting button images: one checkable row per
 * button text with a proposed file stem, an editable stem for the current row, one of three image
 * formats, and a target folder. Reset fills the list for each run. Selecting a row copies its stem
 * into the name box, and typing in the box writes back into that row. Export checks that a folder
 * is given and that no two rows share a stem, creates a missing folder after asking, and then
 * accepts. No image is written here; Rows, Format and Directory expose the choices.
 */
#include "web/ui/form_export_image.h"

#include "platform/ui/centred_dialog.h"
#include "platform/ui/desktop_services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Null until the dialog is created.
TFormExportImage* FormExportImage = nullptr;

namespace {

// The index column also carries each row's check box.
enum Column { ColumnIndex = 0, ColumnText = 1, ColumnFileName = 2 };

// The folder chooser shows at most this many characters of a path, as the
// shell's folder browser always did.
constexpr int kMaxFolderPath = 260;

} // namespace

TFormExportImage::TFormExportImage(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormExportImage"));
    setModal(true);

    LblList = new QLabel(this);
    LvwList = new QTreeWidget(this);
    LvwList->setObjectName(QStringLiteral("LvwList"));
    LblFileName = new QLabel(this);
    EditFileName = new QLineEdit(this);
    EditFileName->setObjectName(QStringLiteral("EditFileName"));
    LblFileFormat = new QLabel(this);
    CmbFileFormat = new QComboBox(this);
    CmbFileFormat->setObjectName(QStringLiteral("CmbFileFormat"));
    LblFileState = new QLabel(this);
    LblDirectory = new QLabel(this);
    EditDirectory = new QLineEdit(this);
    EditDirectory->setObjectName(QStringLiteral("EditDirectory"));
    BtnBrowse = new QPushButton(this);
    BtnBrowse->setObjectName(QStringLiteral("BtnBrowse"));
    ChkBrowse = new QCheckBox(this);
    ChkBrowse->setObjectName(QStringLiteral("ChkBrowse"));
    BtnExport = new QPushButton(this);
    BtnExport->setObjectName(QStringLiteral("BtnExport"));
    // Pressing Enter in the dialog triggers Export.
    BtnExport->setDefault(true);
    BtnCancel = new QPushButton(this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    // Each label's shortcut moves focus to its field.
    LblList->setBuddy(LvwList);
    LblFileName->setBuddy(EditFileName);
    LblFileFormat->setBuddy(CmbFileFormat);
    LblDirectory->setBuddy(EditDirectory);

    layOut();

    connect(LvwList, &QTreeWidget::currentItemChanged, this, &TFormExportImage::LvwListSelectItem);
    // textEdited fires only on user edits, so the setText in LvwListSelectItem does not write back
    // into the row it came from.
    connect(EditFileName, &QLineEdit::textEdited, this, &TFormExportImage::EditFileNameChange);
    connect(BtnBrowse, &QPushButton::clicked, this, &TFormExportImage::BtnBrowseClick);
    connect(BtnExport, &QPushButton::clicked, this, &TFormExportImage::BtnExportClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void TFormExportImage::layOut()
{
    LvwList->setColumnCount(3);
    LvwList->setRootIsDecorated(false);
    LvwList->setItemsExpandable(false);
    LvwList->setAllColumnsShowFocus(true);
    LvwList->setSelectionMode(QAbstractItemView::SingleSelection);
    LvwList->setSelectionBehavior(QAbstractItemView::SelectRows);
    LvwList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The list can't be sorted from its header, so rows stay in button order and Rows follows that
    // order.
    LvwList->header()->setSectionsClickable(false);
    LvwList->header()->setStretchLastSection(true);
    LvwList->setColumnWidth(ColumnIndex, 50);
    LvwList->setColumnWidth(ColumnText, 150);

    auto* nameAndFormat = new QGridLayout;
    nameAndFormat->setHorizontalSpacing(12);
    nameAndFormat->setVerticalSpacing(4);
    nameAndFormat->addWidget(LblFileName, 0, 0);
    nameAndFormat->addWidget(EditFileName, 1, 0);
    nameAndFormat->addWidget(LblFileFormat, 0, 1);
    nameAndFormat->addWidget(CmbFileFormat, 1, 1);
    // The state legend spans three grid rows beside the name and format fields.
    nameAndFormat->addWidget(LblFileState, 0, 2, 3, 1, Qt::AlignTop);
    nameAndFormat->setColumnStretch(0, 3);
    nameAndFormat->setColumnStretch(1, 2);

    auto* folder = new QHBoxLayout;
    folder->addWidget(EditDirectory, 1);
    folder->addWidget(BtnBrowse);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ChkBrowse);
    buttons->addStretch(1);
    buttons->addWidget(BtnExport);
    buttons->addWidget(BtnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(4);
    layout->addWidget(LblList);
    layout->addWidget(LvwList, 1);
    layout->addSpacing(6);
    layout->addLayout(nameAndFormat);
    layout->addSpacing(6);
    layout->addWidget(LblDirectory);
    layout->addLayout(folder);
    layout->addSpacing(10);
    layout->addLayout(buttons);
    resize(507, 348);
    KeepCentred(this, DialogCentre::ParentWindow);
}

void TFormExportImage::FormCreate()
{
    setWindowTitle(QStringLiteral("Export image files"));
    LblList->setText(QStringLiteral("Button image files list:"));
    LblFileName->setText(QStringLiteral("Button image file name:"));
    LblFileFormat->setText(QStringLiteral("Button image file format:"));
    LblFileState->setText(
        QStringLiteral("Filename_0 : normal state\r\nFilename_1 : hot state\r\nFilename_2 : pressed state"));
    BtnExport->setText(QStringLiteral("Export"));
    BtnCancel->setText(QStringLiteral("Cancel"));
    ChkBrowse->setText(QStringLiteral("Browse button image files after export"));
    // Set only here, so the choice carries over between runs; Reset does not touch it.
    ChkBrowse->setChecked(true);
    LblDirectory->setText(QStringLiteral("Save button image files to directory:"));
    BtnBrowse->setText(QStringLiteral("Browse..."));
    LvwList->setHeaderLabels({QStringLiteral("#"), QStringLiteral("Button text"), QStringLiteral("File name")});
    CmbFileFormat->addItems({QStringLiteral("Gif file  (*.gif)"), QStringLiteral("Bitmap file  (*.bmp)"),
                             QStringLiteral("JPEG file  (*.jpg)")});
    CmbFileFormat->setCurrentIndex(0);
}

// Clears the list and the name and returns the format to its first entry; the folder is kept.
// Texts {"Home","News"} give checked rows 0 and 1, with stems from ProposedImageFileStem(text, i).
void TFormExportImage::Reset(const QStringList& buttonTexts)
{
    LvwList->clear();
    CmbFileFormat->setCurrentIndex(0);
    EditFileName->clear();
    for (int i = 0; i < buttonTexts.size(); ++i) {
        auto* row = new QTreeWidgetItem(LvwList);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        row->setCheckState(ColumnIndex, Qt::Checked);
        row->setText(ColumnIndex, QString::number(i));
        row->setText(ColumnText, buttonTexts[i]);
        row->setText(ColumnFileName, ProposedImageFileStem(buttonTexts[i], i));
    }
    // With no buttons there is nothing to export.
    BtnExport->setEnabled(!buttonTexts.isEmpty());
    if (!buttonTexts.isEmpty())
        LvwList->setCurrentItem(LvwList->topLevelItem(0));
}

std::vector<ImageExportRow> TFormExportImage::Rows() const
{
    std::vector<ImageExportRow> rows;
    for (int i = 0; i < LvwList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = LvwList->topLevelItem(i);
        ImageExportRow row;
        // Only the check state and the stem are returned; the button text is not.
        row.checked = item->checkState(ColumnIndex) == Qt::Checked;
        row.fileName = item->text(ColumnFileName);
        rows.push_back(row);
    }
    return rows;
}

ImageFileFormat TFormExportImage::Format() const
{
    // The combo index is cast as it is; qBound turns -1, when nothing is selected, into 0, and
    // caps anything above 2.
    return ImageFileFormat(qBound(0, CmbFileFormat->currentIndex(), 2));
}

QString TFormExportImage::Directory() const
{
    return EditDirectory->text().trimmed();
}

void TFormExportImage::LvwListSelectItem()
{
    // Null when the list is empty, in which case the box keeps its text.
    if (const QTreeWidgetItem* row = LvwList->currentItem())
        EditFileName->setText(row->text(ColumnFileName));
}

void TFormExportImage::EditFileNameChange()
{
    // The row stores the trimmed stem, while the box keeps exactly what was typed.
    if (QTreeWidgetItem* row = LvwList->currentItem())
        row->setText(ColumnFileName, EditFileName->text().trimmed());
}

void TFormExportImage::BtnBrowseClick()
{
    // Starts in the Desktop folder under the home folder; an empty result, from a cancelled
    // chooser, leaves the field unchanged.
    const QString chosen = Desktop().folder(this, QStringLiteral("Save button image files to directory:"),
                                            QDir::homePath() + QStringLiteral("/Desktop"));
    if (!chosen.isEmpty())
        EditDirectory->setText(QDir::toNativeSeparators(chosen).left(kMaxFolderPath));
}

void TFormExportImage::BtnExportClick()
{
    const QString dir = Directory();
    if (dir.isEmpty()) {
        Desktop().showError(this, QStringLiteral("Please select directory to save button image files."));
        return;
    }
    // Two rows with one file name would leave only the later button's images.
    const QStringList duplicates = DuplicateImageFileStems(Rows());
    if (!duplicates.isEmpty()) {
        Desktop().showError(this, QStringLiteral("Several buttons have the file name %1. Please give each "
                                                 "button its own file name.")
                                      .arg(duplicates.join(QStringLiteral(", "))));
        return;
    }
    // Checked only after the duplicate check, so the user is never asked to create a folder for an
    // export that would be refused.
    if (!QFileInfo(dir).isDir()) {
        const QString question = QStringLiteral("The directory \"") + dir +
                                 QStringLiteral("\" does not exist, do you want to create it now?");
        if (Desktop().ask(this, question, MessageButtons::YesNo) != MessageAnswer::Yes)
            return;
        // QDir::mkdir creates only the last level, so a missing parent, or a file already at that
        // path, ends in the error box.
        if (!QDir().mkdir(dir)) {
            Desktop().showError(this, QStringLiteral("Can't create directory ") + dir);
            return;
        }
    }
    // Closes with Accepted; the images themselves are written elsewhere, from Rows, Format and
    // Directory.
    accept();
}
