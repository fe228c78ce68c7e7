// The options window's menu list and the buttons' menus after the popup
// menu manager closes (the main window's menu command).
#include "canvas_fixture.h"

#include "menus/menu_storage.h"
#include "rendering/button_render.h"
#include "menus/ui/form_mmanager.h"
#include "platform/ui/user_input_widgets.h"
#include "support/menu_files.h"
#include "support/special_files.h"
#include "support/ui/fake_browser.h"
#include "support/ui/modal_script.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>

namespace {

using canvas_test::CanvasTest;

class MenuResyncTest : public CanvasTest {
protected:
    // Writes one menu file per entry of menuNames into the folder's menu directory.
    // EmptyMenuFolderResyncTest clears the list, so its folder has no menu files.
    void beforeStart() override
    {
        for (const char* name : menuNames)
            folder.write(QStringLiteral("menu/%1.ini").arg(name), MenuFileBytes(name));
    }

    void SetUp() override
    {
        CanvasTest::SetUp();
        addTemplate();
        makeButtons(3);
    }

    // Gives button index a menu (or the link when menu is null).
    void giveMenu(int index, const char* menu)
    {
        TButtonConfig& c = FormMain->ButtonList.button(index)->Config;
        // Menu and link are set as opposites, so after this call the button has exactly one of
        // them on. A null menu also empties MenuName.
        c.MenuEnabled = menu ? -1 : 0;
        c.LinkEnabled = menu ? 0 : -1;
        c.MenuName = menu ? QString::fromLatin1(menu) : QString();
    }
    const TButtonConfig& config(int index) const { return FormMain->ButtonList.button(index)->Config; }

    // Lists the combo's texts in order, including any "(missing)" item, so a test can compare the
    // whole list at once.
    QStringList comboItems() const
    {
        QStringList out;
        for (int i = 0; i < FormOptions->CmbMenu->count(); ++i)
            out << FormOptions->CmbMenu->itemText(i);
        return out;
    }

    // The menu command, with what the user does in the manager.
    void runMenuCommand(std::function<void()> inManager = {})
    {
        // Queues a step for when the menu manager opens. The step runs the given action and then
        // presses OK. left() being 0 afterwards shows that the manager really opened and the step
        // ran.
        ModalScript script;
        script.then(FormMManager, [inManager] {
            if (inManager)
                inManager();
            FormMManager->BtnOk->click();
        });
        FormMain->TbnMenuClick();
        EXPECT_EQ(script.left(), 0);
    }

    // "Top" starts with a capital so that tests using "top" or "TOP" exercise the case-insensitive
    // lookup.
    std::vector<const char*> menuNames = {"side", "Top"};
    ScopedFakeBrowsers browsers;
};

} // namespace

TEST_F(MenuResyncTest, DeletingTheSelectedButtonsMenuLeavesItOnItsLink)
{
    giveMenu(0, "side");
    giveMenu(1, "side");
    // Only the first of the three buttons is selected. Buttons 0 and 1 share "side", so deleting
    // it must affect a selected and an unselected button alike.
    giveMenu(2, "TOP"); // a listed menu in another letter case
    select("x..");
    FormMain->ShowSelectedButtonOptions();
    ASSERT_TRUE(FormOptions->ChkMenu->isChecked());
    ASSERT_EQ(FormOptions->CmbMenu->currentText(), "side");

    runMenuCommand([] {
        ASSERT_GE(FormMManager->SelectMenuNamed("side"), 0);
        FormMManager->BtnDeleteClick();
    });

    EXPECT_EQ(comboItems(), QStringList{"Top"});
    // 0 is the selected button and 1 the unselected one; both must have fallen back to their link.
    for (int selectedOrNot : {0, 1}) {
        EXPECT_NE(config(selectedOrNot).LinkEnabled, 0) << selectedOrNot;
        EXPECT_EQ(config(selectedOrNot).MenuEnabled, 0) << selectedOrNot;
    }
    // The options window shows the selected button as it now is.
    EXPECT_FALSE(FormOptions->ChkMenu->isChecked());
    EXPECT_TRUE(FormOptions->ChkAddress->isChecked());
    // A menu of the same name in another case is still that menu.
    EXPECT_NE(config(2).MenuEnabled, 0);
    EXPECT_EQ(config(2).MenuName, "TOP");
}

