/*
 * Drives TFormMenuEditor and its template dialogs through the MenuEditorTest fixture, clicking
 * widgets and checking the effect on the edited record menu_, the tree captions, the preview page,
 * and the messages and dialogs recorded by desktop_. open() loads entries with the given texts,
 * and select() sets the tree selection, where -1 stands for the root node that holds the popup
 * settings. Modal dialogs run inside whileModal: one callback acts on the dialog while the other
 * opens it. desktop_ also hands out scripted answers, colours and file names in order. Scoped
 * FileSizeLimit objects make writes and copies fail so that the error paths can be checked.
 */
#include "platform/web_addresses.h"
#include "menus/menu_names.h"
#include "menus/menu_preview_page.h"
#include "menus/menu_storage.h"
#include "menu_editor_fixture.h"
#include "platform/ui/up_down.h"
#include "support/file_size_limit.h"
#include "platform/ui/user_input_widgets.h"

#include "platform/ui/color_swatch.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

void typeInto(QWidget* w, const QString& text)
{
    QTest::keyClicks(w, text);
}

} // namespace

TEST_F(MenuEditorTest, CreationCaptionsListsAndRanges)
{
    TFormMenuEditor& e = editor();
    // Checks the state right after construction, before any open(): titles, size, button texts,
    // list contents, spin ranges and the dialogs' captions.
    EXPECT_EQ(e.windowTitle(), "Popup menu editor");
    EXPECT_EQ(e.size(), QSize(777, 590));
    EXPECT_EQ(e.BtnApplyToHot->text(), "Apply \r\noptions to \r\nmouse over state");
    EXPECT_EQ(e.TbnSaveAsTemplate->toolTip(), "Save current menu as template");
    for (QComboBox* styles : {e.CmbBorderStyle, e.CmbBorderStyleLeft, e.CmbBorderStyleBottom, e.CmbTdBorderStyleNormal,
                              e.CmbTdBorderStyleHot}) {
        ASSERT_EQ(styles->count(), 8);
        EXPECT_EQ(styles->itemText(7), "outset");
    }
    EXPECT_EQ(e.CmbLink->itemText(3), "_parent");
    EXPECT_TRUE(e.CmbLink->currentText().isEmpty());
    EXPECT_EQ(e.UpDownWidth->maximum(), 2000);
    EXPECT_EQ(e.UpDownNormalSize->minimum(), 1);
    EXPECT_EQ(e.UpDownTdPadding->maximum(), 100);
    EXPECT_EQ(e.ShapeSeperateColor->brushColor(), clSilver);
    EXPECT_EQ(e.MemoText->toPlainText(), "Menuitem1");
    EXPECT_EQ(templates_->windowTitle(), "Popup menu template");
    EXPECT_EQ(names_->windowTitle(), "Save as menu template");
    EXPECT_EQ(names_->LblName->text(), "Please input the menu template name:");
}

TEST_F(MenuEditorTest, TheItemCounterNeverGivesANumberTwiceInOneOpening)
{
    // An empty menu shows the popup settings. Adding the first entry selects it, so the entry tab
    // (1) shows and the popup tab (0) hides.
    open({});
    EXPECT_EQ(captions(), QStringList{});
    EXPECT_TRUE(editor().TabPopup->isVisibleTo(&editor()) || editor().PageSettings->isTabVisible(0));
    click(editor().TbnAdd);
    EXPECT_EQ(texts(), QStringList{"Menuitem0"});
    EXPECT_TRUE(editor().PageSettings->isTabVisible(1));
    EXPECT_FALSE(editor().PageSettings->isTabVisible(0));

    // With two entries the counter starts at 2. The add gives Menuitem2, deleting it does not
    // return the number, and the next add gives Menuitem3.
    open({"A", "B"});
    select({-1});
    click(editor().TbnAdd); // Menuitem2 at the end
    select({2});
    click(editor().TbnDelete);
    select({-1});
    click(editor().TbnAdd);
    EXPECT_EQ(texts(), (QStringList{"A", "B", "Menuitem3"}));

    // The next opening counts from the entries again.
    open({"A", "B"});
    click(editor().TbnAdd);
    EXPECT_EQ(texts(), (QStringList{"A", "B", "Menuitem2"}));
}

