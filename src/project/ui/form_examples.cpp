/*
 * Builds the examples dialog in code, fills its list once from the program's examples folder, and
 * previews the selected example in an embedded browser. Each selection change calls
 * ShowExamplePreview. It either navigates to the example's preview page or lays a label over the
 * browser saying there is none. Navigate only records the address in address_ until a browser
 * exists. createBrowser makes the browser, and only for an address that is not blank: from
 * setVisible before the window shows, or from Navigate once the window is visible. Ok accepts only
 * with a selection.
 */
#include "project/ui/form_examples.h"

#include "platform/program_folder.h"
#include "platform/ui/centred_dialog.h"
#include "platform/ui/desktop_services.h"
#include "platform/ui/embedded_browser.h"
#include "project/example_list.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormExamples* FormExamples = nullptr;

namespace {

// Each list item keeps its example's project file path under this role, and SelectedExamplePath
// reads it back.
constexpr int kPathRole = Qt::UserRole;

// An empty URL and about:blank both count as no page, so neither one starts the browser.
bool IsBlank(const QUrl& url)
{
    return url.isEmpty() || url == QUrl(QStringLiteral("about:blank"));
}

} // namespace

TFormExamples::TFormExamples(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormExamples"));
    setModal(true);
    setFixedSize(621, 326);
    KeepCentred(this, DialogCentre::ParentWindow);

    LblExamples = new QLabel(this);
    LblExamples->setObjectName(QStringLiteral("LblExamples"));
    LblExamples->setGeometry(8, 8, 173, 16);

    LvwExamples = new QTreeWidget(this);
    LvwExamples->setObjectName(QStringLiteral("LvwExamples"));
    LvwExamples->setGeometry(8, 28, 173, 247);

    // The browser draws its own frame-less page; the panel gives it the
    // sunken edge the list has.
    PnlPreview = new QFrame(this);
    PnlPreview->setObjectName(QStringLiteral("PnlPreview"));
    // PnlPreview is held as a QWidget, so the frame style is set through a cast to the QFrame made
    // just above.
    static_cast<QFrame*>(PnlPreview)->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    PnlPreview->setGeometry(194, 28, 419, 247);
    PnlPreview->setStyleSheet(QStringLiteral("#PnlPreview { background: white; }"));
    auto* previewLayout = new QVBoxLayout(PnlPreview);
    // The one-pixel margin keeps the browser inside the sunken edge the frame draws.
    previewLayout->setContentsMargins(1, 1, 1, 1);
    // Laid over the browser rather than in its place: the view stays where
    // the layout put it, shown once, never rebuilt.
    LblNoPreview = new QLabel(PnlPreview);
    LblNoPreview->setObjectName(QStringLiteral("LblNoPreview"));
    LblNoPreview->setAlignment(Qt::AlignCenter);
    LblNoPreview->setWordWrap(true);
    LblNoPreview->setMargin(8);
    LblNoPreview->setAutoFillBackground(true);
    // The label is not in the layout, so it is placed by hand, inset by the same pixel as the
    // layout margin.
    LblNoPreview->setGeometry(PnlPreview->rect().adjusted(1, 1, -1, -1));
    LblNoPreview->hide();

    ChkStartup = new QCheckBox(this);
    ChkStartup->setObjectName(QStringLiteral("ChkStartup"));
    ChkStartup->setGeometry(8, 290, 300, 22);

    BtnOk = new QPushButton(this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setGeometry(455, 287, 75, 29);
    BtnOk->setDefault(true);
    BtnCancel = new QPushButton(this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnCancel->setGeometry(538, 287, 75, 29);

    connect(BtnOk, &QPushButton::clicked, this, &TFormExamples::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(LvwExamples, &QTreeWidget::itemSelectionChanged, this, &TFormExamples::LvwExamplesSelectItem);
    // A double click chooses, as Return does.
    connect(LvwExamples, &QTreeWidget::itemDoubleClicked, this, &TFormExamples::BtnOkClick);

    FormCreate();
}

TFormExamples::~TFormExamples() = default;

void TFormExamples::FormCreate()
{
    setWindowTitle(QStringLiteral("New from examples"));
    LblExamples->setText(QStringLiteral("Existing examples:"));
    BtnOk->setText(QStringLiteral("Ok"));
    BtnCancel->setText(QStringLiteral("Cancel"));
    ChkStartup->setText(QStringLiteral("Show this window at start up"));
    ChkStartup->setChecked(false);

    LvwExamples->setColumnCount(1);
    LvwExamples->setHeaderLabels({QStringLiteral("Name")});
    LvwExamples->setHeaderHidden(true);
    LvwExamples->header()->setStretchLastSection(true);
    LvwExamples->setRootIsDecorated(false);
    LvwExamples->setSelectionMode(QAbstractItemView::SingleSelection);
    LvwExamples->setSelectionBehavior(QAbstractItemView::SelectRows);
    LvwExamples->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Records the blank page as the address before any example is chosen. With no browser and a
    // blank address, nothing is created.
    Navigate(QUrl(QStringLiteral("about:blank")));

    // Examples added later appear after the next start.
    for (const ExampleProject& example : ListExampleProjects(ProgramSubfolder(QStringLiteral("examples")))) {
        auto* item = new QTreeWidgetItem(LvwExamples, {example.Name});
        item->setData(0, kPathRole, example.ProjectPath);
    }
    SelectFirstExample();
}

void TFormExamples::SelectFirstExample()
{
    if (QTreeWidgetItem* first = LvwExamples->topLevelItem(0))
        LvwExamples->setCurrentItem(first);
    ShowExamplePreview();
}

QString TFormExamples::SelectedExamplePath() const
{
    const QList<QTreeWidgetItem*> selected = LvwExamples->selectedItems();
    // With SingleSelection at most one item is selected. No selection gives an empty path.
    return selected.isEmpty() ? QString() : selected.first()->data(0, kPathRole).toString();
}

void TFormExamples::ShowExamplePreview()
{
    const QList<QTreeWidgetItem*> selected = LvwExamples->selectedItems();
    if (selected.isEmpty())
        return;
    const QString name = selected.first()->text(0);
    const QString page = ExamplePreviewPage(ProgramSubfolder(QStringLiteral("examples")), name);
    // Without its page the browser would show its own error page, in words
    // meant for web addresses.
    if (!QFileInfo(page).isFile()) {
        // The label names the example and the browser is sent to the blank page.
        showNoPreview(name);
        return;
    }
    // An empty name hides the label, so the page loaded below is seen.
    showNoPreview(QString());
    Navigate(QUrl::fromLocalFile(page));
}

void TFormExamples::showNoPreview(const QString& example)
{
    // A non-empty name means there is no preview: the label shows the name and the browser goes
    // blank. An empty name only hides the label.
    const bool none = !example.isEmpty();
    if (none) {
        LblNoPreview->setText(QStringLiteral("The example \"%1\" has no preview.").arg(example));
        Navigate(QUrl(QStringLiteral("about:blank")));
    }
    LblNoPreview->setVisible(none);
    // Raised each time so it stays above the browser widget, which joins the layout after the
    // label was made.
    LblNoPreview->raise();
}

void TFormExamples::LvwExamplesSelectItem()
{
    ShowExamplePreview();
}

void TFormExamples::BtnOkClick()
{
    // Both the Ok button and a double click come here, and neither closes the dialog without a
    // selection.
    if (LvwExamples->selectedItems().isEmpty()) {
        Desktop().showError(this, QStringLiteral("Please select an example from the list!"));
        return;
    }
    accept();
}

void TFormExamples::Navigate(const QUrl& url)
{
    // An address the browser already has is not loaded again. Without a browser, the address is
    // still recorded for setVisible or a later call to use.
    if (url == address_ && browser_)
        return;
    address_ = url;
    if (browser_)
        browser_->navigate(url);
    else if (isVisible() && !IsBlank(address_))
        createBrowser();
}

void TFormExamples::createBrowser()
{
    // Made inside the preview panel and added to its layout. The no-preview label is then raised
    // back over it before the first page loads.
    browser_ = MakeEmbeddedBrowser(PnlPreview);
    PnlPreview->layout()->addWidget(browser_->widget());
    LblNoPreview->raise();
    browser_->navigate(address_);
}

void TFormExamples::setVisible(bool visible)
{
    // The view comes before the window is up: a view added to a shown window
    // makes the toolkit build that window anew for the view's drawing, and
    // the new one no longer blocks the main window.
    if (visible && !browser_ && !IsBlank(address_))
        createBrowser();
    QDialog::setVisible(visible);
}
