/*
 * Tests of the export wizard's insert branch, run against a page that each test writes into the
 * temporary folder. Every test starts on step 2 with pure HTML chosen and the pictures set to go
 * beside the page. It loads the page through the Browse handler, using a file name queued on the
 * desktop. It then drives Insert, Save, Next, Prev and Reset and checks the editor text, the
 * wizard's FCodeInserted and FChangesSaved flags, the messages recorded on the desktop and the
 * files on disk. Answers to a question have to be queued in desktop.answers before the handler
 * that asks it runs.
 */
#include "web/ui/export_wizard_fixture.h"

#include "menus/menu_storage.h"
#include "support/file_size_limit.h"
#include "support/menu_fixtures.h"

#include <QFileInfo>

using namespace wizard_test;

namespace {

class ExportWizardInsert : public WizardTest {
protected:
    // Runs the shared set-up first, so the two-button bar and the reset wizard exist before step 1
    // is left.
    void SetUp() override
    {
        WizardTest::SetUp();
        // Pure HTML with the prefix box left unchecked gives an empty FPrefix, so the pictures are
        // named tbtn0_0.gif and tbtn1_0.gif with nothing in front.
        chooseKind(false);
        // The resources option that puts the pictures in the page's own folder; the Windows-1252
        // save test finds them there.
        FormExportHtml->RdoInsertSame->setChecked(true);
    }
    static const QByteArray kPage;
};

// LF line breaks and only ASCII, so fromLatin1 of these bytes is exactly the text the editor
// should hold once the page is loaded.
const QByteArray ExportWizardInsert::kPage = "<html>\n<body>\n</body>\n</html>\n";

TEST_F(ExportWizardInsert, InsertSelectsExactlyTheCodeAndReplacesItWhileSelected)
{
    browsePage(writePage(QStringLiteral("page.html"), kPage));
    ASSERT_EQ(editorText(), QString::fromLatin1(kPage));
    // "<html>\n" and "<body>\n" are 7 characters each, so the caret lands at 14, just before the
    // closing body tag.
    const int caret = int(QString::fromLatin1(kPage).indexOf(QStringLiteral("</body>")));
    placeCaret(caret);
    FormExportHtml->BtnInsertClick();
    const QString code = selectedText();
    QString generated;
    // The code expected at the caret is what GetHtmlCode returns when given three empty strings.
    FormMain->GetHtmlCode(QString(), QString(), QString(), generated);
    // The generated code must contain CR LF for the next check to show that the editor holds it
    // with converted line breaks.
    ASSERT_TRUE(generated.contains(QStringLiteral("\r\n")));
    EXPECT_EQ(code, EditorLineBreaks(generated));
    EXPECT_EQ(FormExportHtml->RichEditInsertFile->textCursor().selectionStart(), caret);
    // Insert leaves the code selected and marks it inserted (FCodeInserted -1) but not saved
    // (FChangesSaved 0).
    EXPECT_EQ(editorText(), QString::fromLatin1(kPage).insert(caret, code));
    EXPECT_EQ(FormExportHtml->FCodeInserted, -1);
    EXPECT_EQ(FormExportHtml->FChangesSaved, 0);

    // Again with the code still selected: it replaces the first copy.
    FormExportHtml->BtnInsertClick();
    // The selection was replaced, not added to, so the page still holds exactly one copy at 14.
    EXPECT_EQ(editorText(), QString::fromLatin1(kPage).insert(caret, code));
    EXPECT_EQ(selectedText(), code);

    // With the caret moved to the top: a second copy.
    placeCaret(0);
    FormExportHtml->BtnInsertClick();
    EXPECT_EQ(selectedText(), code);
    EXPECT_EQ(FormExportHtml->RichEditInsertFile->textCursor().selectionStart(), 0);
    // A new copy at offset 0 comes before the first copy, which has not moved relative to the page
    // text.
    EXPECT_EQ(editorText(), code + QString::fromLatin1(kPage).insert(caret, code));
}

// Bytes outside the inserted code survive a load and save unchanged; the code goes back with the
// editor's LF breaks, not CR LF.
TEST_F(ExportWizardInsert, SaveKeepsEveryByteOfAWindows1252PageOutsideTheCode)
{
    // The high bytes in the paragraph are what make this a Windows-1252 page rather than a UTF-8
    // one.
    const QByteArray page = "<html>\n<body>\n<p>caf\xE9 \x93quoted\x94</p>\n</body>\n</html>\n";
    const QString file = writePage(QStringLiteral("page.html"), page);
    browsePage(file);
    // Everything before the closing body tag is ASCII, so this byte offset is also the character
    // offset in the editor.
    const qsizetype head = page.indexOf("</body>");
    placeCaret(int(head));
    FormExportHtml->BtnInsertClick();
    // The inserted code is plain ASCII, so its Latin-1 bytes are the bytes the save should splice
    // into the page.
    QByteArray code = selectedText().toLatin1();
    FormExportHtml->BtnSaveClick();
    // No message at all: both picture copies and the page write succeeded.
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(FormExportHtml->FChangesSaved, -1);
    EXPECT_EQ(readWholeFile(file), page.left(head) + code + page.mid(head));
    // The pictures went beside the page.
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("tbtn0_0.gif"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("tbtn1_0.gif"))));
}

