/*
 * Drives the popup menu manager window over a temporary program folder, a scripted desktop that
 * records message boxes and hands back queued answers, and fake browsers that record the pages
 * they are sent to. Each test writes its menu files first and only then calls start(), because the
 * manager reads the menu folder once, when it is created. Modal windows are answered by a
 * ModalScript: each then() queues the steps to run when the named window opens, left() is expected
 * to reach zero once every queued step has run, and strays() to stay zero where no window should
 * open. Assertions compare the list captions, the files on disk, the selected row and the preview
 * page.
 */
#include "menus/menu_storage.h"
#include "support/menu_files.h"
#include "support/scripted_desktop.h"
#include "support/test_files.h"
#include "support/ui/fake_browser.h"
#include "support/ui/menu_windows.h"
#include "support/ui/modal_script.h"
#include "platform/ui/user_input_widgets.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The manager over a program folder filled before it is made (it reads the
// menu folder once, at creation), with the editor and the template chooser.
class MenuManagerTest : public ::testing::Test {
protected:
    void start()
    {
        // MenuWindows creates the template chooser, editor and manager together; the three raw
        // pointers below only borrow from it and stay valid only while windows_ holds it.
        windows_ = std::make_unique<MenuWindows>();
        templates_ = windows_->templates.get();
        editor_ = windows_->editor.get();
        manager_ = windows_->manager.get();
    }

    TFormMManager& manager() { return *manager_; }
    // Downcasts the manager's preview widget so tests can read navigations, the list of URLs it
    // was asked to show, in order.
    FakeBrowser& preview() { return static_cast<FakeBrowser&>(*manager_->WebMenuPreview); }

    QStringList captions() const
    {
        QStringList out;
        // Captions are read in the list's display order, so expectations also check the sort.
        for (int i = 0; i < manager_->LvwMenu->count(); ++i)
            out << manager_->LvwMenu->item(i)->text();
        return out;
    }
    // Only plain files, sorted by name ignoring case, which is why "other.ini" comes before
    // "Top.ini" in the expectations below.
    QStringList files() const { return QDir(MenuFolder()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase); }

    // Steps for the editor: give the menu a name (and a first entry text)
    // and leave with OK; or leave with Cancel.
    std::function<void()> okAs(const QString& name, const QString& firstEntry = QString())
    {
        // The step captures this and copies both strings, because it runs later, from inside the
        // modal loop the manager starts.
        return [this, name, firstEntry] {
            if (!firstEntry.isEmpty() && editor_->FMenu) {
                // A blank menu may hold no entries yet, so one is added before the first entry's
                // text is set.
                if (editor_->FMenu->Items.empty())
                    editor_->FMenu->Items.emplace_back();
                editor_->FMenu->Items[0].Text = firstEntry;
            }
            editor_->EditName->setText(name);
            editor_->BtnOk->click();
        };
    }
    std::function<void()> cancelAfterChanging()
    {
        return [this] {
            // The change is made to the editor's working menu first, so a later equality check
            // shows that Cancel discarded it.
            if (editor_->FMenu && !editor_->FMenu->Items.empty())
                editor_->FMenu->Items[0].Text = QStringLiteral("changed and cancelled");
            editor_->EditName->setText(QStringLiteral("renamed and cancelled"));
            editor_->BtnCancel->click();
        };
    }

    // Declared before windows_, so the folder, desktop and browsers are destroyed after the
    // windows, in reverse order of declaration.
    ScopedProgramFolder home_;
    ScopedDesktop desktop_;
    ScopedFakeBrowsers browsers_;
    std::unique_ptr<MenuWindows> windows_;
    TFormMenuTemplate* templates_ = nullptr;
    TFormMenuEditor* editor_ = nullptr;
    TFormMManager* manager_ = nullptr;
};

} // namespace

