#pragma once

#include "menus/menu_editing.h"
#include "menus/ui/form_menu_editor.h"
#include "menus/ui/form_menu_template.h"
#include "menus/ui/form_template_name.h"
#include "menus/ui/menu_tree.h"
#include "support/scripted_desktop.h"
#include "support/test_files.h"
#include "support/ui/fake_browser.h"

#include <QTimer>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The menu editor with its two small dialogs over a fresh program folder,
// a scripted desktop and fake browsers, editing menu_.
class MenuEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        templates_ = std::make_unique<TFormMenuTemplate>();
        names_ = std::make_unique<TFormTemplateName>();
        editor_ = std::make_unique<TFormMenuEditor>();
    }

    // Loads a menu of the given entry texts into the editor.
    void open(std::initializer_list<const char*> texts)
    {
        menu_ = TBtnMenu{};
        menu_.Name = "main";
        int i = 0;
        for (const char* text : texts) {
            TBtnMenuItem item = NewMenuItem(i++);
            item.Text = text;
            item.Link = QString(text).toLower() + ".html";
            menu_.Items.push_back(item);
        }
        editor().FMenu = &menu_;
        editor().LoadMenu();
    }

    TFormMenuEditor& editor() { return *editor_; }

    // Makes the given entries the selection, the first of them focused.
    void select(std::initializer_list<int> entries)
    {
        TMenuTree* tree = editor().TreeViewMenu;
        tree->clearSelection();
        bool first = true;
        for (int e : entries) {
            QTreeWidgetItem* node = e < 0 ? tree->root() : tree->entryNode(e);
            if (first)
                tree->setCurrentItem(node, 0, QItemSelectionModel::ClearAndSelect);
            else
                node->setSelected(true);
            first = false;
        }
    }

    QStringList captions() const
    {
        QStringList out;
        QTreeWidgetItem* root = editor_->TreeViewMenu->root();
        for (int i = 0; i < root->childCount(); ++i)
            out << root->child(i)->text(0);
        return out;
    }

    QStringList texts() const
    {
        QStringList out;
        for (const TBtnMenuItem& item : menu_.Items)
            out << item.Text;
        return out;
    }

    // Runs action while a modal dialog opens, and answers it with answer
    // once it shows.
    static void whileModal(QDialog* dialog, const std::function<void()>& answer, const std::function<void()>& action)
    {
        QTimer::singleShot(0, dialog, [dialog, answer] {
            if (dialog->isVisible())
                answer();
        });
        action();
    }

    ScopedProgramFolder home_;
    ScopedDesktop desktop_;
    ScopedFakeBrowsers browsers_;
    std::unique_ptr<TFormMenuTemplate> templates_;
    std::unique_ptr<TFormTemplateName> names_;
    std::unique_ptr<TFormMenuEditor> editor_;
    TBtnMenu menu_;
};