// The wizard reads the page again after each save. Text typed into a
// Windows-1252 page can make its bytes valid UTF-8; the page is still a
// Windows-1252 page for every later save.
TEST_F(ExportWizardInsert, ALaterSaveKeepsThePagesWindows1252)
{
    const QByteArray page = "<html>\n<body>\n<p>\xC3</p>\n</body>\n</html>\n"; // "Ã"
    const QString file = writePage(QStringLiteral("page.html"), page);
    browsePage(file);
    // The single high byte sits just before "</p>", so inserting at afterA puts the new character
    // right after it.
    const int afterA = int(page.indexOf("</p>"));
    ASSERT_EQ(editorText().mid(afterA - 1, 1), QStringLiteral("\u00C3"));
    // "©" after the "Ã": C3 A9, which UTF-8 reads as "é".
    placeCaret(afterA);
    // Typed through the editor's own cursor rather than the Insert button; Save still writes out
    // the whole editor text.
    FormExportHtml->RichEditInsertFile->textCursor().insertText(QStringLiteral("\u00A9"));
    FormExportHtml->BtnSaveClick();
    const QByteArray once = "<html>\n<body>\n<p>\xC3\xA9</p>\n</body>\n</html>\n";
    ASSERT_EQ(readWholeFile(file), once);

    // Then "é" at the start of the body.
    placeCaret(int(page.indexOf("<p>")));
    // The paragraph's offset is unchanged by the first edit, because only ASCII lies before it.
    FormExportHtml->RichEditInsertFile->textCursor().insertText(QStringLiteral("\u00E9"));
    FormExportHtml->BtnSaveClick();
    EXPECT_TRUE(desktop.messages.empty());
    // The "é" must be written as one byte, not as the two bytes UTF-8 uses, even though the
    // reloaded page now looks like valid UTF-8; comparing hex makes a failure show the differing
    // bytes.
    EXPECT_EQ(readWholeFile(file).toHex(' ').toStdString(),
              QByteArray("<html>\n<body>\n\xE9<p>\xC3\xA9</p>\n</body>\n</html>\n").toHex(' ').toStdString());
}