TEST_F(MenuManagerTest, ListsTheMenuFilesUnderTheirFileNames)
{
    // a.ini carries the name key "b", yet it must be listed as "a": captions come from file names,
    // not from the name key.
    home_.write("menu/b.ini", MenuFileBytes("b", "of b"));
    home_.write("menu/a.ini", MenuFileBytes("b", "of a"));
    // A file with no name key still lists and loads, taking its name from the file.
    home_.write("menu/nameless.ini", "[Menu]\r\nbAutosize=1\r\n");
    start();
    EXPECT_EQ(manager().windowTitle(), "Popup menu manager");
    EXPECT_EQ(manager().size(), QSize(528, 316));
    EXPECT_EQ(captions(), (QStringList{"a", "b", "nameless"}));
    const std::vector<TBtnMenu> menus = manager().Menus();
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_EQ(menus[0].Name, "a");
    EXPECT_EQ(menus[0].Items.at(0).Text, "of a");
    EXPECT_EQ(menus[2].Name, "nameless");
    // No row is selected at start, so only the blank page has been shown.
    EXPECT_EQ(manager().SelectedRow(), -1);
    // Nothing selected, nothing previewed beyond the blank page.
    EXPECT_EQ(preview().navigations, QList<QUrl>{QUrl("about:blank")});
}

TEST_F(MenuManagerTest, AnEmptyFolderGivesAnEmptyListWhereEditAndDeleteDoNothing)
{
    start();
    // Nothing is queued, so any window that opened would count as a stray.
    ModalScript script; // any dialog that opened would be a fault
    manager().BtnEditClick();
    manager().BtnDeleteClick();
    EXPECT_EQ(manager().MenuCount(), 0);
    EXPECT_EQ(script.strays(), 0);
    EXPECT_TRUE(desktop_.messages.empty());
}

TEST_F(MenuManagerTest, SelectingARowPreviewsItsMenu)
{
    home_.write("menu/a.ini", MenuFileBytes("a", "first of a"));
    start();
    manager().LvwMenu->setCurrentRow(0);
    // Two navigations: the blank page from creation, then the generated preview page of the
    // selected menu.
    ASSERT_EQ(preview().navigations.size(), 2);
    EXPECT_EQ(preview().navigations.back(), QUrl::fromLocalFile(home_.path() + "preview/menu.html"));
    EXPECT_TRUE(readWholeFile(home_.path() + "preview/menu.html").contains("first of a"));
}

TEST_F(MenuManagerTest, DeleteRemovesTheListedFileNotTheOneItsNameKeyNames)
{
    // As in the listing test, the name key "b" must not steer the delete towards b.ini.
    home_.write("menu/a.ini", MenuFileBytes("b", "of a"));
    home_.write("menu/b.ini", MenuFileBytes("b", "of b"));
    start();
    manager().SelectRow(0);
    manager().BtnDeleteClick();
    EXPECT_EQ(files(), QStringList{"b.ini"});
    EXPECT_EQ(captions(), QStringList{"b"});
    // The first remaining menu is selected and shown.
    EXPECT_EQ(manager().SelectedRow(), 0);
    EXPECT_TRUE(readWholeFile(home_.path() + "preview/menu.html").contains("of b"));

    // Deleting the last one leaves the preview as it was.
    const qsizetype shown = preview().navigations.size();
    // With no menu left there is nothing to select, so the preview gets no new navigation.
    manager().BtnDeleteClick();
    EXPECT_TRUE(files().isEmpty());
    EXPECT_EQ(manager().MenuCount(), 0);
    EXPECT_EQ(preview().navigations.size(), shown);
}

TEST_F(MenuManagerTest, AFailedDeleteIsReportedAndTheMenuStays)
{
    home_.write("menu/a.ini", MenuFileBytes("a", "x"));
    start();
    // The file is replaced by a folder of the same name after start, so the list still shows "a"
    // but removing the file fails.
    ASSERT_TRUE(QFile::remove(MenuFolder() + "a.ini"));
    home_.write("menu/a.ini/keeps.txt", "a folder does not go away as a file does");
    manager().SelectRow(0);
    manager().BtnDeleteClick();
    ASSERT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(desktop_.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(desktop_.messages[0].text.contains("a.ini"));
    EXPECT_EQ(captions(), QStringList{"a"});
}

TEST_F(MenuManagerTest, NewBlankMenuIsSavedListedAndSelected)
{
    home_.write("menu/a.ini", MenuFileBytes("a", "x"));
    start();
    ModalScript script;
    script.then(editor_, okAs("fresh", "Hello"));
    manager().mnuNewBlankClick();
    EXPECT_EQ(script.left(), 0);
    EXPECT_EQ(captions(), (QStringList{"a", "fresh"}));
    EXPECT_EQ(manager().SelectedRow(), 1);
    Result<TBtnMenu> saved = ReadMenuFile(MenuFolder(), "fresh");
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, manager().MenuAt(1));
    EXPECT_TRUE(saved->bAutosize);
    EXPECT_EQ(saved->BgColor, clWhite);
    EXPECT_EQ(saved->SeperateColor, clSilver);
    EXPECT_TRUE(readWholeFile(home_.path() + "preview/menu.html").contains("Hello"));
}

