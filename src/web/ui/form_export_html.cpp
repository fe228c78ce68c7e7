/*
 * A three-step export wizard. The panel for FStep is the only one shown, and Next moves forward
 * only when the current step succeeds. Step 1 picks the code kind and validates the prefix into
 * FPrefix. Step 2 either exports a new page or loads an existing page into FPage and shows its
 * text for inserting code. FCodeInserted and FChangesSaved record the insert and the save, and
 * both are cleared whenever another page is chosen or the wizard is reset. Step 3 can open the
 * folder of the written page, and Close accepts the dialog.
 */
#include "web/ui/form_export_html.h"

#include "platform/web_addresses.h"
#include "platform/ui/centred_dialog.h"
#include "platform/ui/desktop_services.h"
#include "web/export_prefix.h"
#include "web/ui/wizard_picture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Starts null; nothing in this file assigns it.
TFormExportHtml* FormExportHtml = nullptr;

namespace {

template <class W>
W* named(W* widget, const char* name)
{
    // The object name is set before the widget is returned, so creating and naming fit in one
    // expression and each widget can be found by that name.
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* wrappedLabel(QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(parent), name);
    label->setWordWrap(true);
    // Top alignment keeps a wrapped label's first line level with the widget beside it when the
    // row is taller than the text.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The small "?" buttons beside the options they explain.
QPushButton* helpButton(QWidget* parent, const char* name)
{
    auto* button = named(new QPushButton(QStringLiteral("?"), parent), name);
    // A fixed 24 by 24 size keeps the button square whatever its text metrics are.
    button->setFixedSize(24, 24);
    button->setToolTip(QStringLiteral("Help"));
    // Without this, a focused "?" button would take Enter; with it, Enter stays with the default
    // Next button.
    button->setAutoDefault(false);
    return button;
}

// Children of a radio button's choice sit below its text.
constexpr int kIndent = 22;

void makeHeading(QLabel* label)
{
    QFont font = label->font();
    // The heading is four points larger than the label's own font and bold, so it follows the
    // platform's base size.
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    label->setFont(font);
}

QLabel* picture(QWidget* parent, WizardPictureKind kind)
{
    auto* label = new QLabel(parent);
    // Both picture steps ask for a 150 by 440 picture and pin it to the top of the panel.
    label->setPixmap(WizardPicture(kind, QSize(150, 440)));
    label->setAlignment(Qt::AlignTop);
    return label;
}

QHBoxLayout* row(QWidget* stretched, QWidget* other)
{
    auto* layout = new QHBoxLayout;
    // Only the first widget gets stretch, so it takes all the spare width and the second keeps its
    // own size.
    layout->addWidget(stretched, 1);
    layout->addWidget(other);
    return layout;
}

// "Same folder as the HTML file." above "A sub folder:" with its name.
void layOutResources(QGroupBox* box, QRadioButton* same, QRadioButton* subFolder, QLineEdit* name)
{
    auto* subFolderRow = new QHBoxLayout;
    subFolderRow->addWidget(subFolder);
    subFolderRow->addWidget(name, 1);
    auto* layout = new QVBoxLayout(box);
    // A spacing of 2 keeps the two folder choices close together inside the group box.
    layout->setSpacing(2);
    layout->addWidget(same);
    layout->addLayout(subFolderRow);
}

} // namespace

// The window flags give a title and a close button with no minimise or maximise, and the
// fixed-size hint matches setFixedSize in layOut.
TFormExportHtml::TFormExportHtml(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormExportHtml"));
    setModal(true);
    // The dialog stays centred on its parent window.
    KeepCentred(this, DialogCentre::ParentWindow);

    BtnPrev = named(new QPushButton(this), "BtnPrev");
    BtnNext = named(new QPushButton(this), "BtnNext");
    BtnCancel = named(new QPushButton(this), "BtnCancel");
    BtnHelp = named(new QPushButton(this), "BtnHelp");
    for (QPushButton* b : {BtnPrev, BtnCancel, BtnHelp})
        b->setAutoDefault(false);
    // Only Next is default, so Enter always means Next.
    BtnNext->setDefault(true);

    PnlStep1 = named(new QWidget(this), "PnlStep1");
    LblWelcome = named(new QLabel(PnlStep1), "LblWelcome");
    LblFunction = wrappedLabel(PnlStep1, "LblFunction");
    RdoJavascript = named(new QRadioButton(PnlStep1), "RdoJavascript");
    LblJavascript = wrappedLabel(PnlStep1, "LblJavascript");
    ChkDom = named(new QCheckBox(PnlStep1), "ChkDom");
    RdoHtml = named(new QRadioButton(PnlStep1), "RdoHtml");
    LblHtml = wrappedLabel(PnlStep1, "LblHtml");
    BtnDomHelp = helpButton(PnlStep1, "BtnDomHelp");
    ChkAddRandomPrefix = named(new QCheckBox(PnlStep1), "ChkAddRandomPrefix");
    edtPrefix = named(new QLineEdit(PnlStep1), "edtPrefix");
    btnRandomHelp = helpButton(PnlStep1, "btnRandomHelp");

    PnlStep2 = named(new QWidget(this), "PnlStep2");
    RdoExportToFile = named(new QRadioButton(PnlStep2), "RdoExportToFile");
    LblExportFile = named(new QLabel(PnlStep2), "LblExportFile");
    EditExportFile = named(new QLineEdit(PnlStep2), "EditExportFile");
    BtnBrowseExportFile = named(new QPushButton(PnlStep2), "BtnBrowseExportFile");
    GbxExportResources = named(new QGroupBox(PnlStep2), "GbxExportResources");
    RdoExportSame = named(new QRadioButton(GbxExportResources), "RdoExportSame");
    RdoExportNew = named(new QRadioButton(GbxExportResources), "RdoExportNew");
    EditExportNewFolder = named(new QLineEdit(GbxExportResources), "EditExportNewFolder");
    RdoInsertToFile = named(new QRadioButton(PnlStep2), "RdoInsertToFile");
    EditInsertFile = named(new QLineEdit(PnlStep2), "EditInsertFile");
    BtnBrowse = named(new QPushButton(PnlStep2), "BtnBrowse");
    BtnInsert = named(new QPushButton(PnlStep2), "BtnInsert");
    BtnReset = named(new QPushButton(PnlStep2), "BtnReset");
    BtnSave = named(new QPushButton(PnlStep2), "BtnSave");
    RichEditInsertFile = named(new QPlainTextEdit(PnlStep2), "RichEditInsertFile");
    GbxInsertResources = named(new QGroupBox(PnlStep2), "GbxInsertResources");
    RdoInsertSame = named(new QRadioButton(GbxInsertResources), "RdoInsertSame");
    RdoInsertNew = named(new QRadioButton(GbxInsertResources), "RdoInsertNew");
    EditInsertNewFolder = named(new QLineEdit(GbxInsertResources), "EditInsertNewFolder");
    for (QPushButton* b : {BtnBrowseExportFile, BtnBrowse, BtnInsert, BtnReset, BtnSave})
        b->setAutoDefault(false);

    PnlStep3 = named(new QWidget(this), "PnlStep3");
    LblFinish = named(new QLabel(PnlStep3), "LblFinish");
    BtnBrowseExport = named(new QPushButton(PnlStep3), "BtnBrowseExport");
    BtnBrowseExport->setAutoDefault(false);

    // Each pair of choices is one group, whatever widget holds it.
    for (auto [a, b] : {std::pair{RdoJavascript, RdoHtml}, std::pair{RdoExportToFile, RdoInsertToFile}}) {
        // Each group is parented to the dialog, which owns it. Its exclusivity covers radio
        // buttons placed under different parent widgets.
        auto* group = new QButtonGroup(this);
        group->addButton(a);
        group->addButton(b);
    }

    // The page as text: no wrapping (lines of markup stay lines), tab and
    // return typed into it, and the inserted code stays highlighted while
    // the user looks at the wizard's buttons.
    RichEditInsertFile->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEditInsertFile->setTabChangesFocus(false);
    RichEditInsertFile->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEditInsertFile->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Only the inactive Highlight and HighlightedText colours are overwritten, with the active
    // ones; other roles and the disabled group keep their own colours.
    QPalette keepSelection = RichEditInsertFile->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        keepSelection.setColor(QPalette::Inactive, role, keepSelection.color(QPalette::Active, role));
    RichEditInsertFile->setPalette(keepSelection);
    RichEditInsertFile->setFont(QFont(QStringLiteral("Courier New"), 9));
    // The two path boxes are filled only by the Browse buttons. RdoExportToFileClick leaves them
    // out, so they stay disabled.
    EditExportFile->setEnabled(false);
    EditInsertFile->setEnabled(false);

    // The layout has to exist before FormCreate calls Reset, whose ShowStep hides and shows the
    // panels it placed.
    layOut();

    connect(BtnNext, &QPushButton::clicked, this, &TFormExportHtml::BtnNextClick);
    connect(BtnPrev, &QPushButton::clicked, this, &TFormExportHtml::BtnPrevClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnHelp, &QPushButton::clicked, this, &TFormExportHtml::BtnHelpClick);
    connect(BtnDomHelp, &QPushButton::clicked, this, &TFormExportHtml::BtnDomHelpClick);
    connect(btnRandomHelp, &QPushButton::clicked, this, &TFormExportHtml::btnRandomHelpClick);
    connect(RdoExportToFile, &QRadioButton::clicked, this, &TFormExportHtml::RdoExportToFileClick);
    // Both choices share one slot, which reads both buttons, so whichever is clicked brings the
    // two branches up to date.
    connect(RdoInsertToFile, &QRadioButton::clicked, this, &TFormExportHtml::RdoExportToFileClick);
    connect(BtnBrowseExportFile, &QPushButton::clicked, this, &TFormExportHtml::BtnBrowseExportFileClick);
    connect(BtnBrowse, &QPushButton::clicked, this, &TFormExportHtml::BtnBrowseClick);
    connect(BtnInsert, &QPushButton::clicked, this, &TFormExportHtml::BtnInsertClick);
    connect(BtnSave, &QPushButton::clicked, this, &TFormExportHtml::BtnSaveClick);
    connect(BtnReset, &QPushButton::clicked, this, &TFormExportHtml::BtnResetClick);
    connect(BtnBrowseExport, &QPushButton::clicked, this, &TFormExportHtml::BtnBrowseExportClick);
    // Comes last, because it sets the texts and runs Reset on widgets and connections that are
    // already in place.
    FormCreate();
}

// Lays out all three panels in one column with equal stretch. Only the panel ShowStep leaves
// visible takes space, so each step fills the dialog in turn.
void TFormExportHtml::layOut()
{
    // Step 1: the kind of code and the prefix, beside the wizard's picture.
    makeHeading(LblWelcome);
    auto* domRow = new QHBoxLayout;
    // The left margin of kIndent puts the DOM option under the JavaScript choice it belongs to.
    domRow->setContentsMargins(kIndent, 0, 0, 0);
    domRow->addWidget(ChkDom);
    domRow->addWidget(BtnDomHelp);
    domRow->addStretch(1);
    auto* prefixRow = new QHBoxLayout;
    prefixRow->addWidget(ChkAddRandomPrefix);
    prefixRow->addWidget(edtPrefix, 1);
    prefixRow->addWidget(btnRandomHelp);
    // The prefix box is capped at 140 pixels wide although it is the stretched widget of its row.
    edtPrefix->setMaximumWidth(140);
    auto* choices = new QVBoxLayout;
    choices->setSpacing(6);
    choices->addWidget(LblWelcome);
    choices->addSpacing(8);
    choices->addWidget(LblFunction);
    choices->addSpacing(16);
    choices->addWidget(RdoJavascript);
    LblJavascript->setContentsMargins(kIndent, 0, 0, 0);
    choices->addWidget(LblJavascript);
    choices->addLayout(domRow);
    choices->addSpacing(10);
    choices->addWidget(RdoHtml);
    LblHtml->setContentsMargins(kIndent, 0, 0, 0);
    choices->addWidget(LblHtml);
    // This stretch pushes the prefix row to the bottom of the panel.
    choices->addStretch(1);
    choices->addLayout(prefixRow);
    auto* step1 = new QHBoxLayout(PnlStep1);
    step1->setContentsMargins(0, 0, 0, 0);
    step1->setSpacing(16);
    step1->addWidget(picture(PnlStep1, WizardPictureKind::Start));
    step1->addLayout(choices, 1);

    // Step 2: a new page, or the page to insert into shown as text.
    layOutResources(GbxExportResources, RdoExportSame, RdoExportNew, EditExportNewFolder);
    auto* exportBranch = new QGridLayout;
    exportBranch->setContentsMargins(kIndent, 0, 0, 0);
    exportBranch->setHorizontalSpacing(12);
    exportBranch->addWidget(LblExportFile, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    exportBranch->addLayout(row(EditExportFile, BtnBrowseExportFile), 1, 0);
    // The group box spans both rows of column 1, beside the label and the file row. Stretch 3
    // against 2 gives the file column three fifths of the spare width.
    exportBranch->addWidget(GbxExportResources, 0, 1, 2, 1);
    exportBranch->setColumnStretch(0, 3);
    exportBranch->setColumnStretch(1, 2);

    layOutResources(GbxInsertResources, RdoInsertSame, RdoInsertNew, EditInsertNewFolder);
    auto* editButtons = new QHBoxLayout;
    editButtons->addWidget(GbxInsertResources, 1);
    auto* commandColumn = new QVBoxLayout;
    // The stretch above the commands lines them up with the bottom of the resources box beside
    // them.
    commandColumn->addStretch(1);
    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {BtnInsert, BtnReset, BtnSave})
        commands->addWidget(b);
    commandColumn->addLayout(commands);
    editButtons->addLayout(commandColumn);
    auto* insertBranch = new QVBoxLayout;
    insertBranch->setContentsMargins(kIndent, 0, 0, 0);
    insertBranch->addLayout(row(EditInsertFile, BtnBrowse));
    // The page editor takes all the spare height of the insert branch.
    insertBranch->addWidget(RichEditInsertFile, 1);
    insertBranch->addLayout(editButtons);

    auto* step2 = new QVBoxLayout(PnlStep2);
    step2->setContentsMargins(0, 0, 0, 0);
    step2->setSpacing(6);
    step2->addWidget(RdoExportToFile);
    step2->addLayout(exportBranch);
    step2->addSpacing(8);
    step2->addWidget(RdoInsertToFile);
    // Only the insert branch stretches, so the export branch keeps its natural height above it.
    step2->addLayout(insertBranch, 1);

    // Step 3: the end, with the way to the written files.
    makeHeading(LblFinish);
    auto* done = new QVBoxLayout;
    done->addWidget(LblFinish);
    done->addSpacing(16);
    auto* browseRow = new QHBoxLayout;
    browseRow->addWidget(BtnBrowseExport);
    browseRow->addStretch(1);
    done->addLayout(browseRow);
    done->addStretch(1);
    auto* step3 = new QHBoxLayout(PnlStep3);
    step3->setContentsMargins(0, 0, 0, 0);
    step3->setSpacing(16);
    step3->addWidget(picture(PnlStep3, WizardPictureKind::Finish));
    step3->addLayout(done, 1);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnHelp);
    buttons->addStretch(1);
    buttons->addWidget(BtnPrev);
    buttons->addWidget(BtnNext);
    buttons->addSpacing(8);
    buttons->addWidget(BtnCancel);
    for (QPushButton* b : {BtnHelp, BtnPrev, BtnNext, BtnCancel})
        b->setMinimumWidth(80);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(PnlStep1, 1);
    layout->addWidget(PnlStep2, 1);
    layout->addWidget(PnlStep3, 1);
    layout->addWidget(line);
    layout->addLayout(buttons);
    // The size is fixed, so every panel has to fit into 581 by 523 together with the button row.
    setFixedSize(581, 523);
}

