#pragma once

#include "menus/menu_folder_list.h"

#include <QDialog>

#include <memory>

#include <vector>

class EmbeddedBrowser;
class QListWidget;
class QPushButton;

// The menu template chooser: the templates of "menu/template/" with a
// preview of the selected one. A modal dialog, created once at start-up and
// reused; the list is loaded at creation and reloaded when a template is saved.
class TFormMenuTemplate : public QDialog {
    Q_OBJECT
public:
    explicit TFormMenuTemplate(QWidget* parent = nullptr);
    ~TFormMenuTemplate() override;

    QListWidget* LvwMenuTemplate;
    std::unique_ptr<EmbeddedBrowser> WebBrowserPreview;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;

    // Reads the template folder again into the list.
    void ReloadTemplates();
    // Selects the first template, when there is one.
    void selectFirst();
    // The selected template's menu; null when none is selected.
    const TBtnMenu* selectedMenu() const;
    // Writes the preview page of the selected template and shows it;
    // without a selection the browser keeps its page.
    void RefreshPreview();

public slots:
    void LvwMenuTemplateSelectItem();

private:
    std::vector<NamedMenu> templates_;
};

// The one instance, created at start-up with the other windows.
extern TFormMenuTemplate* FormMenuTemplate;