// Leaving step 2 on the insert branch with nothing inserted asks for confirmation, and No keeps
// the wizard on step 2.
TEST_F(ExportWizardInsert, NextWithoutInsertAsksWhetherToSkip)
{
    const QString file = writePage(QStringLiteral("page.html"), kPage);
    browsePage(file);
    desktop.answers = {MessageAnswer::No};
    FormExportHtml->BtnNextClick();
    EXPECT_EQ(FormExportHtml->FStep, 2);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("The required code has not been inserted yet. Are you sure "
                                                       "you want to skip this step?"));
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::YesNo);

    // Yes skips the step without writing anything, not even the pictures.
    desktop.answers = {MessageAnswer::Yes};
    FormExportHtml->BtnNextClick();
    EXPECT_EQ(FormExportHtml->FStep, 3);
    // Nothing written.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{QStringLiteral("page.html")});
    EXPECT_EQ(readWholeFile(file), kPage);
}

TEST_F(ExportWizardInsert, NextAfterInsertAsksToSave)
{
    const QString file = writePage(QStringLiteral("page.html"), kPage);
    browsePage(file);
    FormExportHtml->BtnInsertClick();
    // The two answers are used in order, one per Next: Cancel stays on step 2, and No moves to
    // step 3 without saving.
    desktop.answers = {MessageAnswer::Cancel, MessageAnswer::No};
    FormExportHtml->BtnNextClick();
    EXPECT_EQ(FormExportHtml->FStep, 2);
    FormExportHtml->BtnNextClick();
    EXPECT_EQ(FormExportHtml->FStep, 3);
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Save the changes to file now?"));
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(readWholeFile(file), kPage);

    // Back on step 2, FChangesSaved is still 0, so Next asks again; this time Yes saves and then
    // moves on.
    FormExportHtml->BtnPrevClick();
    desktop.answers = {MessageAnswer::Yes};
    FormExportHtml->BtnNextClick();
    EXPECT_EQ(FormExportHtml->FStep, 3);
    EXPECT_NE(readWholeFile(file), kPage);
    // Saved: no more question.
    FormExportHtml->BtnPrevClick();
    FormExportHtml->BtnNextClick();
    // The count stays at three because a saved page raises no fourth question.
    EXPECT_EQ(desktop.messages.size(), 3u);
    EXPECT_EQ(FormExportHtml->FStep, 3);
}

TEST_F(ExportWizardInsert, AFailedSaveAnsweredYesStaysOnStepTwoWithThePageUnchanged)
{
    // A page too large for the file size limit below, the pictures small enough.
    const QByteArray page = "<html>\n" + QByteArray(40000, 'x') + "\n</html>\n";
    const QString file = writePage(QStringLiteral("page.html"), page);
    browsePage(file);
    FormExportHtml->BtnInsertClick();
    desktop.answers = {MessageAnswer::Yes};
    {
        FileSizeLimit limit(20000);
        // Next asks the save question, Yes is used up, and the save fails, so the failure is the
        // second message.
        FormExportHtml->BtnNextClick();
    }
    EXPECT_EQ(FormExportHtml->FStep, 2);
    EXPECT_EQ(FormExportHtml->FChangesSaved, 0);
    ASSERT_EQ(desktop.messages.size(), 2u);
    // The error text is the prefix followed directly by the page's path, with no space between
    // them.
    EXPECT_TRUE(desktop.messages[1].text.startsWith(QStringLiteral("Can't create file:") + file));
    EXPECT_EQ(readWholeFile(file), page);
}

