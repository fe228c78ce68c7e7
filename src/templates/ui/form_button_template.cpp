/*
 * Runs the template browser. A theme list sits beside a scroll area, and the scroll area holds one
 * thumbnail widget per library template. All thumbnails are created up front and found through
 * thumbnails_ by record address. Selecting a theme, resizing the viewport and each library command
 * go through FormMain->ShowThemeTemplates with the theme to leave and the theme to show.
 * FormMain->ThemeIndex is kept at the list row of the shown theme. The popup menus on a thumbnail
 * or on the list apply, edit, delete and rename, and they report failures from the library command
 * functions in a message.
 */
#include "templates/ui/form_button_template.h"

#include "platform/color.h"
#include "platform/ui/desktop_services.h"
#include "platform/ui/pointer_over.h"
#include "project/ui/form_main.h"
#include "templates/library_commands.h"
#include "templates/library_paths.h"
#include "templates/theme_library.h"
#include "templates/thumbnail.h"
#include "templates/thumbnail_grid.h"
#include "templates/ui/button_image.h"
#include "templates/ui/form_add_theme.h"
#include "templates/ui/form_edit_template.h"
#include "templates/ui/template_editor_run.h"
#include "platform/qt_color.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>

#include <algorithm>
#include <set>

TFormButtonTemplate* FormButtonTemplate = nullptr;

namespace {

const QString kMoreOptionsHint = QStringLiteral("Right click for more options...");
const QString kDeleteTemplateQuestion = QStringLiteral("Are you sure you want to delete this button template?");
const QString kDeleteThemeQuestion = QStringLiteral(
    "All button templates in this theme will be deleted. Are you sure you want to delete this button theme?");

} // namespace

// A tool window of the main window: the window manager keeps it above the
// main window, yet under the program's dialogs and under other programs'
// windows. (Stays-on-top would lift it over every one of those.)
TFormButtonTemplate::TFormButtonTemplate(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FormButtonTemplate"));
    createControls();
    // Wide enough for the theme names and two columns of thumbnails.
    resize(370, 470);
    createMenus();
    FormCreate();
}

// Spontaneous closes come from the window system, such as a close box, and are ignored. A close()
// called by the program goes through.
void TFormButtonTemplate::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void TFormButtonTemplate::createControls()
{
    PageControl = new QTabWidget(this);
    TabSheetTemplate = new QWidget;
    PageControl->addTab(TabSheetTemplate, QString());

    LvwTheme = new QListWidget;
    LvwTheme->setObjectName(QStringLiteral("LvwTheme"));
    LvwTheme->setSelectionMode(QAbstractItemView::SingleSelection);
    LvwTheme->setContextMenuPolicy(Qt::CustomContextMenu);
    LvwTheme->setUniformItemSizes(true);

    ScrollTemplate = new QScrollArea;
    ScrollTemplate->setObjectName(QStringLiteral("ScrollTemplate"));
    ScrollTemplate->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollTemplate->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The area is not resizable, because LayoutThumbnails sizes TemplateArea to the grid's extent
    // itself. The vertical bar appears once the rows run past the viewport.
    ScrollTemplate->setWidgetResizable(false);
    TemplateArea = new QWidget;
    TemplateArea->setObjectName(QStringLiteral("TemplateArea"));
    // The thumbnails blend their transparent edges toward the button face
    // colour; the area behind them is that colour.
    QPalette palette = TemplateArea->palette();
    palette.setColor(QPalette::Window, ToQColor(clBtnFace));
    TemplateArea->setPalette(palette);
    TemplateArea->setAutoFillBackground(true);
    ScrollTemplate->viewport()->setPalette(palette);
    ScrollTemplate->viewport()->setAutoFillBackground(true);
    ScrollTemplate->setWidget(TemplateArea);
    // Resize events of the viewport reach eventFilter, which lays the shown theme out again for
    // the new width.
    ScrollTemplate->viewport()->installEventFilter(this);

    // Themes on the left, the chosen theme's thumbnails on the right; the
    // thumbnails take what the window gains in width.
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(LvwTheme);
    splitter->addWidget(ScrollTemplate);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    LvwTheme->setMinimumWidth(60);
    // The minimum leaves room for one cell and a margin on each side.
    ScrollTemplate->setMinimumWidth(kThumbnailCellWidth + 2 * kThumbnailMargin);
    // The starting split gives 110 to the themes and 2 * 94 + 40 = 228 to the thumbnails, enough
    // for two columns.
    splitter->setSizes({110, 2 * kThumbnailCellWidth + 40});
    auto* sheetLayout = new QHBoxLayout(TabSheetTemplate);
    sheetLayout->setContentsMargins(4, 4, 4, 4);
    sheetLayout->addWidget(splitter);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl);

    connect(LvwTheme, &QListWidget::itemSelectionChanged, this, &TFormButtonTemplate::LvwThemeClick);
    // Key releases in the list also run LvwThemeClick. When the selection already matches
    // ThemeIndex, that call does nothing.
    LvwTheme->installEventFilter(this);
}