TEST_F(MenuManagerTest, ANameInUseIsAskedForAndLeavesOneItem)
{
    home_.write("menu/Top.ini", MenuFileBytes("Top", "old"));
    start();
    // No: back in the editor, which then gets a free name.
    desktop_.answers = {MessageAnswer::No};
    ModalScript script;
    // "top" differs from the stored "Top" only in letter case, and the message below shows that
    // this counts as the same name.
    script.then(editor_, okAs("top", "new one")).then(editor_, okAs("other"));
    manager().mnuNewBlankClick();
    EXPECT_EQ(script.left(), 0);
    ASSERT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(desktop_.messages[0].text, "A popup menu named top already exists. Do you want to replace it?");
    EXPECT_EQ(captions(), (QStringList{"Top", "other"}));
    EXPECT_EQ(ReadMenuFile(MenuFolder(), "Top")->Items.at(0).Text, "old");

    // Yes: the file is replaced and one item holds it.
    desktop_.answers = {MessageAnswer::Yes};
    script.then(editor_, okAs("TOP", "replaced"));
    manager().mnuNewBlankClick();
    // Replacing keeps the existing caption "Top" and file Top.ini rather than adding an item under
    // "TOP".
    EXPECT_EQ(captions(), (QStringList{"Top", "other"}));
    EXPECT_EQ(files(), (QStringList{"other.ini", "Top.ini"}));
    // The replaced menu is selected at its existing row 0.
    EXPECT_EQ(manager().SelectedRow(), 0);
    EXPECT_EQ(manager().MenuAt(0).Items.at(0).Text, "replaced");
    EXPECT_EQ(ReadMenuFile(MenuFolder(), "Top")->Items.at(0).Text, "replaced");
}

TEST_F(MenuManagerTest, EditCancelledLeavesTheMenuAsItsFileIs)
{
    home_.write("menu/a.ini", MenuFileBytes("a", "as saved"));
    start();
    manager().SelectRow(0);
    ModalScript script;
    script.then(editor_, cancelAfterChanging());
    manager().BtnEditClick();
    EXPECT_EQ(script.left(), 0);
    // After Cancel the listed menu still equals what its file holds, name and entry text alike.
    EXPECT_EQ(manager().MenuAt(0), *ReadMenuFile(MenuFolder(), "a"));
    EXPECT_EQ(captions(), QStringList{"a"});
}

TEST_F(MenuManagerTest, EditUnderANewNameKeepsTheOldMenuBesideTheNewOne)
{
    home_.write("menu/a.ini", MenuFileBytes("a", "old text"));
    start();
    manager().SelectRow(0);
    ModalScript script;
    script.then(editor_, okAs("b", "new text"));
    manager().BtnEditClick();
    EXPECT_EQ(captions(), (QStringList{"a", "b"}));
    // The new menu "b" is appended and selected at row 1, while "a" keeps its old text in memory
    // and on disk.
    EXPECT_EQ(manager().SelectedRow(), 1);
    EXPECT_EQ(manager().MenuAt(0).Items.at(0).Text, "old text");
    EXPECT_EQ(ReadMenuFile(MenuFolder(), "a")->Items.at(0).Text, "old text");
    EXPECT_EQ(ReadMenuFile(MenuFolder(), "b")->Items.at(0).Text, "new text");

    // Only the letter case changed: the same file, the caption stays.
    manager().SelectRow(0);
    // Renaming "a" to "A" must overwrite a.ini without asking about a name in use.
    script.then(editor_, okAs("A", "newer"));
    manager().BtnEditClick();
    EXPECT_EQ(captions(), (QStringList{"a", "b"}));
    EXPECT_EQ(files(), (QStringList{"a.ini", "b.ini"}));
    EXPECT_TRUE(desktop_.messages.empty());
    EXPECT_EQ(ReadMenuFile(MenuFolder(), "a")->Items.at(0).Text, "newer");
}