// Sets every caption and the defaults that survive Reset: both folder choices set to a sub folder
// named "images", and the prefix text "main" with its check box left to Reset. It ends with Reset,
// which applies the choices Reset owns.
void TFormExportHtml::FormCreate()
{
    setWindowTitle(QStringLiteral("Export web button menu html source code"));
    BtnPrev->setText(QStringLiteral("<< Back"));
    BtnNext->setText(QStringLiteral("Next >>"));
    BtnCancel->setText(QStringLiteral("Cancel"));
    BtnHelp->setText(QStringLiteral("Help"));
    LblWelcome->setText(QStringLiteral("Welcome to the export wizard!"));
    LblFunction->setText(QStringLiteral("This wizard will help you generate the required code, insert the code to the "
                                        "HTML page, save to a new HTML file, and export the relevant resource file."));
    RdoJavascript->setText(QStringLiteral("Export as Javascript (*.js) include file"));
    LblJavascript->setText(QStringLiteral("Export web button menu HTML source code as Javascript (*.js) include file, "
                                          "so that you can include it in other HTML files. In this way, the HTML file "
                                          "will keep tidy and clean."));
    ChkDom->setText(QStringLiteral("Use W3C DOM to write HTML code."));
    RdoHtml->setText(QStringLiteral("Export as pure HTML code."));
    LblHtml->setText(QStringLiteral("Export web button HTML source code as pure HTML code."));
    ChkAddRandomPrefix->setText(QStringLiteral("Add prefix for image and JavaScript files:"));
    edtPrefix->setText(QStringLiteral("main"));
    RdoExportToFile->setText(QStringLiteral("Export code to a new HTML file"));
    LblExportFile->setText(QStringLiteral("Please select a file to save as:"));
    BtnBrowseExportFile->setText(QStringLiteral("Save as ..."));
    GbxExportResources->setTitle(QStringLiteral("Copy the relevant resource files to:"));
    GbxInsertResources->setTitle(QStringLiteral("Copy the relevant resource files to:"));
    RdoExportSame->setText(QStringLiteral("Same folder as the HTML file."));
    RdoInsertSame->setText(QStringLiteral("Same folder as the HTML file."));
    RdoExportNew->setText(QStringLiteral("A sub folder:"));
    RdoInsertNew->setText(QStringLiteral("A sub folder:"));
    // Reset does not touch these folder choices, so whatever the user picks stays across later
    // resets.
    RdoExportNew->setChecked(true);
    RdoInsertNew->setChecked(true);
    EditExportNewFolder->setText(QStringLiteral("images"));
    EditInsertNewFolder->setText(QStringLiteral("images"));
    RdoInsertToFile->setText(QStringLiteral("Insert code to an existing HTML file."));
    BtnBrowse->setText(QStringLiteral("Browse"));
    BtnInsert->setText(QStringLiteral("Insert"));
    BtnSave->setText(QStringLiteral("Save"));
    BtnReset->setText(QStringLiteral("Reset"));
    LblFinish->setText(QStringLiteral("Finished!"));
    BtnBrowseExport->setText(QStringLiteral("Browse generated web files."));
    BtnDomHelp->setToolTip(QStringLiteral("About the W3C DOM option"));
    btnRandomHelp->setToolTip(QStringLiteral("About the prefix"));
    Reset();
}

