/*
 * Edits one TBtnMenu in place while the modal dialog runs: EditMenu keeps a copy, points FMenu at
 * the menu, loads the name, the popup page and the tree, runs the dialog, and puts the copy back
 * unless it ends Accepted. The tree has one root node for the popup level and one child per entry,
 * in the order of FMenu->Items. TMenuTree maps a node to its entry index, with -1 for the root.
 * Each structure command changes FMenu through the menu_editing helpers, rebuilds the tree on the
 * index they return, then refreshes the preview. ShowSelectedNode runs on every selection or focus
 * change and loads the matching settings tab from FMenu.
 */
#include "menus/ui/form_menu_editor.h"

#include "platform/web_addresses.h"
#include "menus/menu_editing.h"
#include "menus/menu_folder_list.h"
#include "menus/menu_names.h"
#include "menus/ui/form_menu_template.h"
#include "menus/ui/form_template_name.h"
#include "menus/ui/menu_tree.h"
#include "platform/file_names.h"
#include "platform/ui/centred_dialog.h"
#include "platform/ui/color_swatch.h"
#include "platform/ui/desktop_services.h"
#include "platform/ui/embedded_browser.h"
#include "platform/ui/up_down.h"
#include "platform/ui/user_input_widgets.h"
#include "platform/ui/option_control_values.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

// Set by the first editor constructed and cleared only by that one's destructor. Later instances
// leave it alone.
TFormMenuEditor* FormMenuEditor = nullptr;

// Stringizes the member's name into its object name, so NAME_CONTROL(TbnAdd) names the button
// "TbnAdd".
#define NAME_CONTROL(member) member->setObjectName(QStringLiteral(#member))

// The order matters. buildControls creates every member the later steps dereference. Creation
// values are set before any connect*, so setting them fires no slot that is connected afterwards.
TFormMenuEditor::TFormMenuEditor(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormMenuEditor"));
    setWindowTitle(QStringLiteral("Popup menu editor"));
    setModal(true);
    buildControls();
    nameControls();
    setCreationValues();
    connectPopupPage();
    connectEntryPage();
    connectCommands();
    setFixedSize(777, 590);
    KeepCentred(this, DialogCentre::Desktop);
    if (!FormMenuEditor)
        FormMenuEditor = this;
}

TFormMenuEditor::~TFormMenuEditor()
{
    if (FormMenuEditor == this)
        FormMenuEditor = nullptr;
}

// What the controls show before any menu is loaded. LoadMenu and ShowSelectedNode overwrite these
// values.
void TFormMenuEditor::setCreationValues()
{
    ChkAutosize->setChecked(true);
    for (TUserCheckBox* check : {ChkBgColor, ChkBgImage, ChkBorderParts, ChkBorderLeft, ChkBorderTop, ChkBorderRight,
                                 ChkBorderBottom})
        check->setChecked(false);
    for (TUpDown* size : {UpDownWidth, UpDownHeight, UpDownSpacing, UpDownBorderSize, UpDownBorderSizeLeft,
                          UpDownBorderSizeTop, UpDownBorderSizeRight, UpDownBorderSizeBottom})
        size->setPosition(0);
    ShapeSeperateColor->setBrushColor(clSilver);
    for (TColorSwatch* swatch : {ShapeBgColor, ShapeBorderColor, ShapeBorderColorLeft, ShapeBorderColorTop,
                                 ShapeBorderColorRight, ShapeBorderColorBottom})
        swatch->setBrushColor(clWhite);
    CmbLink->setCurrentText(QString());
    // Index 1 is "Middle" in CmbVertical and "Center" in CmbHorizontal, by the order of the lists
    // in buildEntryPage.
    CmbVertical->setCurrentIndex(1);
    CmbHorizontal->setCurrentIndex(1);
    EditBgImage->clear();
    EditLinkAddress->clear();
    EditIcon->clear();
    MemoText->setPlainText(QStringLiteral("Menuitem1"));
    // LoadMenu raises this to the entry count of the loaded menu.
    FItemCounter = 0;
    TreeViewMenu->setItemsExpandable(true);
    WebBrowserMenu->navigate(QUrl(QStringLiteral("about:blank")));
    // Tab 1 is the entry page. It stays hidden until ShowSelectedNode focuses an entry node.
    PageSettings->setTabVisible(1, false);
}

