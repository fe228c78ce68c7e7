/*
 * Builds the popup menu manager, which lists the menus held in menus_ beside a browser preview and
 * offers New, Edit, Delete and Close. Each change edits a copy of a menu in the shared
 * FormMenuEditor through editUntilNamed, which loops until the name is free or the user agrees to
 * replace the menu of that name. store then writes the copy through menus_, and showList rebuilds
 * the list with the stored row selected before refreshing the preview. List rows always mirror the
 * indices of menus_, so a row number is used directly as a menu index.
 */
#include "menus/ui/form_mmanager.h"

#include "menus/menu_preview_page.h"
#include "menus/menu_storage.h"
#include "menus/ui/form_menu_editor.h"
#include "menus/ui/form_menu_template.h"
#include "platform/ui/centred_dialog.h"
#include "platform/ui/desktop_services.h"
#include "platform/ui/embedded_browser.h"
#include "platform/ui/form_controls.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// Set by the first dialog constructed and reset by its destructor.
TFormMManager* FormMManager = nullptr;

TFormMManager::TFormMManager(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      menus_(MenuFolder())
{
    setObjectName(QStringLiteral("FormMManager"));
    setWindowTitle(QStringLiteral("Popup menu manager"));
    setModal(true);
    buildControls();

    connect(BtnNew, &QPushButton::clicked, this, &TFormMManager::BtnNewClick);
    connect(mnuNewTemplate, &QAction::triggered, this, &TFormMManager::mnuNewTemplateClick);
    connect(mnuNewBlank, &QAction::triggered, this, &TFormMManager::mnuNewBlankClick);
    connect(BtnEdit, &QPushButton::clicked, this, &TFormMManager::BtnEditClick);
    connect(BtnDelete, &QPushButton::clicked, this, &TFormMManager::BtnDeleteClick);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(TbnRefresh, &QToolButton::clicked, this, &TFormMManager::TbnRefreshClick);
    connect(LvwMenu, &QListWidget::itemSelectionChanged, this, &TFormMManager::LvwMenuSelectItem);
    // A double-click takes the same path as Edit.
    connect(LvwMenu, &QListWidget::itemDoubleClicked, this, &TFormMManager::BtnEditClick);

    menus_.load();
    // Starts with nothing selected, so no preview page is written yet.
    showList(-1);
    WebMenuPreview->navigate(QUrl(QStringLiteral("about:blank")));
    setFixedSize(528, 316);
    KeepCentred(this, DialogCentre::ParentWindow);
    if (!FormMManager)
        FormMManager = this;
}

TFormMManager::~TFormMManager()
{
    if (FormMManager == this)
        FormMManager = nullptr;
}

void TFormMManager::buildControls()
{
    LblMenus = new QLabel(QStringLiteral("Existing popup menus:"), this);
    LblMenus->setObjectName(QStringLiteral("LblMenus"));
    LvwMenu = new QListWidget(this);
    LvwMenu->setObjectName(QStringLiteral("LvwMenu"));
    LvwMenu->setSelectionMode(QAbstractItemView::SingleSelection);
    LvwMenu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LvwMenu->setFixedWidth(180);
    LblMenus->setBuddy(LvwMenu);

    auto* previewFrame = new QFrame(this);
    previewFrame->setFrameShape(QFrame::StyledPanel);
    WebMenuPreview = MakeEmbeddedBrowser(previewFrame, BrowserScripts::Off);
    WebMenuPreview->widget()->setObjectName(QStringLiteral("WebMenuPreview"));
    auto* previewLayout = new QVBoxLayout(previewFrame);
    previewLayout->setContentsMargins(1, 1, 1, 1);
    previewLayout->addWidget(WebMenuPreview->widget());

    BtnNew = new QPushButton(QStringLiteral("New"), this);
    BtnEdit = new QPushButton(QStringLiteral("Edit"), this);
    BtnDelete = new QPushButton(QStringLiteral("Delete"), this);
    BtnOk = new QPushButton(QStringLiteral("Close"), this);
    BtnOk->setDefault(true);
    TbnRefresh = SmallToolButton(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("Refresh menu display"), this);
    // PMNew is not attached to BtnNew; BtnNewClick pops it up under the button.
    PMNew = new QMenu(this);
    mnuNewTemplate = PMNew->addAction(QStringLiteral("New from template"));
    mnuNewBlank = PMNew->addAction(QStringLiteral("New blank menu"));
    BtnNew->setObjectName(QStringLiteral("BtnNew"));
    BtnEdit->setObjectName(QStringLiteral("BtnEdit"));
    BtnDelete->setObjectName(QStringLiteral("BtnDelete"));
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    TbnRefresh->setObjectName(QStringLiteral("TbnRefresh"));
    PMNew->setObjectName(QStringLiteral("PMNew"));
    mnuNewTemplate->setObjectName(QStringLiteral("mnuNewTemplate"));
    mnuNewBlank->setObjectName(QStringLiteral("mnuNewBlank"));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    auto* header = new QHBoxLayout;
    header->addWidget(LblMenus);
    header->addStretch(1);
    header->addWidget(TbnRefresh);
    root->addLayout(header);
    auto* body = new QHBoxLayout;
    body->addWidget(LvwMenu);
    body->addWidget(previewFrame, 1);
    root->addLayout(body, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnNew);
    buttons->addWidget(BtnEdit);
    buttons->addWidget(BtnDelete);
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    root->addLayout(buttons);
}

std::vector<TBtnMenu> TFormMManager::Menus() const
{
    return menus_.menus();
}

int TFormMManager::SelectedRow() const
{
    const QList<QListWidgetItem*> selected = LvwMenu->selectedItems();
    return selected.isEmpty() ? -1 : LvwMenu->row(selected.front());
}

void TFormMManager::SelectRow(int row)
{
    // Any row out of range, including -1, clears the selection instead.
    if (row >= 0 && row < LvwMenu->count())
        LvwMenu->setCurrentRow(row);
    else
        LvwMenu->clearSelection();
}

int TFormMManager::RowOfMenu(const QString& name) const
{
    // An empty name gives -1 without searching.
    return name.isEmpty() ? -1 : menus_.indexOfName(name);
}

int TFormMManager::SelectMenuNamed(const QString& name)
{
    const int row = RowOfMenu(name);
    SelectRow(row);
    return row;
}

void TFormMManager::showList(int row)
{
    {
        // Signals are blocked while the list is rebuilt, so RefreshPreview runs once after the
        // block ends rather than on each change.
        const QSignalBlocker block(LvwMenu);
        LvwMenu->clear();
        // Rows are added in menus_ order, which keeps row i equal to menu index i.
        for (int i = 0; i < menus_.count(); ++i)
            LvwMenu->addItem(menus_.at(i).caption);
        SelectRow(row);
    }
    RefreshPreview();
}

void TFormMManager::RefreshPreview()
{
    const int row = SelectedRow();
    // A page that cannot be written leaves the preview showing the last one.
    if (row >= 0 && WriteMenuPreviewPage(menus_.at(row).menu).ok())
        WebMenuPreview->navigate(QUrl::fromLocalFile(MenuPreviewPath()));
}

void TFormMManager::LvwMenuSelectItem()
{
    RefreshPreview();
}

void TFormMManager::TbnRefreshClick()
{
    RefreshPreview();
}

void TFormMManager::BtnNewClick()
{
    // The menu opens at the button's bottom-left corner, mapped to global coordinates.
    PMNew->popup(BtnNew->mapToGlobal(QPoint(0, BtnNew->height())));
}

bool TFormMManager::editUntilNamed(TBtnMenu& menu, bool expand, int except)
{
    // Without the editor nothing can be edited, and the result is the same as a cancel.
    if (!FormMenuEditor)
        return false;
    // menu is edited in place, so each "No" reopens the editor with the user's changes kept,
    // letting them choose another name.
    for (;;) {
        if (FormMenuEditor->EditMenu(&menu, expand) != QDialog::Accepted)
            return false;
        // except leaves the menu's own row out, so saving an edit under its unchanged name does
        // not count as a clash.
        if (!menus_.nameTaken(menu.Name, except))
            return true;
        const QString question =
            QStringLiteral("A popup menu named %1 already exists. Do you want to replace it?").arg(menu.Name);
        // Yes accepts the clash; callers then look up the row holding that name and store over it.
        if (Desktop().ask(this, question, MessageButtons::YesNo, MessageIcon::Warning) == MessageAnswer::Yes)
            return true;
    }
}

void TFormMManager::store(TBtnMenu menu, int row)
{
    // The name is taken before menu is moved away, so the error message can still use it.
    const QString name = menu.Name;
    // stored gives the index where the menu now sits and the status of the file write.
    const MenuManagerList::Stored stored = menus_.store(std::move(menu), row);
    // The list is shown even when the write failed, so the menu stays visible and selected.
    showList(stored.index);
    if (!stored.written)
        Desktop().showError(this, QStringLiteral("The popup menu \"%1\" could not be saved. It stays in the list; "
                                                 "edit it again once the menu folder can be written.\n%2")
                                      .arg(name, stored.written.message()));
}

void TFormMManager::mnuNewBlankClick()
{
    TBtnMenu menu = NewBlankMenu();
    if (!editUntilNamed(menu, false, -1))
        return;
    // The row of the menu the user agreed to replace, or -1, which makes store add a new entry.
    const int replaced = menus_.indexOfName(menu.Name);
    store(std::move(menu), replaced);
}

void TFormMManager::mnuNewTemplateClick()
{
    if (!FormMenuTemplate)
        return;
    // Selecting the first template and refreshing explicitly gives a preview even when that row
    // was already selected from an earlier use.
    FormMenuTemplate->selectFirst();
    FormMenuTemplate->RefreshPreview();
    if (FormMenuTemplate->exec() != QDialog::Accepted)
        return;
    // Null when OK was pressed with no template selected.
    const TBtnMenu* chosen = FormMenuTemplate->selectedMenu();
    if (!chosen)
        return;
    // A copy, so the template itself is unchanged. Its name is cleared so the user must give the
    // new menu one.
    TBtnMenu menu = *chosen;
    menu.Name.clear();
    if (!editUntilNamed(menu, true, -1))
        return;
    const int replaced = menus_.indexOfName(menu.Name);
    store(std::move(menu), replaced);
}

void TFormMManager::BtnEditClick()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    const NamedMenu& item = menus_.at(row);
    // A menu that could not be read is refused before editing.
    if (!item.readError.isEmpty()) {
        // Saving what could not be read would overwrite the file with an empty menu.
        Desktop().showError(this, item.readError);
        return;
    }
    // The editor works on a copy: Cancel leaves the listed menu as its file is.
    TBtnMenu edited = item.menu;
    const QString oldName = edited.Name;
    if (!editUntilNamed(edited, true, row))
        return;
    // A new name saves a new menu beside the old one, whose file stays.
    const bool renamed = oldName.compare(edited.Name, Qt::CaseInsensitive) != 0;
    // A changed name, compared ignoring case, targets the menu that already has the new name, or
    // -1 to add a new entry. For example, renaming "Tools" to "Extras" when no "Extras" exists
    // adds "Extras" and keeps "Tools".
    const int target = renamed ? menus_.indexOfName(edited.Name, row) : row;
    store(std::move(edited), target);
}

void TFormMManager::BtnDeleteClick()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // A failed removal is reported, and the list is left unchanged.
    if (const Status removed = menus_.remove(row); !removed) {
        Desktop().showError(this, removed.message());
        return;
    }
    // After a deletion the first row is selected, or none when the list is empty.
    showList(menus_.count() > 0 ? 0 : -1);
}