// Returns to step 1 with JavaScript, no DOM, no prefix, export to a new file, and no page loaded.
// The folder choices and the prefix text are kept.
void TFormExportHtml::Reset()
{
    FStep = 1;
    RdoJavascript->setChecked(true);
    ChkDom->setChecked(false);
    ChkAddRandomPrefix->setChecked(false);
    RdoExportToFile->setChecked(true);
    EditExportFile->clear();
    EditInsertFile->clear();
    RichEditInsertFile->clear();
    FPage.reset();
    FInserted.reset();
    FCodeInserted = 0;
    FChangesSaved = 0;
    // setChecked does not emit clicked, so the branches' enabled states have to be brought up to
    // date by a direct call.
    RdoExportToFileClick();
    ShowStep();
}

void TFormExportHtml::ShowStep()
{
    PnlStep1->setVisible(FStep == 1);
    PnlStep2->setVisible(FStep == 2);
    PnlStep3->setVisible(FStep == 3);
    BtnPrev->setEnabled(FStep > 1);
    // On step 3 the Next button reads "Close", and BtnNextClick accepts the dialog there.
    BtnNext->setText(FStep == 3 ? QStringLiteral("Close") : QStringLiteral("Next >>"));
}

void TFormExportHtml::RdoExportToFileClick()
{
    // Each branch's widgets are enabled only while its choice is checked; the group makes the two
    // choices exclusive.
    const bool toFile = RdoExportToFile->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LblExportFile, BtnBrowseExportFile, GbxExportResources})
        w->setEnabled(toFile);
    const bool insert = RdoInsertToFile->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{BtnBrowse, BtnInsert, BtnSave, BtnReset, RichEditInsertFile, GbxInsertResources})
        w->setEnabled(insert);
}