void TFormButtonTemplate::createMenus()
{
    PMButtonTemplate = new QMenu(this);
    Applythistemplate1 = PMButtonTemplate->addAction(QString());
    PMButtonTemplate->addSeparator();
    mnuTemplateEdit = PMButtonTemplate->addAction(QString());
    mnuTemplateDelete = PMButtonTemplate->addAction(QString());
    connect(Applythistemplate1, &QAction::triggered, this, &TFormButtonTemplate::Applythistemplate1Click);
    connect(mnuTemplateEdit, &QAction::triggered, this, &TFormButtonTemplate::mnuTemplateEditClick);
    connect(mnuTemplateDelete, &QAction::triggered, this, &TFormButtonTemplate::mnuTemplateDeleteClick);

    PMButtonTheme = new QMenu(this);
    mnuEditTheme = PMButtonTheme->addAction(QString());
    PMButtonTheme->addSeparator();
    mnuDeleteTheme = PMButtonTheme->addAction(QString());
    connect(mnuEditTheme, &QAction::triggered, this, &TFormButtonTemplate::mnuEditThemeClick);
    connect(mnuDeleteTheme, &QAction::triggered, this, &TFormButtonTemplate::mnuDeleteThemeClick);
    // When either popup closes, the thumbnails check the pointer again, because the open menu kept
    // their leave events from them.
    RecheckPointerWhenClosed({PMButtonTemplate, PMButtonTheme}, this, [this] { recheckPointer(); });
    connect(LvwTheme, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // Edit and delete act on the selected theme, so both are disabled when the right click
        // finds no selection.
        const bool onTheme = ItemIndex() >= 0;
        mnuEditTheme->setEnabled(onTheme);
        mnuDeleteTheme->setEnabled(onTheme);
        PMButtonTheme->popup(LvwTheme->viewport()->mapToGlobal(pos));
    });
}

void TFormButtonTemplate::FormCreate()
{
    setWindowTitle(QStringLiteral("Select button template"));
    PageControl->setTabText(PageControl->indexOf(TabSheetTemplate), QStringLiteral("Button template"));
    LvwTheme->setToolTip(kMoreOptionsHint);
    ScrollTemplate->setToolTip(kMoreOptionsHint);
    Applythistemplate1->setText(QStringLiteral("Apply this template"));
    mnuTemplateEdit->setText(QStringLiteral("Edit"));
    mnuTemplateDelete->setText(QStringLiteral("Delete"));
    mnuEditTheme->setText(QStringLiteral("Edit"));
    mnuDeleteTheme->setText(QStringLiteral("Delete"));
}

int TFormButtonTemplate::ItemIndex() const
{
    const QList<QListWidgetItem*> selected = LvwTheme->selectedItems();
    // The list is in single selection mode, so the first selected item is the only one.
    return selected.isEmpty() ? -1 : LvwTheme->row(selected.front());
}

void TFormButtonTemplate::SetItemIndex(int index)
{
    // Signals are blocked so this selection, made by code, does not run LvwThemeClick. An index
    // that names no row leaves nothing selected.
    const QSignalBlocker block(LvwTheme);
    LvwTheme->clearSelection();
    if (QListWidgetItem* item = LvwTheme->item(index)) {
        LvwTheme->setCurrentItem(item);
        item->setSelected(true);
        LvwTheme->scrollToItem(item);
    }
}