// The fall-back to the link is part of the one change the menu command
// makes: when the bar refuses that change, no button changes at all.
TEST_F(MenuResyncTest, ARefusedChangeLeavesTheFallBackUndoneToo)
{
    // Adds a fourth button, so the selected one ("...x") is not the button with the menu.
    FormMain->TbnAddImageClick();
    ASSERT_EQ(FormMain->ButtonList.count(), 4);
    giveMenu(0, "side");
    // Grown past the bar's budget behind the commands' back, whatever the
    // options give the selected one: every change of this bar is refused.
    for (WebButtonModel* b : FormMain->ButtonList.buttons()) {
        b->Config.AutoSize = 0;
        b->Config.Width = b->Config.Height = kMaxButtonSide;
    }
    select("...x");
    FormMain->ShowSelectedButtonOptions();
    // Snapshot of the button with the menu. The refused change must leave it equal field for
    // field, including the link and menu flags.
    const TButtonConfig before = config(0);
    // Cleared so that the check at the end sees only the message about the refused change.
    desktop.messages.clear();

    runMenuCommand([] {
        ASSERT_GE(FormMManager->SelectMenuNamed("side"), 0);
        FormMManager->BtnDeleteClick();
    });

    EXPECT_EQ(comboItems(), QStringList{"Top"});
    EXPECT_TRUE(config(0) == before) << "the button fell back to its link outside the change";
    EXPECT_FALSE(desktop.messages.empty());
}

TEST_F(MenuResyncTest, TheChosenMenuIsFoundAgainInAnyLetterCase)
{
    giveMenu(0, "top");
    select("x..");
    FormMain->ShowSelectedButtonOptions();
    ASSERT_TRUE(FormOptions->ChkMenu->isChecked());

    // Opens and closes the manager with no change. The chosen menu must still be found, because
    // "top" matches "Top".
    runMenuCommand();

    EXPECT_EQ(comboItems(), (QStringList{"side", "Top"}));
    EXPECT_EQ(FormOptions->CmbMenu->currentText(), "Top");
    EXPECT_TRUE(FormOptions->ChkMenu->isChecked());
    EXPECT_NE(config(0).MenuEnabled, 0);
    // Compared in lower case, because the name may be written back in either spelling.
    EXPECT_EQ(config(0).MenuName.toLower(), "top");
}

TEST_F(MenuResyncTest, ANewMenuReachesTheOptionsWindowAsACopy)
{
    giveMenu(0, nullptr);
    select("x..");
    FormMain->ShowSelectedButtonOptions();
    ASSERT_FALSE(FormOptions->ChkMenu->isChecked());

    runMenuCommand([] { FormMManager->SelectMenuNamed("Top"); });

    EXPECT_EQ(comboItems(), (QStringList{"side", "Top"}));
    ASSERT_EQ(FormOptions->MenuCount(), 2);
    // A different address but equal content: the options window holds its own copy of each menu
    // rather than pointing at the manager's.
    EXPECT_NE(FormOptions->MenuOfItem(0), &FormMManager->MenuAt(0));
    EXPECT_EQ(*FormOptions->MenuOfItem(0), FormMManager->MenuAt(0));
    EXPECT_NE(config(0).LinkEnabled, 0);
}

class EmptyMenuFolderResyncTest : public MenuResyncTest {
protected:
    EmptyMenuFolderResyncTest() { menuNames.clear(); }
};

// The menu folder is empty here, so every named menu is missing. Button 2 is already on its link
// and must stay so.
TEST_F(EmptyMenuFolderResyncTest, EveryButtonWithAMenuFallsBackToItsLink)
{
    giveMenu(0, "gone");
    giveMenu(1, "also gone");
    giveMenu(2, nullptr);
    select("..x");
    FormMain->ShowSelectedButtonOptions();

    runMenuCommand();

    EXPECT_EQ(FormOptions->CmbMenu->count(), 0);
    for (int i : {0, 1, 2}) {
        EXPECT_EQ(config(i).MenuEnabled, 0) << i;
        EXPECT_NE(config(i).LinkEnabled, 0) << i;
    }
}

TEST_F(MenuResyncTest, TheOptionsWindowsManagerButtonOpensOnTheChosenMenuAndTakesTheOneLeftSelected)
{
    giveMenu(0, "top");
    giveMenu(1, "top");
    select("xx.");
    FormMain->ShowSelectedButtonOptions();
    ASSERT_EQ(FormOptions->CmbMenu->currentText(), "Top");

    // -2 tells "never ran" apart from -1, which the manager reports when no row is selected.
    int openedOn = -2;
    ModalScript script;
    script.then(FormMManager, [&openedOn] {
        openedOn = FormMManager->SelectedRow();
        FormMManager->SelectMenuNamed("side");
        FormMManager->BtnOk->click();
    });
    FormOptions->BtnMenuManager->click();
    EXPECT_EQ(script.left(), 0);

    // Row 1 is "Top" in the list ("side", "Top"), so the manager opened on the menu that is chosen
    // in the options window.
    EXPECT_EQ(openedOn, 1);
    EXPECT_EQ(comboItems(), (QStringList{"side", "Top"}));
    EXPECT_EQ(FormOptions->CmbMenu->currentText(), "side");
    // Both selected buttons take the menu left selected in the manager.
    for (int i : {0, 1}) {
        EXPECT_NE(config(i).MenuEnabled, 0) << i;
        EXPECT_EQ(config(i).MenuName, "side") << i;
    }
}