// FStep is increased only after the current step succeeds. A rejected prefix or a failed DoExport
// keeps the wizard on its step, and step 3 accepts the dialog without going further.
void TFormExportHtml::BtnNextClick()
{
    if (FStep == 1) {
        const Result<QString> prefix = ExportPrefix(ChkAddRandomPrefix->isChecked(), edtPrefix->text());
        if (!prefix) {
            Desktop().showError(this, prefix.message());
            return;
        }
        // The validated prefix is stored here and used by CurrentCodeSettings; editing the box
        // afterwards has no effect until Next is pressed again on step 1.
        FPrefix = prefix.value();
    } else if (FStep == 2) {
        if (!DoExport())
            return;
    } else {
        accept();
        return;
    }
    ++FStep;
    ShowStep();
}

void TFormExportHtml::BtnPrevClick()
{
    // Going back only changes the step shown; nothing written in step 2 is undone here.
    if (FStep > 1)
        --FStep;
    ShowStep();
}

ExportCodeKind TFormExportHtml::Kind() const
{
    return RdoJavascript->isChecked() ? ExportCodeKind::JavaScript : ExportCodeKind::PureHtml;
}

// newPage selects which branch's folder choice is read. SubFolder is empty when "Same folder" is
// chosen or when the name is blank. For example, "  images " gives "images", and "   " gives an
// empty string.
TFormExportHtml::CodeSettings TFormExportHtml::CurrentCodeSettings(bool newPage) const
{
    CodeSettings s;
    s.Prefix = FPrefix;
    s.Kind = Kind();
    s.Dom = ChkDom->isChecked();
    const QRadioButton* subFolderChosen = newPage ? RdoExportNew : RdoInsertNew;
    const QLineEdit* subFolder = newPage ? EditExportNewFolder : EditInsertNewFolder;
    s.SubFolder = subFolderChosen->isChecked() ? subFolder->text().trimmed() : QString();
    return s;
}