TThemeListNode* TFormButtonTemplate::ItemTheme(int index) const
{
    const QListWidgetItem* item = LvwTheme->item(index);
    // Each item carries its node as a void* under Qt::UserRole, put there by FillThemeList. A row
    // that does not exist gives null.
    return item ? static_cast<TThemeListNode*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

void TFormButtonTemplate::FillThemeList(TThemeListNode* selected)
{
    {
        // The list is rebuilt with signals blocked, so clearing and refilling fire no selection
        // changes. The selection is set afterwards by SetItemIndex, which blocks signals too.
        const QSignalBlocker block(LvwTheme);
        LvwTheme->clear();
        for (TThemeListNode* node = FormMain->ThemeList.head(); node; node = node->Next) {
            auto* item = new QListWidgetItem(node->Name, LvwTheme);
            item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(node)));
        }
    }
    SetItemIndex(FormMain->ThemeList.indexOf(selected));
}

TButtonImage* TFormButtonTemplate::CreateThumbnail(TTemplateConfig& tpl)
{
    auto* image = new TButtonImage(TemplateArea, &tpl, kThumbnailWidth, kThumbnailHeight);
    // The entry keyed by the record's address is what ThumbnailOf and ReleaseThumbnail look up.
    thumbnails_[&tpl] = image;
    connect(image, &TButtonImage::applyRequested, this,
            [](TButtonImage* source) { FormMain->ApplyTemplateToSelectedButtons(*source->Template); });
    connect(image, &TButtonImage::popupRequested, this, &TFormButtonTemplate::PopupThumbnailMenu);
    return image;
}

void TFormButtonTemplate::CreateThumbnails(const ThemeLibrary& library)
{
    QStringList blank;
    for (TThemeListNode* node = library.head(); node; node = node->Next) {
        for (TTemplateConfig* tpl = node->FirstTemplate; tpl; tpl = tpl->Next) {
            // Failures are collected and reported once, in a single message, instead of one
            // message per template. Each is named theme/template.
            if (!CreateThumbnail(*tpl)->looksDrawn())
                blank << node->Name + '/' + tpl->Name;
        }
    }
    if (!blank.isEmpty())
        Desktop().showError(this, BlankThumbnailsMessage(blank));
}

TButtonImage* TFormButtonTemplate::ThumbnailOf(const TTemplateConfig* tpl) const
{
    const auto found = thumbnails_.find(tpl);
    // The QPointer turns null if the widget was deleted elsewhere, so a stale entry answers null.
    return found == thumbnails_.end() ? nullptr : found->second.data();
}

void TFormButtonTemplate::ReleaseThumbnail(const TTemplateConfig& tpl)
{
    const auto found = thumbnails_.find(&tpl);
    if (found == thumbnails_.end())
        return;
    TButtonImage* image = found->second.data();
    // The entry is erased first, so no later lookup finds it. A null pointer means the widget is
    // already gone, and only the entry needed removing.
    thumbnails_.erase(found);
    if (!image)
        return;
    // The widget is cut off from the record and hidden at once, but deleted later. PopupComponent
    // is a QPointer, so it clears when the widget finally goes.
    image->Template = nullptr;
    image->setVisible(false);
    image->deleteLater();
}

void TFormButtonTemplate::HideThumbnails(const std::vector<TTemplateConfig*>& templates)
{
    for (const TTemplateConfig* tpl : templates) {
        if (TButtonImage* image = ThumbnailOf(tpl))
            image->setVisible(false);
    }
}

int TFormButtonTemplate::TemplateAreaWidth() const
{
    return ScrollTemplate->viewport()->width();
}

