/*
 * Builds the modal template chooser, which shows a list of the templates read from the template
 * folder beside an embedded browser that previews the selected one. ReloadTemplates fills the list
 * and tags each item with its index into templates_, so selectedMenu and BtnOkClick can map a
 * selection back to its stored menu. Selecting an item writes a preview page and sends the browser
 * to it. OK refuses a template whose file reported a read error and otherwise accepts. The first
 * instance built registers itself in the global FormMenuTemplate and clears it when it is
 * destroyed.
 */
#include "menus/ui/form_menu_template.h"

#include "menus/menu_preview_page.h"
#include "menus/menu_storage.h"
#include "platform/ui/centred_dialog.h"
#include "platform/ui/desktop_services.h"
#include "platform/ui/embedded_browser.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// Set by the first dialog constructed and reset by its destructor; callers such as the menu
// manager check it for null before using it.
TFormMenuTemplate* FormMenuTemplate = nullptr;

TFormMenuTemplate::TFormMenuTemplate(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormMenuTemplate"));
    setWindowTitle(QStringLiteral("Popup menu template"));
    setModal(true);

    LvwMenuTemplate = new QListWidget(this);
    LvwMenuTemplate->setObjectName(QStringLiteral("LvwMenuTemplate"));
    LvwMenuTemplate->setSelectionMode(QAbstractItemView::SingleSelection);
    LvwMenuTemplate->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LvwMenuTemplate->setFixedWidth(170);
    auto* previewFrame = new QFrame(this);
    previewFrame->setFrameShape(QFrame::StyledPanel);
    // The browser is owned through the unique_ptr in WebBrowserPreview, while its widget is placed
    // in the frame's layout below.
    WebBrowserPreview = MakeEmbeddedBrowser(previewFrame, BrowserScripts::Off);
    WebBrowserPreview->widget()->setObjectName(QStringLiteral("WebBrowserPreview"));
    auto* previewLayout = new QVBoxLayout(previewFrame);
    previewLayout->setContentsMargins(1, 1, 1, 1);
    previewLayout->addWidget(WebBrowserPreview->widget());

    BtnOk = new QPushButton(QStringLiteral("Ok"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setDefault(true);
    BtnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    auto* lists = new QHBoxLayout;
    lists->addWidget(LvwMenuTemplate);
    lists->addWidget(previewFrame, 1);
    root->addLayout(lists, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    root->addLayout(buttons);

    connect(BtnOk, &QPushButton::clicked, this, &TFormMenuTemplate::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(LvwMenuTemplate, &QListWidget::itemSelectionChanged, this, &TFormMenuTemplate::LvwMenuTemplateSelectItem);
    // A double-click takes the same path as OK, so a template with a read error is refused there
    // too.
    connect(LvwMenuTemplate, &QListWidget::itemDoubleClicked, this, &TFormMenuTemplate::BtnOkClick);

    // RefreshPreview navigates only after a page was written, so until a template is selected the
    // browser stays on this blank page.
    WebBrowserPreview->navigate(QUrl(QStringLiteral("about:blank")));
    ReloadTemplates();
    setFixedSize(553, 328);
    KeepCentred(this, DialogCentre::ParentWindow);
    // Only the first instance becomes the global; a later one leaves it as it is.
    if (!FormMenuTemplate)
        FormMenuTemplate = this;
}

TFormMenuTemplate::~TFormMenuTemplate()
{
    if (FormMenuTemplate == this)
        FormMenuTemplate = nullptr;
}

void TFormMenuTemplate::ReloadTemplates()
{
    // Blocked so that clear() and the refill fire no itemSelectionChanged, which would write
    // previews for a half-built list.
    const QSignalBlocker block(LvwMenuTemplate);
    LvwMenuTemplate->clear();
    // templates_ is replaced as a whole, so every item is rebuilt with it; items hold indices into
    // this vector. Templates with a readError are listed too.
    templates_ = LoadMenusOfFolder(MenuTemplateFolder());
    for (size_t i = 0; i < templates_.size(); ++i) {
        auto* item = new QListWidgetItem(templates_[i].caption, LvwMenuTemplate);
        // The item stores its index into templates_, for example 2 for the third template read, so
        // the lookup does not depend on the list's row order.
        item->setData(Qt::UserRole, int(i));
    }
}

void TFormMenuTemplate::selectFirst()
{
    // An empty folder leaves nothing selected, so selectedMenu then returns null.
    if (LvwMenuTemplate->count() > 0)
        LvwMenuTemplate->setCurrentRow(0);
}

const TBtnMenu* TFormMenuTemplate::selectedMenu() const
{
    const QList<QListWidgetItem*> selected = LvwMenuTemplate->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    const int index = selected.front()->data(Qt::UserRole).toInt();
    // The range check keeps a stale or missing index from reaching the vector. The pointer stays
    // valid only until the next ReloadTemplates replaces templates_.
    return index >= 0 && index < int(templates_.size()) ? &templates_[size_t(index)].menu : nullptr;
}

void TFormMenuTemplate::BtnOkClick()
{
    const QList<QListWidgetItem*> selected = LvwMenuTemplate->selectedItems();
    if (!selected.isEmpty()) {
        const int index = selected.front()->data(Qt::UserRole).toInt();
        // A template whose file could not be read is refused with its error, and the dialog stays
        // open.
        if (index >= 0 && index < int(templates_.size()) && !templates_[size_t(index)].readError.isEmpty()) {
            Desktop().showError(this, templates_[size_t(index)].readError);
            return;
        }
    }
    // OK with no selection still accepts; the caller then gets null from selectedMenu.
    accept();
}

void TFormMenuTemplate::LvwMenuTemplateSelectItem()
{
    RefreshPreview();
}

void TFormMenuTemplate::RefreshPreview()
{
    const TBtnMenu* menu = selectedMenu();
    // When the page cannot be written, the browser keeps showing its previous page.
    if (menu && WriteMenuPreviewPage(*menu).ok())
        WebBrowserPreview->navigate(QUrl::fromLocalFile(MenuPreviewPath()));
}