// Returning true lets Next advance. A new page advances only when ExportNewPage succeeds. For an
// inserted page, "Yes" to skipping advances without any code inserted. When code is inserted but
// unsaved, Yes advances only if saving succeeds, No advances with the edits unsaved, and Cancel
// stays on the step.
bool TFormExportHtml::DoExport()
{
    if (RdoExportToFile->isChecked())
        return ExportNewPage();
    // This also covers the insert branch when no page has been loaded, because the counters are 0
    // then.
    if (FCodeInserted == 0)
        return Desktop().ask(this,
                             QStringLiteral("The required code has not been inserted yet. Are you sure you want to "
                                            "skip this step?"),
                             MessageButtons::YesNo, MessageIcon::Error)
               == MessageAnswer::Yes;
    if (FChangesSaved == 0) {
        switch (Desktop().ask(this, QStringLiteral("Save the changes to file now?"), MessageButtons::YesNoCancel,
                              MessageIcon::Information)) {
        case MessageAnswer::Yes: return SaveInsertedPage();
        case MessageAnswer::No: return true;
        default: return false;
        }
    }
    return true;
}

void TFormExportHtml::BtnBrowseExportFileClick()
{
    FileRequest request;
    request.title = QStringLiteral("Save as");
    request.filter = QStringLiteral("HTML file(*.html)");
    request.defaultSuffix = QStringLiteral("html");
    // The dialog opens at the current name; a cancelled dialog returns an empty string and the old
    // name is kept.
    request.fileName = EditExportFile->text().trimmed();
    const QString chosen = Desktop().saveFileName(this, request);
    if (!chosen.isEmpty())
        EditExportFile->setText(chosen);
}