TEST_F(ExportWizardInsert, APageThatFailsToLoadKeepsThePreviousOne)
{
    // A page is first loaded and given the code, so that the refused load has state to keep.
    const QString first = writePage(QStringLiteral("page.html"), kPage);
    browsePage(first);
    FormExportHtml->BtnInsertClick();
    const QString text = editorText();
    // Too large to be a page: refused before anything is read.
    QFile huge(path(QStringLiteral("huge.html")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // 65 × 1024 × 1024 = 68,157,440 bytes; resize sets the size without the test writing that
    // data.
    ASSERT_TRUE(huge.resize(qint64(65) * 1024 * 1024));
    huge.close();
    desktop.fileNames.push_back(huge.fileName());
    FormExportHtml->BtnBrowseClick();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(desktop.messages[0].text.contains(huge.fileName()));
    EXPECT_EQ(FormExportHtml->EditInsertFile->text(), first);
    EXPECT_EQ(editorText(), text);
    // The earlier page's name, text and inserted flag all remain, as if the second Browse had not
    // happened.
    EXPECT_EQ(FormExportHtml->FCodeInserted, -1);
}

TEST_F(ExportWizardInsert, AReadOnlyPageIsRefusedAndNotLoaded)
{
    const QString file = writePage(QStringLiteral("page.html"), kPage);
    // Only read bits are set, so the owner may not write to the file.
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    // A user that ignores permission bits could still write, which would make the check below
    // meaningless.
    if (QFileInfo(file).isWritable())
        GTEST_SKIP() << "the permission bits do not stop this user (root)";
    browsePage(file);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The file \"%1\" is read-only.").arg(file)});
    // The fixture started from a reset wizard, so nothing had been loaded before and both fields
    // stay empty.
    EXPECT_TRUE(FormExportHtml->EditInsertFile->text().isEmpty());
    EXPECT_TRUE(editorText().isEmpty());
}

TEST_F(ExportWizardInsert, SaveReportsAPageThatVanished)
{
    const QString file = writePage(QStringLiteral("page.html"), kPage);
    browsePage(file);
    FormExportHtml->BtnInsertClick();
    // The page is gone between loading and saving; Save reports it, leaves no file behind and
    // keeps FChangesSaved at 0.
    ASSERT_TRUE(QFile::remove(file));
    FormExportHtml->BtnSaveClick();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(desktop.messages[0].text.startsWith(QStringLiteral("Can't create file:") + file));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(FormExportHtml->FChangesSaved, 0);
}

// The pictures go to the folder named in the code already in the page, not to the folder in the
// field at save time.
TEST_F(ExportWizardInsert, SaveWritesTheResourcesTheInsertedCodeNames)
{
    const QString file = writePage(QStringLiteral("page.html"), kPage);
    FormExportHtml->RdoInsertNew->setChecked(true);
    FormExportHtml->EditInsertNewFolder->setText(QStringLiteral("pics"));
    browsePage(file);
    FormExportHtml->BtnInsertClick();
    // Changed after the insertion: the code in the page still names "pics".
    FormExportHtml->EditInsertNewFolder->setText(QStringLiteral("other"));
    FormExportHtml->RdoInsertSame->setChecked(true);
    FormExportHtml->BtnSaveClick();
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("pics/tbtn0_0.gif"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("other"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("tbtn0_0.gif"))));
}

TEST_F(ExportWizardInsert, AnIncludeFileIsWrittenWithThePage)
{
    // Back to step 1, because the fixture left it with pure HTML and this test needs JavaScript
    // with the prefix "nav".
    FormExportHtml->BtnPrevClick();
    chooseKind(true, QStringLiteral("nav"));
    FormExportHtml->ChkDom->setChecked(true);
    FormExportHtml->RdoInsertNew->setChecked(true);
    FormExportHtml->EditInsertNewFolder->setText(QStringLiteral("js"));
    const QString file = writePage(QStringLiteral("page.html"), kPage);
    browsePage(file);
    FormExportHtml->BtnInsertClick();
    QString snippet;
    // With folder "js", prefix "nav" and DOM on, this is the snippet the insertion should select.
    FormMain->GetJsIncludeCode(QStringLiteral("js"), QStringLiteral("nav"), true, snippet);
    EXPECT_EQ(selectedText(), EditorLineBreaks(snippet));
    FormExportHtml->BtnSaveClick();
    EXPECT_TRUE(desktop.messages.empty());
    QString include;
    FormMain->GetJsCode(QStringLiteral("js"), QStringLiteral("nav"), true, QString(), include);
    ASSERT_FALSE(include.isEmpty());
    // The include file sits in the chosen subfolder, is named from the prefix, and holds
    // GetJsCode's text as UTF-8.
    EXPECT_EQ(readWholeFile(path(QStringLiteral("js/navtovi.js"))), include.toUtf8());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("js/navtbtn1_0.gif"))));
    // The page holds the snippet with its CR LF turned into the editor's LF.
    EXPECT_TRUE(readWholeFile(file).contains(snippet.toLatin1().replace("\r\n", "\n")));
}