void TFormMenuEditor::connectCommands()
{
    // The focus can move without the selection (Ctrl with the arrow keys).
    connect(TreeViewMenu, &QTreeWidget::itemSelectionChanged, this, &TFormMenuEditor::ShowSelectedNode);
    // ShowSelectedNode reads only the current item, so both signals lead to the same reload. One
    // click can run it twice.
    connect(TreeViewMenu, &QTreeWidget::currentItemChanged, this, &TFormMenuEditor::ShowSelectedNode);
    // The signal gives the dragged entry's index and the index it was dropped on, and both go to
    // DropMenuItem.
    connect(TreeViewMenu, &TMenuTree::entryDropped, this, &TFormMenuEditor::TreeViewMenuDragDrop);
    connect(TbnAdd, &QToolButton::clicked, this, &TFormMenuEditor::TbnAddClick);
    connect(TbnDelete, &QToolButton::clicked, this, &TFormMenuEditor::TbnDeleteClick);
    connect(TbnUp, &QToolButton::clicked, this, &TFormMenuEditor::TbnUpClick);
    connect(TbnDown, &QToolButton::clicked, this, &TFormMenuEditor::TbnDownClick);
    connect(TbnSaveAsTemplate, &QToolButton::clicked, this, &TFormMenuEditor::TbnSaveAsTemplateClick);
    connect(TbnRefresh, &QToolButton::clicked, this, &TFormMenuEditor::RefreshPreview);
    connect(BtnTemplate, &QPushButton::clicked, this, &TFormMenuEditor::BtnTemplateClick);
    connect(BtnAddressHelp, &QToolButton::clicked, this, &TFormMenuEditor::BtnAddressHelpClick);
    connect(BtnOk, &QPushButton::clicked, this, &TFormMenuEditor::BtnOkClick);
    // Rejecting makes EditMenu put the saved copy back into the menu.
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormMenuEditor::FullExpand()
{
    TreeViewMenu->expandAll();
}

// ---- Loading ----

int TFormMenuEditor::EditMenu(TBtnMenu* menu, bool expand)
{
    // A null menu gives Rejected without showing the dialog.
    if (!menu)
        return QDialog::Rejected;
    // The copy must be taken before loading, because from then on every control change is written
    // straight into *menu.
    const TBtnMenu before = *menu;
    FMenu = menu;
    LoadMenu();
    if (expand)
        FullExpand();
    RefreshPreview();
    const int result = exec();
    // Any result other than Accepted restores the copy, including closing the window with its
    // close button.
    if (result != QDialog::Accepted)
        *menu = before;
    // Slots that find FMenu null return at once, so controls touched while the dialog is hidden
    // change no menu.
    FMenu = nullptr;
    return result;
}

// Focuses the root (-1), so the popup page is what the user sees first.
void TFormMenuEditor::LoadMenu()
{
    if (!FMenu)
        return;
    EditName->setText(FMenu->Name);
    loadPopupPage();
    rebuildTree(-1);
    // FItemCounter goes to AddMenuItem and rises by one on each add. It never falls on delete:
    // with 3 entries the first add passes 3, the next passes 4.
    FItemCounter = int(FMenu->Items.size());
    TreeViewMenu->setFocus();
}

// Clears and rebuilds the whole tree from FMenu->Items, then focuses entry focus. It falls back to
// the root for -1 or for an index with no node. Signals stay blocked throughout, so
// ShowSelectedNode runs only once, explicitly, after the rebuild.
void TFormMenuEditor::rebuildTree(int focus)
{
    const QSignalBlocker block(TreeViewMenu);
    TreeViewMenu->clear();
    auto* root = new QTreeWidgetItem(TreeViewMenu, {QStringLiteral("< Pop-up Menu >")});
    // The root can neither be dragged nor take a drop.
    root->setFlags(root->flags() & ~Qt::ItemIsDragEnabled & ~Qt::ItemIsDropEnabled);
    if (FMenu)
        for (const TBtnMenuItem& item : FMenu->Items) {
            auto* node = new QTreeWidgetItem(root, {MenuItemCaption(item)});
            // Nothing is dropped into an entry: a drop means "before it".
            node->setFlags(node->flags() & ~Qt::ItemIsDropEnabled);
        }
    root->setExpanded(true);
    QTreeWidgetItem* focused = focus >= 0 ? TreeViewMenu->entryNode(focus) : root;
    TreeViewMenu->setCurrentItem(focused ? focused : root);
    ShowSelectedNode();
}

// Renames the existing nodes in place without rebuilding, so selection and expansion are kept. An
// entry with no node is skipped.
void TFormMenuEditor::refreshCaptions()
{
    if (!FMenu)
        return;
    for (size_t i = 0; i < FMenu->Items.size(); ++i)
        if (QTreeWidgetItem* node = TreeViewMenu->entryNode(int(i)))
            node->setText(0, MenuItemCaption(FMenu->Items[i]));
}

// An index with no node leaves the current selection unchanged.
void TFormMenuEditor::selectEntry(int index)
{
    QTreeWidgetItem* node = index >= 0 ? TreeViewMenu->entryNode(index) : TreeViewMenu->root();
    if (!node)
        return;
    TreeViewMenu->clearSelection();
    TreeViewMenu->setCurrentItem(node);
}

// The indexes are sorted ascending. The root's -1, when it is selected, comes first.
std::vector<int> TFormMenuEditor::selectedEntries() const
{
    std::vector<int> indexes;
    for (const QTreeWidgetItem* node : TreeViewMenu->selectedItems())
        indexes.push_back(TreeViewMenu->entryIndex(node));
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

int TFormMenuEditor::focusedEntry() const
{
    return TreeViewMenu->entryIndex(TreeViewMenu->currentItem());
}

// Shows exactly one of the two settings tabs, chosen by the focused node, and reloads it from
// FMenu. An entry index is used unchecked against FMenu->Items.
void TFormMenuEditor::ShowSelectedNode()
{
    QTreeWidgetItem* focused = TreeViewMenu->currentItem();
    if (!focused || !FMenu)
        return;
    const int entry = TreeViewMenu->entryIndex(focused);
    const bool popup = entry < 0;
    PageSettings->setTabVisible(0, popup);
    PageSettings->setTabVisible(1, !popup);
    PageSettings->setCurrentIndex(popup ? 0 : 1);
    if (popup)
        loadPopupPage();
    else
        loadEntryPage(FMenu->Items[size_t(entry)]);
}

// ---- Structure ----

void TFormMenuEditor::TbnAddClick()
{
    if (!FMenu)
        return;
    const std::vector<int> selected = selectedEntries();
    // With the root among the selection, -1 is passed as the insert position. Otherwise the
    // focused entry is passed, which is also -1 when the root is focused.
    const bool rootSelected = std::find(selected.begin(), selected.end(), -1) != selected.end();
    const int before = rootSelected ? -1 : focusedEntry();
    // AddMenuItem returns the new entry's index, and that entry is then focused.
    const int added = AddMenuItem(*FMenu, FItemCounter, before);
    ++FItemCounter;
    rebuildTree(added);
    RefreshPreview();
}

void TFormMenuEditor::TbnDeleteClick()
{
    const int entry = focusedEntry();
    if (!FMenu || entry < 0)
        return;
    // Only the focused entry is removed, even when more are selected.
    FMenu->Items.erase(FMenu->Items.begin() + entry);
    // Focus moves to the entry that took its place, or to the new last one. Example: deleting
    // index 2 of 3 gives min(2, 1) = 1. Deleting the only entry gives min(0, -1) = -1, the root.
    const int next = std::min(entry, int(FMenu->Items.size()) - 1);
    rebuildTree(next);
    RefreshPreview();
}

void TFormMenuEditor::TbnUpClick()
{
    const int entry = focusedEntry();
    // The first entry (0) and the root (-1) are not moved up.
    if (!FMenu || entry <= 0)
        return;
    rebuildTree(MoveMenuItemUp(*FMenu, entry));
    RefreshPreview();
}

void TFormMenuEditor::TbnDownClick()
{
    const int entry = focusedEntry();
    // Only the root is refused here. The bound at the last entry is left to MoveMenuItemDown.
    if (!FMenu || entry < 0)
        return;
    rebuildTree(MoveMenuItemDown(*FMenu, entry));
    RefreshPreview();
}

void TFormMenuEditor::TreeViewMenuDragDrop(int from, int target)
{
    if (!FMenu)
        return;
    // DropMenuItem returns the dropped entry's new index, which is focused after the rebuild.
    rebuildTree(DropMenuItem(*FMenu, from, target));
    RefreshPreview();
}

// ---- Whole-menu commands ----

void TFormMenuEditor::BtnApplytoItemsClick()
{
    // Copies the focused entry's options to the other entries. The root is refused.
    const int entry = focusedEntry();
    if (!FMenu || entry < 0)
        return;
    ApplyMenuItemToOthers(*FMenu, entry);
    // Reloads the visible page so it shows the changed menu.
    ShowSelectedNode();
    RefreshPreview();
}

void TFormMenuEditor::BtnTemplateClick()
{
    // Nothing happens when the template chooser instance does not exist.
    if (!FMenu || !FormMenuTemplate)
        return;
    FormMenuTemplate->selectFirst();
    FormMenuTemplate->RefreshPreview();
    if (FormMenuTemplate->exec() != QDialog::Accepted)
        return;
    // The chooser can be accepted with no template chosen.
    const TBtnMenu* tpl = FormMenuTemplate->selectedMenu();
    if (!tpl)
        return;
    ApplyMenuTemplate(*FMenu, *tpl);
    ShowSelectedNode();
    RefreshPreview();
}

void TFormMenuEditor::TbnSaveAsTemplateClick()
{
    if (!FMenu || !FormTemplateName)
        return;
    // Prefilled from the name field as typed, not from FMenu->Name.
    FormTemplateName->EditName->setText(EditName->text());
    if (FormTemplateName->exec() != QDialog::Accepted)
        return;
    const QString name = TrimBlanksAndControls(FormTemplateName->EditName->text());
    // The question is asked only when the template exists. Any answer but Yes ends without saving.
    if (MenuTemplateExists(name)
        && Desktop().ask(this,
                         QStringLiteral("A menu template named \"%1\" already exists. Do you want to replace it?")
                             .arg(name),
                         MessageButtons::YesNo, MessageIcon::Warning)
               != MessageAnswer::Yes)
        return;
    const Status saved = SaveMenuAsTemplate(*FMenu, name);
    // On failure the message says why and the chooser list is left as it was.
    if (!saved) {
        Desktop().showError(this, QStringLiteral("Could not save the menu template \"%1\": %2").arg(name, saved.message()));
        return;
    }
    // Reloads the chooser so the new or replaced template appears there.
    if (FormMenuTemplate)
        FormMenuTemplate->ReloadTemplates();
}

void TFormMenuEditor::BtnOkClick()
{
    // The raw text is checked, and it is stored trimmed. On an error the dialog stays open.
    if (const std::optional<QString> error = MenuNameError(EditName->text(), kMenuNameEmptyMessage)) {
        Desktop().showError(this, *error);
        return;
    }
    if (FMenu)
        FMenu->Name = TrimBlanksAndControls(EditName->text());
    accept();
}

void TFormMenuEditor::BtnAddressHelpClick()
{
    Desktop().openInDefaultApplication(QString::fromLatin1(kLinkAddressHelpAddress));
}

// Gives most controls, though not every label, an object name equal to the member's name.
void TFormMenuEditor::nameControls()
{
    NAME_CONTROL(LblName);
    NAME_CONTROL(EditName);
    NAME_CONTROL(BtnTemplate);
    NAME_CONTROL(BtnOk);
    NAME_CONTROL(BtnCancel);
    NAME_CONTROL(TbnAdd);
    NAME_CONTROL(TbnDelete);
    NAME_CONTROL(TbnUp);
    NAME_CONTROL(TbnDown);
    NAME_CONTROL(TbnSaveAsTemplate);
    NAME_CONTROL(TbnRefresh);
    NAME_CONTROL(TreeViewMenu);
    // WebBrowserMenu is not a widget itself, so the name goes on the widget it shows.
    WebBrowserMenu->widget()->setObjectName(QStringLiteral("WebBrowserMenu"));
    NAME_CONTROL(PageSettings);
    NAME_CONTROL(TabPopup);
    NAME_CONTROL(TabItem);
    NAME_CONTROL(GbxSize);
    NAME_CONTROL(ChkAutosize);
    NAME_CONTROL(EditWidth);
    NAME_CONTROL(UpDownWidth);
    NAME_CONTROL(EditHeight);
    NAME_CONTROL(UpDownHeight);
    NAME_CONTROL(EditSpacing);
    NAME_CONTROL(UpDownSpacing);
    NAME_CONTROL(GbxBackground);
    NAME_CONTROL(ChkBgColor);
    NAME_CONTROL(ShapeBgColor);
    NAME_CONTROL(ChkBgImage);
    NAME_CONTROL(EditBgImage);
    NAME_CONTROL(BtnBrowseBgImage);
    NAME_CONTROL(BtnDeleteBgImage);
    NAME_CONTROL(ShapeSeperateColor);
    NAME_CONTROL(GbxBorder);
    NAME_CONTROL(ChkBorderParts);
    NAME_CONTROL(EditBorderSize);
    NAME_CONTROL(UpDownBorderSize);
    NAME_CONTROL(ShapeBorderColor);
    NAME_CONTROL(CmbBorderStyle);
    NAME_CONTROL(ChkBorderLeft);
    NAME_CONTROL(ChkBorderTop);
    NAME_CONTROL(ChkBorderRight);
    NAME_CONTROL(ChkBorderBottom);
    NAME_CONTROL(CmbBorderStyleLeft);
    NAME_CONTROL(CmbBorderStyleTop);
    NAME_CONTROL(CmbBorderStyleRight);
    NAME_CONTROL(CmbBorderStyleBottom);
    NAME_CONTROL(BtnApplytoItems);
    NAME_CONTROL(ChkSetAsDivision);
    NAME_CONTROL(MemoText);
    NAME_CONTROL(CmbVertical);
    NAME_CONTROL(CmbHorizontal);
    NAME_CONTROL(EditTdPadding);
    NAME_CONTROL(UpDownTdPadding);
    NAME_CONTROL(EditLinkAddress);
    NAME_CONTROL(CmbLink);
    NAME_CONTROL(BtnAddressHelp);
    NAME_CONTROL(EditIcon);
    NAME_CONTROL(BtnBrowseIcon);
    NAME_CONTROL(SpeedButton1);
    NAME_CONTROL(TbnIconAlign1);
    NAME_CONTROL(TbnIconAlign2);
    NAME_CONTROL(TbnIconAlign3);
    NAME_CONTROL(TbnIconAlign4);
    NAME_CONTROL(CmbNormalFont);
    NAME_CONTROL(CmbHotFont);
    NAME_CONTROL(TbnNormalFontStyle1);
    NAME_CONTROL(TbnNormalFontStyle2);
    NAME_CONTROL(TbnNormalFontStyle3);
    NAME_CONTROL(TbnHotFontStyle1);
    NAME_CONTROL(TbnHotFontStyle2);
    NAME_CONTROL(TbnHotFontStyle3);
    NAME_CONTROL(ShapeNormalFontColor);
    NAME_CONTROL(ShapeHotFontColor);
    NAME_CONTROL(CmbTdBorderStyleNormal);
    NAME_CONTROL(CmbTdBorderStyleHot);
    NAME_CONTROL(BtnApplyToHot);
    NAME_CONTROL(BtnApplyToNormal);
}