void TFormExportHtml::BtnBrowseClick()
{
    FileRequest request;
    request.title = QStringLiteral("Open");
    request.filter = QStringLiteral("HTML files (*.html *.htm *.php *.asp);;All files (*)");
    const QString chosen = Desktop().openFileName(this, request);
    if (chosen.isEmpty())
        return;
    // A read-only page is refused before it is loaded, because the edited text has to be written
    // back over it.
    if (!QFileInfo(chosen).isWritable()) {
        Desktop().showError(this, QStringLiteral("The file \"%1\" is read-only.").arg(chosen));
        return;
    }
    Result<PageFile> page = PageFile::Load(chosen);
    if (!page) {
        // The load error already names the file and the reason, so it is shown unchanged.
        Desktop().showError(this, page.message());
        return;
    }
    // Another page: nothing is inserted into it yet.
    FPage = std::move(page.value());
    FInserted.reset();
    FCodeInserted = 0;
    FChangesSaved = 0;
    EditInsertFile->setText(chosen);
    // The editor gets the page's text with every line break as "\n", as PageFile holds it.
    RichEditInsertFile->setPlainText(FPage->text());
}

QString TFormExportHtml::ChosenInsertPage() const
{
    const QString page = EditInsertFile->text().trimmed();
    // Empty unless a path is shown and a page is loaded; a path without a loaded page counts as no
    // page.
    return page.isEmpty() || !FPage ? QString() : page;
}