void TFormButtonTemplate::LayoutThumbnails(const std::vector<TTemplateConfig*>& templates)
{
    std::vector<TButtonImage*> images;
    for (TTemplateConfig* tpl : templates) {
        if (TButtonImage* image = ThumbnailOf(tpl))
            images.push_back(image);
    }
    // Anything else on the area is hidden, so no two themes ever overlap.
    const std::set<TButtonImage*> shown(images.begin(), images.end());
    // Only direct children are searched. Any thumbnail still on the area from another theme is
    // hidden here.
    for (TButtonImage* other : TemplateArea->findChildren<TButtonImage*>(Qt::FindDirectChildrenOnly)) {
        if (!shown.count(other))
            other->setVisible(false);
    }
    const int width = TemplateAreaWidth();
    const std::vector<QPoint> positions = ThumbnailGridPositions(width, int(images.size()));
    const QSize extent = ThumbnailGridExtent(width, int(images.size()));
    // The area is at least the viewport's size, so its background fills the view, and larger when
    // the grid needs it; the vertical bar follows from that. With one forced column in a narrow
    // view the area is wider, and the horizontal bar stays off.
    TemplateArea->resize(std::max(width, extent.width()), std::max(ScrollTemplate->viewport()->height(), extent.height()));
    for (std::size_t i = 0; i < images.size(); ++i) {
        TButtonImage* image = images[i];
        // A thumbnail that sits under another parent is moved back onto the area, so it scrolls
        // with the others.
        if (image->parentWidget() != TemplateArea)
            image->setParent(TemplateArea);
        image->move(positions[i]);
        image->setVisible(true);
    }
}

void TFormButtonTemplate::LvwThemeClick()
{
    const int index = ItemIndex();
    // With no selection, for example after a click on empty space, the selection goes back to the
    // shown theme when that row exists.
    if (index < 0) {
        // The list always shows which theme the thumbnails belong to.
        if (ItemTheme(FormMain->ThemeIndex))
            SetItemIndex(FormMain->ThemeIndex);
        return;
    }
    // Clicking the shown theme again, or a key release that moved nothing, does no work.
    if (index == FormMain->ThemeIndex)
        return;
    // The theme to leave and the theme to show are passed first, and only then is the new row
    // recorded.
    FormMain->ShowThemeTemplates(ItemTheme(FormMain->ThemeIndex), ItemTheme(index));
    FormMain->ThemeIndex = index;
}

void TFormButtonTemplate::LvwThemeKeyUp()
{
    LvwThemeClick();
}

void TFormButtonTemplate::ScrollTemplateResize()
{
    // Passing the same theme as both old and new lays its thumbnails out again for the current
    // viewport width.
    if (TThemeListNode* node = SelectedTheme())
        FormMain->ShowThemeTemplates(node, node);
}

void TFormButtonTemplate::recheckPointer()
{
    // This covers every thumbnail, hidden ones included. RecheckPointer acts only on those showing
    // the mouse-over look.
    for (TButtonImage* image : TemplateArea->findChildren<TButtonImage*>())
        image->RecheckPointer();
}

void TFormButtonTemplate::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Regaining activation is the other moment when a leave event may have gone unheard.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        recheckPointer();
}

void TFormButtonTemplate::PopupThumbnailMenu(TButtonImage* image, const QPoint& globalPos)
{
    // The thumbnail is remembered for the menu's actions. Because PopupComponent is a QPointer, it
    // clears if the thumbnail is deleted while the menu is open.
    PopupComponent = image;
    PMButtonTemplate->popup(globalPos);
}

void TFormButtonTemplate::Applythistemplate1Click()
{
    // By the time the action runs, the thumbnail may be gone or released, with its Template null.
    if (PopupComponent && PopupComponent->Template)
        FormMain->ApplyTemplateToSelectedButtons(*PopupComponent->Template);
}

void TFormButtonTemplate::mnuTemplateEditClick()
{
    TTemplateConfig* tpl = PopupComponent ? PopupComponent->Template : nullptr;
    if (!tpl)
        return;
    // Without a selection, the first theme is selected and made the shown index. This gives the
    // editor's theme list a fallback when the record's own theme is not found.
    if (ItemIndex() < 0 && LvwTheme->count() > 0) {
        SetItemIndex(0);
        FormMain->ThemeIndex = 0;
    }
    TThemeListNode* theme = FormMain->ThemeList.themeOf(tpl);
    FormEditTemplate->FillThemeList(theme ? theme : SelectedTheme());
    FormEditTemplate->LoadTemplate(*tpl);
    RunTemplateEditor();
}