TEST_F(MenuResyncTest, AMenuWhoseFileIsGoneStaysTheButtonsUntilAnotherIsPicked)
{
    giveMenu(0, "gone");
    select("x..");
    FormMain->ShowSelectedButtonOptions();
    // A missing menu is added at the end with " (missing)" after it. ChosenMenuName gives the bare
    // name without that suffix.
    EXPECT_EQ(comboItems(), (QStringList{"side", "Top", "gone (missing)"}));
    EXPECT_EQ(FormOptions->CmbMenu->currentText(), "gone (missing)");
    EXPECT_EQ(FormOptions->ChosenMenuName(), "gone");

    // Any other option edited writes the options into the button: the menu stays.
    FormMain->ApplyOptionsToSelected();
    EXPECT_EQ(config(0).MenuName, "gone");
    EXPECT_NE(config(0).MenuEnabled, 0);

    // Another button shows its own menu, without the missing item.
    select(".x.");
    giveMenu(1, "side");
    FormMain->ShowSelectedButtonOptions();
    EXPECT_EQ(comboItems(), (QStringList{"side", "Top"}));

    select("x..");
    FormMain->ShowSelectedButtonOptions();
    // Picking index 1 ("Top") through the change handler writes it into the button. After the next
    // load the missing item is gone.
    FormOptions->CmbMenu->setCurrentIndex(1);
    FormOptions->CmbMenuChange();
    EXPECT_EQ(config(0).MenuName, "Top");
    FormMain->ShowSelectedButtonOptions();
    EXPECT_EQ(comboItems(), (QStringList{"side", "Top"}));
}

TEST_F(MenuResyncTest, ThePreviewNamesEveryMissingMenu)
{
    giveMenu(0, "gone");
    giveMenu(1, "side");
    giveMenu(2, "GONE");
    // "gone" and "GONE" count as one missing menu, reported once under the spelling of the first
    // button.
    EXPECT_EQ(FormMain->MissingMenuNames(), QStringList{"gone"});
    FormMain->PreviewinInternetExplorer1Click();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(desktop.messages[0].text.contains(QStringLiteral("\"gone\""))) << desktop.messages[0].text.toStdString();
    EXPECT_FALSE(desktop.messages[0].text.contains(QStringLiteral("side")));

    giveMenu(0, "Top");
    giveMenu(2, nullptr);
    desktop.messages.clear();
    // With no missing menus left the preview shows no message.
    FormMain->PreviewinInternetExplorer1Click();
    EXPECT_TRUE(desktop.messages.empty());
}

// A menu file that is there but cannot be read is told as such, by its file
// and the reason, not as a menu to create again.
TEST_F(MenuResyncTest, ThePreviewTellsAMenuFileThatCannotBeReadByItsReason)
{
    const QString file = folder.path() + QStringLiteral("menu/broken.ini");
    // A 5 MiB sparse file exists but is rejected as too large. The message must name the file and
    // the reason instead of calling the menu missing.
    ASSERT_TRUE(MakeSparseFile(file, 5 * 1024 * 1024));
    giveMenu(0, "broken");
    FormMain->PreviewinInternetExplorer1Click();
    ASSERT_EQ(desktop.messages.size(), 1u);
    const QString& text = desktop.messages[0].text;
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(file))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("too large"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("missing"))) << text.toStdString();
}

TEST_F(MenuResyncTest, TheOptionsWindowsManagerClosedWithNoMenuPickedKeepsAMissingMenu)
{
    giveMenu(0, "gone");
    giveMenu(1, "gone");
    select("xx.");
    FormMain->ShowSelectedButtonOptions();
    ASSERT_EQ(FormOptions->ChosenMenuName(), "gone");

    int openedOn = -2;
    ModalScript script;
    script.then(FormMManager, [&openedOn] {
        openedOn = FormMManager->SelectedRow();
        FormMManager->BtnOk->click();
    });
    FormOptions->BtnMenuManager->click();
    EXPECT_EQ(script.left(), 0);

    // With a missing menu chosen, the manager opens with no row selected. Closing it with OK
    // leaves both buttons on "gone" and keeps the marked item in the combo.
    EXPECT_EQ(openedOn, -1);
    EXPECT_EQ(comboItems(), (QStringList{"side", "Top", "gone (missing)"}));
    for (int i : {0, 1}) {
        EXPECT_NE(config(i).MenuEnabled, 0) << i;
        EXPECT_EQ(config(i).MenuName, "gone") << i;
    }
}