void TFormExportHtml::BtnResetClick()
{
    // Clears only the insert branch. Unlike Reset, it keeps the step and every other choice.
    FCodeInserted = 0;
    FChangesSaved = 0;
    EditInsertFile->clear();
    RichEditInsertFile->clear();
    FPage.reset();
    FInserted.reset();
}

void TFormExportHtml::BtnBrowseExportClick()
{
    // The file of whichever branch is checked is used, and nothing happens when that branch has no
    // file.
    const QString page =
        RdoExportToFile->isChecked() ? EditExportFile->text().trimmed() : EditInsertFile->text().trimmed();
    if (page.isEmpty())
        return;
    // The trailing "/" makes the folder that holds the page open, rather than the page itself.
    Desktop().openInDefaultApplication(QFileInfo(page).absolutePath() + QLatin1Char('/'));
}

void TFormExportHtml::BtnHelpClick()
{
    // Each help button opens its fixed address in the default application.
    Desktop().openInDefaultApplication(QString::fromLatin1(kExportWizardHelpAddress));
}

void TFormExportHtml::BtnDomHelpClick()
{
    Desktop().openInDefaultApplication(QString::fromLatin1(kDomOptionHelpAddress));
}

void TFormExportHtml::btnRandomHelpClick()
{
    Desktop().openInDefaultApplication(QString::fromLatin1(kPrefixOptionHelpAddress));
}

void TFormExportHtml::ReportNotCopied(const QStringList& names, const QString& resDir)
{
    // Nothing is shown when every picture was copied.
    if (names.isEmpty())
        return;
    // One warning lists each name on its own line, for example "a.gif\nb.gif" after the folder
    // name.
    Desktop().message(this, {QStringLiteral("These menu pictures could not be copied to %1:\n\n%2")
                                 .arg(resDir, names.join(QLatin1Char('\n'))),
                             QString(), MessageIcon::Warning, MessageButtons::Ok});
}