TEST_F(MenuEditorTest, AddInsertsBeforeTheFocusedEntryWithItsLook)
{
    open({"A", "B"});
    // Entry B becomes a separator with its own padding and target, to see what a new entry copies
    // from it.
    menu_.Items[1].bAsDivision = true;
    menu_.Items[1].Padding = 8;
    menu_.Items[1].Target = "_top";
    select({1});
    // The new entry goes in at index 1, before B, and takes the focus. It copies B's padding and
    // target but is not a separator, and B now shows as hyphens.
    click(editor().TbnAdd);
    EXPECT_EQ(texts(), (QStringList{"A", "Menuitem2", "B"}));
    EXPECT_EQ(captions(), (QStringList{"A", "Menuitem2", "------------"}));
    EXPECT_FALSE(menu_.Items[1].bAsDivision);
    EXPECT_EQ(menu_.Items[1].Padding, 8);
    EXPECT_EQ(menu_.Items[1].Target, "_top");
    EXPECT_EQ(editor().focusedEntry(), 1);
}

TEST_F(MenuEditorTest, UpOnTheFirstAndDownOnTheLastChangeNothing)
{
    open({"A", "B", "C"});
    auto* browser = dynamic_cast<FakeBrowser*>(editor().WebBrowserMenu.get());
    ASSERT_TRUE(browser);
    // Up on the first entry and Down on the last are no-ops, and the focus stays at 2, so the next
    // Up swaps C with B and follows C to index 1.
    select({0});
    click(editor().TbnUp);
    EXPECT_EQ(texts(), (QStringList{"A", "B", "C"}));
    select({2});
    click(editor().TbnDown);
    EXPECT_EQ(texts(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(editor().focusedEntry(), 2);
    click(editor().TbnUp);
    EXPECT_EQ(texts(), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(captions(), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(editor().focusedEntry(), 1);
}

TEST_F(MenuEditorTest, ADropMovesTheFocusedEntryAndTheTreeStaysFlat)
{
    open({"A", "B", "C", "D"});
    select({3, 0}); // D focused, A also selected: only D moves
    // Dropping onto position 1 moves only D, from index 3 to 1. The tree stays one root with four
    // leaf children, and the root itself cannot be dragged.
    editor().TreeViewMenuDragDrop(editor().focusedEntry(), 1);
    EXPECT_EQ(texts(), (QStringList{"A", "D", "B", "C"}));
    QTreeWidgetItem* root = editor().TreeViewMenu->root();
    ASSERT_EQ(root->childCount(), 4);
    for (int i = 0; i < root->childCount(); ++i)
        EXPECT_EQ(root->child(i)->childCount(), 0);
    EXPECT_EQ(editor().TreeViewMenu->topLevelItemCount(), 1);
    EXPECT_FALSE(root->flags() & Qt::ItemIsDragEnabled);
}

TEST_F(MenuEditorTest, BoldOnThreeSelectedEntriesKeepsTheirOtherStyles)
{
    open({"A", "B", "C", "D"});
    menu_.Items[1].FontNormal.Italic = true;
    menu_.Items[2].FontNormal.Underline = true;
    select({0, 1, 2});
    // Bold is set only on the normal font of each selected entry; italic, underline, the fourth
    // entry and the hot fonts stay as they were.
    editor().ActionBoldNormal->trigger();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(menu_.Items[size_t(i)].FontNormal.Bold) << i;
    EXPECT_FALSE(menu_.Items[3].FontNormal.Bold);
    EXPECT_TRUE(menu_.Items[1].FontNormal.Italic);
    EXPECT_TRUE(menu_.Items[2].FontNormal.Underline);
    EXPECT_FALSE(menu_.Items[0].FontHot.Bold);
}

TEST_F(MenuEditorTest, ASeparatorShowsHyphensAndKeepsThemWhileItsTextChanges)
{
    open({"A", "B", "C"});
    select({0, 1});
    // Unchecking first makes the click check the box whatever state the fixture left, and the
    // click applies to both selected entries.
    editor().ChkSetAsDivision->setChecked(false);
    click(editor().ChkSetAsDivision);
    EXPECT_EQ(captions(), (QStringList{"------------", "------------", "C"}));
    EXPECT_TRUE(menu_.Items[0].bAsDivision && menu_.Items[1].bAsDivision);
    // Text typed while two separators are selected is stored on both, yet their captions keep
    // showing hyphens.
    editor().MemoText->clear();
    typeInto(editor().MemoText, "Line");
    EXPECT_EQ(texts(), (QStringList{"Line", "Line", "C"}));
    EXPECT_EQ(captions(), (QStringList{"------------", "------------", "C"}));
}

TEST_F(MenuEditorTest, TypedLineBreaksAreStoredAsCrLfAndShownAsLines)
{
    open({"A"});
    menu_.Items[0].Text = "One\r\nTwo";
    // Selecting the root and then the entry again makes the memo reload the text set directly on
    // menu_.
    select({-1});
    select({0});
    EXPECT_EQ(editor().MemoText->toPlainText(), "One\nTwo");
    editor().MemoText->moveCursor(QTextCursor::End);
    // The memo shows CRLF as one line break, and a typed Return is stored back as CRLF, giving
    // "One\r\nTwo\r\n3".
    QTest::keyClick(editor().MemoText, Qt::Key_Return);
    typeInto(editor().MemoText, "3");
    EXPECT_EQ(menu_.Items[0].Text, "One\r\nTwo\r\n3");
    EXPECT_EQ(captions(), QStringList{"One\r\nTwo\r\n3"});
}

TEST_F(MenuEditorTest, BorderStylesMatchIgnoringCaseAndAnUnknownOneBecomesSolid)
{
    open({"A"});
    menu_.BrStyle = "DaShEd";
    menu_.BrStyleTop = "wavy";
    menu_.Items[0].BrStyleHot = "RIDGE";
    select({-1});
    // Styles match the combo items ignoring case and show in lower case; "wavy" is not in the list
    // and shows as solid.
    editor().ShowSelectedNode();
    EXPECT_EQ(editor().CmbBorderStyle->currentText(), "dashed");
    EXPECT_EQ(editor().CmbBorderStyleTop->currentText(), "solid");
    // Changing a popup control writes the shown border styles back as well, so BrStyleTop becomes
    // "solid" and BrStyle is stored in lower case.
    click(editor().ChkAutosize);
    EXPECT_EQ(menu_.BrStyleTop, "solid");
    EXPECT_EQ(menu_.BrStyle, "dashed");

    select({0});
    EXPECT_EQ(editor().CmbTdBorderStyleHot->currentText(), "ridge");
}

TEST_F(MenuEditorTest, ApplyingATemplateWithoutEntriesChangesOnlyThePopupSettings)
{
    open({"Home"});
    const TBtnMenuItem before = menu_.Items[0];
    TBtnMenu tpl;
    tpl.Name = "plain";
    tpl.CellSpacing = 7;
    // The template has CellSpacing 7 and no entries; it is written to the template folder, and the
    // chooser is reloaded before use.
    ASSERT_TRUE(WriteMenuFile(MenuTemplateFolder(), tpl).ok());
    templates_->ReloadTemplates();
    // BtnTemplateClick opens the chooser, and OK is clicked while it is modal. The menu keeps its
    // name and its entry and takes only the popup settings.
    whileModal(templates_.get(), [this] { templates_->BtnOk->click(); }, [this] { editor().BtnTemplateClick(); });
    EXPECT_EQ(menu_.CellSpacing, 7);
    EXPECT_EQ(menu_.Name, "main");
    ASSERT_EQ(menu_.Items.size(), 1u);
    EXPECT_EQ(menu_.Items[0], before);
}

TEST_F(MenuEditorTest, OkTrimsTheNameAndRefusesForbiddenCharacters)
{
    open({"A"});
    struct Case {
        QString typed;
        QString message; // empty: accepted
    };
    const Case cases[] = {
        {"a/b", kMenuNameCharactersMessage},
        {"   ", "Please input the popup menu name."},
        {"..", kMenuNameCharactersMessage},
        {"  Products  ", ""},
    };
    // The result is reset to Rejected first, so Accepted can only come from this BtnOkClick; each
    // refusal shows exactly one error message.
    for (const Case& c : cases) {
        desktop_.messages.clear();
        editor().EditName->setText(c.typed);
        editor().setResult(QDialog::Rejected);
        editor().BtnOkClick();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(desktop_.messages.empty());
            EXPECT_EQ(editor().result(), QDialog::Accepted);
        } else {
            ASSERT_EQ(desktop_.messages.size(), 1u) << c.typed.toStdString();
            EXPECT_EQ(desktop_.messages[0].text, c.message);
            EXPECT_EQ(desktop_.messages[0].icon, MessageIcon::Error);
            EXPECT_EQ(editor().result(), QDialog::Rejected);
        }
    }
    // Only the accepted case stores a name, with its blanks trimmed.
    EXPECT_EQ(menu_.Name, "Products");
}

TEST_F(MenuEditorTest, CancelPutsTheMenuBackAsItWas)
{
    open({"A", "B"});
    const TBtnMenu before = menu_;
    // EditMenu runs modally, so the edits and the Cancel click happen inside whileModal while it
    // waits.
    const int result = [&] {
        int r = -1;
        whileModal(
            editor_.get(),
            [this] {
                select({0});
                editor().ActionBoldNormal->trigger();
                click(editor().TbnAdd);
                EXPECT_EQ(menu_.Items.size(), 3u);
                editor().BtnCancel->click();
            },
            [&] { r = editor().EditMenu(&menu_, true); });
        return r;
    }();
    // Cancel returns Rejected and undoes both the bold change and the added entry, leaving menu_
    // equal to the copy taken before.
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(menu_, before);
}

TEST_F(MenuEditorTest, AnUninstalledFontSurvivesApplyingToTheOtherState)
{
    open({"A", "B"});
    // Face names that are not installed must still show in the combos as typed, without falling
    // back to an installed face.
    menu_.Items[0].FontNormal.Name = "No Such Face 3000";
    menu_.Items[0].FontHot.Name = "Another Missing Face";
    select({0});
    EXPECT_EQ(editor().CmbNormalFont->currentText(), "No Such Face 3000");
    EXPECT_EQ(editor().CmbHotFont->currentText(), "Another Missing Face");
    // Applying copies the normal state to the hot state of the selected entry only, so entry B
    // keeps Arial as its hot font.
    click(editor().BtnApplyToHot);
    EXPECT_EQ(menu_.Items[0].FontHot.Name, "No Such Face 3000");
    EXPECT_EQ(menu_.Items[0].FontNormal.Name, "No Such Face 3000");
    EXPECT_EQ(menu_.Items[1].FontHot.Name, "Arial");
}

TEST_F(MenuEditorTest, EntryEditsStopWhenTheRootIsSelected)
{
    open({"A"});
    // With the root selected there is no entry for bold to change, so the record stays the same.
    select({-1});
    const TBtnMenu before = menu_;
    editor().ActionBoldNormal->trigger();
    EXPECT_EQ(menu_, before);
}

TEST_F(MenuEditorTest, ApplyToOtherEntriesKeepsTheirLinks)
{
    open({"A", "B"});
    menu_.Items[0].FontHot.Underline = true;
    menu_.Items[0].Target = "_blank";
    select({0});
    // The hot font style reaches entry B, but B keeps its own Link and its empty Target instead of
    // taking A's.
    click(editor().BtnApplytoItems);
    EXPECT_TRUE(menu_.Items[1].FontHot.Underline);
    EXPECT_EQ(menu_.Items[1].Link, "b.html");
    EXPECT_TRUE(menu_.Items[1].Target.isEmpty());
}

TEST_F(MenuEditorTest, SaveAsTemplateAsksBeforeReplacingAndReportsAFailure)
{
    open({"A"});
    TBtnMenu old;
    old.Name = "Shared";
    ASSERT_TRUE(WriteMenuFile(MenuTemplateFolder(), old).ok());
    templates_->ReloadTemplates();
    const QByteArray before = readWholeFile(MenuTemplateFolder() + "Shared.ini");

    desktop_.answers = {MessageAnswer::No};
    whileModal(names_.get(), [this] {
        // " shared " is trimmed and matches the existing "Shared" ignoring case, so a Yes/No
        // question comes first, and No keeps the file byte for byte.
        names_->EditName->setText(" shared ");
        names_->BtnOk->click();
    }, [this] { editor().TbnSaveAsTemplateClick(); });
    ASSERT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(desktop_.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(readWholeFile(MenuTemplateFolder() + "Shared.ini"), before);

    desktop_.answers = {MessageAnswer::Yes};
    whileModal(names_.get(), [this] {
        names_->EditName->setText("shared");
        names_->BtnOk->click();
    }, [this] { editor().TbnSaveAsTemplateClick(); });
    // Yes replaces the template in the same file, so the chooser still lists one template, now
    // with the editor's single entry.
    ASSERT_EQ(templates_->LvwMenuTemplate->count(), 1);
    templates_->selectFirst();
    ASSERT_TRUE(templates_->selectedMenu());
    EXPECT_EQ(templates_->selectedMenu()->Items.size(), 1u);
    const QByteArray saved = readWholeFile(MenuTemplateFolder() + "Shared.ini");

    // A write that fails is reported and leaves the template as it was.
    for (int i = 0; i < 30; ++i)
        menu_.Items.push_back(NewMenuItem(i));
    desktop_.messages.clear();
    desktop_.answers = {MessageAnswer::Yes};
    {
        FileSizeLimit limit(saved.size());
        whileModal(names_.get(), [this] {
            names_->EditName->setText("Shared");
            names_->BtnOk->click();
        }, [this] { editor().TbnSaveAsTemplateClick(); });
    }
    // Message 0 is the replace question and message 1 the error naming the template; the file
    // stays as it was last saved.
    ASSERT_EQ(desktop_.messages.size(), 2u);
    EXPECT_EQ(desktop_.messages[1].icon, MessageIcon::Error);
    EXPECT_TRUE(desktop_.messages[1].text.contains("Shared"));
    EXPECT_EQ(readWholeFile(MenuTemplateFolder() + "Shared.ini"), saved);
}

TEST_F(MenuEditorTest, TheTemplateNamePromptRefusesBadNames)
{
    struct Case {
        QString typed;
        QString message;
    };
    const Case cases[] = {
        {" \t", "Please input the menu template name."},
        {"a|b", kMenuNameCharactersMessage},
    };
    // Blanks and a tab alone count as no name, and a bar is a forbidden character; each case gives
    // one message and leaves the prompt Rejected.
    for (const Case& c : cases) {
        desktop_.messages.clear();
        names_->EditName->setText(c.typed);
        names_->setResult(QDialog::Rejected);
        names_->BtnOkClick();
        ASSERT_EQ(desktop_.messages.size(), 1u);
        EXPECT_EQ(desktop_.messages[0].text, c.message);
        EXPECT_EQ(names_->result(), QDialog::Rejected);
    }
}

TEST_F(MenuEditorTest, SwatchesWriteTheChosenColourAndCancelChangesNothing)
{
    open({"A", "B", "C"});
    select({-1});
    // Colours are taken in order: red, then a cancelled choice, then the third value.
    desktop_.colors = {TColor(clRed), std::nullopt, TColor(0xFFFFFFFFu)};
    click(editor().ShapeBgColor);
    EXPECT_EQ(menu_.BgColor, clRed);
    // The cancelled choice leaves both the field and the swatch at 0.
    click(editor().ShapeBorderColorTop);
    EXPECT_EQ(menu_.BrColorTop, 0u);
    EXPECT_EQ(editor().ShapeBorderColorTop->brushColor(), 0u);
    click(editor().ShapeSeperateColor); // "no colour" becomes black
    EXPECT_EQ(menu_.SeperateColor, clBlack);

    // Entry swatches write to each selected entry, so entries 0 and 2 get a blue hot font, entry 1
    // stays black, and the normal colours stay gray.
    select({0, 2});
    desktop_.colors = {TColor(clBlue)};
    click(editor().ShapeHotFontColor);
    EXPECT_EQ(menu_.Items[0].FontHot.Color, clBlue);
    EXPECT_EQ(menu_.Items[2].FontHot.Color, clBlue);
    EXPECT_EQ(menu_.Items[1].FontHot.Color, clBlack);
    EXPECT_EQ(menu_.Items[0].FontNormal.Color, clGray);
}

TEST_F(MenuEditorTest, AnEntryEditRewritesThePreviewPageAndShowsIt)
{
    open({"A", "B"});
    auto* browser = dynamic_cast<FakeBrowser*>(editor().WebBrowserMenu.get());
    ASSERT_TRUE(browser);
    // Earlier navigations are cleared so that only those caused by the edit are counted.
    browser->navigations.clear();
    select({1});
    editor().ActionUnderlineHot->trigger();
    // The edit rewrites the file at MenuPreviewPath() with the page MenuPreviewPage builds from
    // the current menu, then navigates to that file.
    EXPECT_EQ(readWholeFile(MenuPreviewPath()), MenuPreviewPage(menu_));
    ASSERT_FALSE(browser->navigations.isEmpty());
    EXPECT_EQ(browser->navigations.back(), QUrl::fromLocalFile(MenuPreviewPath()));

    // A page that cannot be written leaves the browser on the last one.
    browser->navigations.clear();
    // Removing the page and its folder and putting a file named "preview" in their place makes the
    // page unwritable, and the browser then gets no new navigation.
    QFile::remove(MenuPreviewPath());
    QDir().rmdir(home_.path() + "preview");
    home_.write("preview", "a file where the folder should be");
    editor().ActionUnderlineHot->trigger();
    EXPECT_TRUE(browser->navigations.isEmpty());
}

TEST_F(MenuEditorTest, ChoosingAPictureCopiesItIntoThePreviewFolder)
{
    open({"A"});
    select({0});
    const QString fresh = home_.write("pictures/star.gif", "GIF89a star");
    desktop_.fileNames = {fresh};
    // The picture is copied into the preview folder, and only its file name is stored and shown;
    // the open dialog's filter starts with the combined image list.
    click(editor().BtnBrowseIcon);
    EXPECT_EQ(menu_.Items[0].Icon, "star.gif");
    EXPECT_EQ(editor().EditIcon->text(), "star.gif");
    EXPECT_EQ(readWholeFile(home_.path() + "preview/star.gif"), QByteArray("GIF89a star"));
    EXPECT_TRUE(desktop_.messages.empty());
    ASSERT_EQ(desktop_.openRequests.size(), 1u);
    EXPECT_TRUE(desktop_.openRequests[0].filter.startsWith("All (*.bmp *.ico *.gif *.jpg *.jpeg)"));
}

TEST_F(MenuEditorTest, RechoosingAPictureAlreadyInThePreviewFolderKeepsIt)
{
    open({"A"});
    select({0});
    // The picture already sits in the preview folder, so choosing it stores the name without
    // copying it over itself or asking.
    const QString inPreview = home_.write("preview/back.gif", "GIF89a back");
    desktop_.fileNames = {inPreview};
    click(editor().BtnTdBrowseBgImageHot);
    EXPECT_EQ(menu_.Items[0].BgImageHot, "back.gif");
    EXPECT_EQ(readWholeFile(inPreview), QByteArray("GIF89a back"));
    EXPECT_TRUE(desktop_.messages.empty());
}

TEST_F(MenuEditorTest, ReplacingAnotherPictureOfTheSameNameIsAsked)
{
    open({"A"});
    select({-1});
    const QString inPreview = home_.write("preview/back.gif", "GIF89a old");
    const QString other = home_.write("pictures/back.gif", "GIF89a new");
    // Two choices of a different back.gif: the first is refused at the question and the second
    // accepted, which replaces the preview copy.
    desktop_.fileNames = {other, other};
    desktop_.answers = {MessageAnswer::No, MessageAnswer::Yes};
    click(editor().BtnBrowseBgImage);
    EXPECT_TRUE(menu_.BgImage.isEmpty());
    EXPECT_EQ(readWholeFile(inPreview), QByteArray("GIF89a old"));
    click(editor().BtnBrowseBgImage);
    EXPECT_EQ(menu_.BgImage, "back.gif");
    EXPECT_EQ(readWholeFile(inPreview), QByteArray("GIF89a new"));
    // One message per question, the first of them a Yes/No question.
    ASSERT_EQ(desktop_.messages.size(), 2u);
    EXPECT_EQ(desktop_.messages[0].buttons, MessageButtons::YesNo);
}

TEST_F(MenuEditorTest, AFailedOrRefusedPictureCopyChangesNothing)
{
    open({"A"});
    menu_.Items[0].Icon = "old.gif";
    select({0});
    const TBtnMenu before = menu_;
    const QString big = home_.write("pictures/big.gif", QByteArray(4096, 'x'));
    const QString badName = home_.write("pictures/bad:name.gif", "GIF89a");
    desktop_.fileNames = {big};
    {
        // A 4096-byte picture under a 1024-byte limit fails to copy, giving an error that names
        // big.gif and leaving no copy behind.
        FileSizeLimit limit(1024);
        click(editor().BtnBrowseIcon);
    }
    desktop_.fileNames = {badName};
    // A colon in the name is refused with a message naming the file; neither attempt changes the
    // menu or the icon field.
    click(editor().BtnBrowseIcon);
    EXPECT_EQ(menu_, before);
    EXPECT_EQ(editor().EditIcon->text(), "old.gif");
    EXPECT_FALSE(QFile::exists(home_.path() + "preview/big.gif"));
    ASSERT_EQ(desktop_.messages.size(), 2u);
    EXPECT_EQ(desktop_.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(desktop_.messages[0].text.contains("big.gif"));
    EXPECT_TRUE(desktop_.messages[1].text.contains("bad:name.gif"));
}

TEST_F(MenuEditorTest, TheRootIsNeverSelectedTogetherWithEntries)
{
    open({"A", "B", "C"});
    editor().show();
    TMenuTree* tree = editor().TreeViewMenu;
    // Clicks the centre of the node's rectangle in the viewport, so the tree's own selection
    // handling runs as it would for a user.
    const auto clickNode = [tree](QTreeWidgetItem* node, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, tree->visualItemRect(node).center());
    };
    clickNode(tree->entryNode(0), Qt::NoModifier);
    clickNode(tree->entryNode(2), Qt::ControlModifier);
    EXPECT_EQ(editor().selectedEntries(), (std::vector<int>{0, 2}));
    EXPECT_TRUE(editor().PageSettings->isTabVisible(1));

    // Ctrl-clicking the root does not add it to the selection: the root becomes the only selection
    // and the popup tab shows.
    clickNode(tree->root(), Qt::ControlModifier);
    EXPECT_EQ(editor().selectedEntries(), std::vector<int>{-1});
    EXPECT_TRUE(editor().PageSettings->isTabVisible(0));

    // Ctrl-clicking an entry while the root is selected drops the root and leaves that entry
    // alone, whose text the memo then shows.
    clickNode(tree->entryNode(1), Qt::ControlModifier);
    EXPECT_EQ(editor().selectedEntries(), std::vector<int>{1});
    EXPECT_EQ(editor().MemoText->toPlainText(), "B");
}

TEST_F(MenuEditorTest, TheTemplateChooserPreviewsTheSelectedTemplate)
{
    TBtnMenu blue;
    blue.Name = "Blue";
    blue.BgColor = clBlue;
    blue.Items.push_back(NewMenuItem(0));
    // The template is written and the chooser reloaded, so the chooser lists it before anything is
    // selected.
    ASSERT_TRUE(WriteMenuFile(MenuTemplateFolder(), blue).ok());
    templates_->ReloadTemplates();
    auto* browser = dynamic_cast<FakeBrowser*>(templates_->WebBrowserPreview.get());
    ASSERT_TRUE(browser);
    browser->navigations.clear();
    // Selecting the template writes its preview page and navigates to that file exactly once.
    templates_->selectFirst();
    EXPECT_EQ(readWholeFile(MenuPreviewPath()), MenuPreviewPage(blue));
    ASSERT_EQ(browser->navigations.size(), 1);
    EXPECT_EQ(browser->navigations[0], QUrl::fromLocalFile(MenuPreviewPath()));

    // Without a selection the browser keeps its page.
    templates_->LvwMenuTemplate->clearSelection();
    EXPECT_EQ(browser->navigations.size(), 1);
}

TEST_F(MenuEditorTest, TheLinkHelpOpensInTheDefaultBrowser)
{
    // The help button hands kLinkAddressHelpAddress to desktop_ as the only address opened.
    click(editor().BtnAddressHelp);
    EXPECT_EQ(desktop_.opened, QStringList{kLinkAddressHelpAddress});
}