void TFormButtonTemplate::mnuTemplateDeleteClick()
{
    // The question below runs a modal loop in which the thumbnail can be deleted or released. The
    // check is therefore repeated after the answer.
    const QPointer<TButtonImage> image = PopupComponent;
    if (!image || !image->Template)
        return;
    if (Desktop().ask(this, kDeleteTemplateQuestion, MessageButtons::YesNo, MessageIcon::Information)
        == MessageAnswer::No)
        return;
    if (!image || !image->Template)
        return;
    // If the library frees the record, ReleaseThumbnail detaches this widget. Nothing below reads
    // image again.
    const Status deleted = DeleteTemplateFromLibrary(FormMain->ThemeList, TemplateLibraryFolder(), image->Template);
    if (!deleted)
        Desktop().showError(this, deleted.message());
    // This runs whether or not the delete succeeded, re-showing the selected theme from the
    // library as it now stands.
    if (ItemIndex() < 0 && LvwTheme->count() > 0) {
        SetItemIndex(0);
        FormMain->ThemeIndex = 0;
    }
    FormMain->ShowThemeTemplates(SelectedTheme(), SelectedTheme());
}

void TFormButtonTemplate::mnuEditThemeClick()
{
    TThemeListNode* node = SelectedTheme();
    if (!node)
        return;
    FormAddTheme->EditName->setText(node->Name);
    if (FormAddTheme->exec() != QDialog::Accepted)
        return;
    // A name that is blank after trimming changes nothing, even after Ok.
    if (FormAddTheme->EditName->text().trimmed().isEmpty())
        return;
    const Status renamed =
        RenameThemeInLibrary(FormMain->ThemeList, TemplateLibraryFolder(), node, FormAddTheme->EditName->text());
    if (!renamed) {
        Desktop().showError(this, renamed.message());
        return;
    }
    // The themes are listed again so the new name shows, and the renamed node stays shown and
    // selected.
    showThemeAfterChange(node);
}

void TFormButtonTemplate::mnuDeleteThemeClick()
{
    TThemeListNode* node = SelectedTheme();
    if (!node)
        return;
    // With three buttons, both No and Cancel end the command.
    if (Desktop().ask(this, kDeleteThemeQuestion, MessageButtons::YesNoCancel, MessageIcon::Warning)
        != MessageAnswer::Yes)
        return;
    // The row is remembered so the theme at the same place, or the new last one, is selected
    // afterwards. Deleting row 2 of 3 leaves 2 rows, and min(2, 1) selects row 1.
    const int oldIndex = ItemIndex();
    // The theme's thumbnails are put away, with nothing to show, before the library frees their
    // records.
    FormMain->ShowThemeTemplates(node, nullptr);
    const Status deleted = DeleteThemeFromLibrary(FormMain->ThemeList, TemplateLibraryFolder(), node);
    if (!deleted) {
        Desktop().showError(this, deleted.message());
        // On failure the node is still in the library, so it is listed and shown again.
        showThemeAfterChange(node);
        return;
    }
    FillThemeList(nullptr);
    if (LvwTheme->count() > 0) {
        SetItemIndex(std::min(oldIndex, LvwTheme->count() - 1));
        // Null is passed as the old theme because the deleted theme's thumbnails were already put
        // away.
        FormMain->ShowThemeTemplates(nullptr, SelectedTheme());
    }
    // ThemeIndex becomes -1 when no theme is left.
    FormMain->ThemeIndex = ItemIndex();
}

void TFormButtonTemplate::showThemeAfterChange(TThemeListNode* shown)
{
    FillThemeList(shown);
    FormMain->ShowThemeTemplates(shown, shown);
    FormMain->ThemeIndex = ItemIndex();
}

bool TFormButtonTemplate::eventFilter(QObject* watched, QEvent* event)
{
    // After handling, the event still goes to the base filter, so it is never swallowed here.
    if (watched == ScrollTemplate->viewport() && event->type() == QEvent::Resize)
        ScrollTemplateResize();
    else if (watched == LvwTheme && event->type() == QEvent::KeyRelease)
        LvwThemeKeyUp();
    return QWidget::eventFilter(watched, event);
}
