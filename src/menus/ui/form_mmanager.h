#pragma once

#include "menus/menu_manager_list.h"

#include <QDialog>

#include <memory>
#include <vector>

class EmbeddedBrowser;
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;

// The popup menu manager: every menu in the menu folder, read once when the
// window is made at start-up; here the user makes, edits, deletes and
// previews menus. Its list holds the system's menus while it runs; other
// windows get copies (Menus()). A modal dialog, created once and reused.
class TFormMManager : public QDialog {
    Q_OBJECT
public:
    explicit TFormMManager(QWidget* parent = nullptr);
    ~TFormMManager() override;

    QLabel* LblMenus;
    QListWidget* LvwMenu;
    std::unique_ptr<EmbeddedBrowser> WebMenuPreview;
    QPushButton* BtnNew;
    QPushButton* BtnEdit;
    QPushButton* BtnDelete;
    QPushButton* BtnOk;
    QToolButton* TbnRefresh;
    QMenu* PMNew;
    QAction* mnuNewTemplate;
    QAction* mnuNewBlank;

    // Deep copies of the menus in list order.
    std::vector<TBtnMenu> Menus() const;
    int MenuCount() const { return menus_.count(); }
    const TBtnMenu& MenuAt(int row) const { return menus_.at(row).menu; }
    // The selected row, -1 for none.
    int SelectedRow() const;
    void SelectRow(int row);
    // The row of the first menu called name, ignoring case; -1 for none.
    int RowOfMenu(const QString& name) const;
    // Selects the first menu called name, ignoring case; gives its row, or
    // -1 (nothing selected) when there is none.
    int SelectMenuNamed(const QString& name);

    // Writes the preview page of the selected menu and shows it; without a
    // selection the browser keeps its page.
    void RefreshPreview();

public slots:
    void BtnNewClick();
    void mnuNewBlankClick();
    void mnuNewTemplateClick();
    void BtnEditClick();
    void BtnDeleteClick();
    void LvwMenuSelectItem();
    void TbnRefreshClick();

private:
    void buildControls();
    // Shows the list again from the menus, with row selected (-1: none).
    void showList(int row);
    // Runs the editor on menu until it is left with OK under a name that no
    // other menu has, or whose menu the user agreed to replace; false when
    // the editor was cancelled. except: the row being edited (-1: none).
    bool editUntilNamed(TBtnMenu& menu, bool expand, int except);
    // Writes menu and shows it selected in the list; a failed write is
    // reported and the menu stays listed, so nothing is lost.
    void store(TBtnMenu menu, int row);

    MenuManagerList menus_;
};

// The one instance, created at start-up with the other windows.
extern TFormMManager* FormMManager;