TEST_F(MenuManagerTest, AMenuThatCouldNotBeReadIsNotEditedIntoAnEmptyOne)
{
    // A 17 MiB file of 'x' is still listed by its file name, but reading it for editing is
    // expected to fail.
    home_.write("menu/huge.ini", QByteArray(17 * 1024 * 1024, 'x'));
    start();
    ASSERT_EQ(captions(), QStringList{"huge"});
    manager().SelectRow(0);
    ModalScript script;
    manager().BtnEditClick();
    // The editor must not open on a menu that could not be read, and the file must keep its full
    // size.
    EXPECT_EQ(script.strays(), 0);
    ASSERT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(desktop_.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(desktop_.messages[0].text.contains("huge.ini"));
    EXPECT_EQ(QFileInfo(MenuFolder() + "huge.ini").size(), 17 * 1024 * 1024);
}

TEST_F(MenuManagerTest, AMenuThatCannotBeWrittenIsReportedAndStaysListed)
{
    start();
    // A file where the menu folder should be: nothing can be written there.
    home_.write("menu", "not a folder");
    ModalScript script;
    script.then(editor_, okAs("kept", "work"));
    manager().mnuNewBlankClick();
    ASSERT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(desktop_.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(desktop_.messages[0].text.contains("kept"));
    // The new menu stays listed in memory with its entry text even though it could not be saved.
    EXPECT_EQ(captions(), QStringList{"kept"});
    EXPECT_EQ(manager().MenuAt(0).Items.at(0).Text, "work");
}

TEST_F(MenuManagerTest, NewFromTemplateStartsFromACopyWithoutItsName)
{
    TBtnMenu tpl;
    tpl.Name = "Blue";
    tpl.BgColor = clBlue;
    tpl.bBgColor = true;
    TBtnMenuItem item;
    item.Text = "from the template";
    tpl.Items.push_back(item);
    // Templates are read from the template folder under the menu folder.
    home_.write("menu/template/Blue.ini", MenuToIniBytes(tpl));
    start();
    QString nameShown = QStringLiteral("unset");
    ModalScript script;
    // The template chooser opens first; its OK leads into the editor with the chosen copy.
    script.then(templates_, [this] { templates_->BtnOk->click(); })
        .then(editor_, [this, &nameShown] {
            nameShown = editor_->EditName->text();
            okAs("mine")();
        });
    manager().mnuNewTemplateClick();
    EXPECT_EQ(script.left(), 0);
    // The copy reaches the editor with its name cleared, so the template's name is not reused.
    EXPECT_EQ(nameShown, "");
    EXPECT_EQ(captions(), QStringList{"mine"});
    EXPECT_EQ(manager().MenuAt(0).BgColor, clBlue);
    EXPECT_EQ(manager().MenuAt(0).Items.at(0).Text, "from the template");
    // Saving as "mine" must leave the template file with its own name.
    EXPECT_EQ(ReadMenuFile(MenuTemplateFolder(), "Blue")->Name, "Blue"); // the template is untouched
}

TEST_F(MenuManagerTest, NewFromTemplateWithNoTemplatesDoesNothingOnOk)
{
    start();
    ModalScript script;
    // With no templates listed, OK on the chooser must not open the editor or add a menu.
    script.then(templates_, [this] { templates_->BtnOk->click(); });
    manager().mnuNewTemplateClick();
    EXPECT_EQ(script.left(), 0);
    EXPECT_EQ(script.strays(), 0);
    EXPECT_EQ(manager().MenuCount(), 0);
}