TEST_F(ExportWizardInsert, ABadSubFolderIsRefusedBeforeInserting)
{
    browsePage(writePage(QStringLiteral("page.html"), kPage));
    FormExportHtml->RdoInsertNew->setChecked(true);
    // An absolute path is refused as a subfolder, and the error names it in quotes.
    FormExportHtml->EditInsertNewFolder->setText(QStringLiteral("/etc"));
    FormExportHtml->BtnInsertClick();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(desktop.messages[0].text.contains(QStringLiteral("\"/etc\"")));
    EXPECT_EQ(editorText(), QString::fromLatin1(kPage));
    // The refusal comes before the insertion, so the page text is untouched and FCodeInserted
    // stays 0.
    EXPECT_EQ(FormExportHtml->FCodeInserted, 0);
}

TEST_F(ExportWizardInsert, SaveCopiesTheMenuPicturesAndNamesThoseItCouldNot)
{
    // A menu with two items whose icons are "here.gif" and "gone.gif"; only the first is written
    // into the preview folder below.
    TBtnMenu menu = fixtures::BlankMenu();
    menu.Name = QStringLiteral("m");
    menu.Items = {fixtures::DefaultEntry(QStringLiteral("Here")), fixtures::DefaultEntry(QStringLiteral("Gone"))};
    menu.Items[0].Icon = QStringLiteral("here.gif");
    menu.Items[1].Icon = QStringLiteral("gone.gif");
    QDir().mkpath(MenuFolder());
    ASSERT_TRUE(SaveMenuToIni(MenuFolder(), &menu));
    folder.write(QStringLiteral("preview/here.gif"), "GIF89a");
    WebButtonModel* button = FormMain->ButtonList.button(1);
    // -1 is the true value of these flags; it attaches menu "m" to the second button.
    button->Config.MenuEnabled = -1;
    button->Config.MenuName = QStringLiteral("m");

    browsePage(writePage(QStringLiteral("page.html"), kPage));
    FormExportHtml->BtnInsertClick();
    // The inserted code refers to the menu, so Save has menu pictures to copy.
    EXPECT_TRUE(selectedText().contains(QStringLiteral("tbtn_mnu0")));
    FormExportHtml->BtnSaveClick();
    EXPECT_EQ(readWholeFile(path(QStringLiteral("here.gif"))), QByteArray("GIF89a"));
    ASSERT_EQ(desktop.messages.size(), 1u);
    // The icon that could not be found produces one warning naming only it, and the save still
    // counts as done.
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(desktop.messages[0].text.contains(QStringLiteral("gone.gif")));
    EXPECT_FALSE(desktop.messages[0].text.contains(QStringLiteral("here.gif")));
    EXPECT_EQ(FormExportHtml->FChangesSaved, -1);
}

TEST_F(ExportWizardInsert, ResetEmptiesThePage)
{
    browsePage(writePage(QStringLiteral("page.html"), kPage));
    FormExportHtml->BtnInsertClick();
    // Reset clears the page name, the editor and the inserted flag.
    FormExportHtml->BtnResetClick();
    EXPECT_EQ(FormExportHtml->FCodeInserted, 0);
    EXPECT_TRUE(FormExportHtml->EditInsertFile->text().isEmpty());
    EXPECT_TRUE(editorText().isEmpty());
    // Nothing to insert into or save now.
    FormExportHtml->BtnInsertClick();
    FormExportHtml->BtnSaveClick();
    EXPECT_TRUE(editorText().isEmpty());
    EXPECT_TRUE(desktop.messages.empty());
}

} // namespace
