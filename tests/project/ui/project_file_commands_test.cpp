/*
 * Tests the main window's Save, Save As, Open and close-query commands against a scripted desktop.
 * The desktop hands out queued file names and message answers in order, and records every save
 * dialog, open dialog and message box. Each test builds a bar, runs a command, then checks the
 * file on disk, ProjectFileName, the window caption and Modified, which these tests set to -1 for
 * unsaved work and expect to be 0 after a save. The failure cases check that the open project, its
 * name and its modified mark are left as they were.
 */
#include "canvas_fixture.h"

#include "platform/process_start.h"
#include "project/project_file.h"
#include "project/project_fixtures.h"
#include "rendering/button_size.h"
#include "support/file_size_limit.h"
#include "support/memory_limit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QToolButton>

#include <sys/wait.h>

using namespace canvas_test;

namespace {

class ProjectFileCommands : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        // Every test in this suite starts with a template added after the base canvas setup.
        addTemplate();
    }

    // Joins by plain concatenation with no separator added, so "bar.zdp" is appended straight onto
    // folder.path().
    QString pathOf(const char* name) const { return folder.path() + QString::fromLatin1(name); }

    // The last message box, which must be an error.
    QString lastError() const
    {
        // Returning an empty string makes a following contains() check fail instead of reading
        // back() from an empty list.
        if (desktop.messages.empty())
            return QString();
        // EXPECT rather than ASSERT, so a wrong icon is reported and the text is still returned
        // for the caller's checks.
        EXPECT_EQ(desktop.messages.back().icon, MessageIcon::Error);
        return desktop.messages.back().text;
    }
};

TEST_F(ProjectFileCommands, SaveAsksForANameOnlyWhileUntitledAndSaveAsAlways)
{
    makeButtons(2);
    const QString path = pathOf("bar.zdp");
    // The first save dialog the window opens receives this name.
    desktop.fileNames = {path};
    FormMain->TbnSaveClick();
    ASSERT_EQ(desktop.saveRequests.size(), 1u);
    EXPECT_EQ(desktop.saveRequests[0].filter, QStringLiteral("Zandrel Project file(*.zdp)"));
    EXPECT_EQ(desktop.saveRequests[0].defaultSuffix, QStringLiteral("zdp"));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(FormMain->ProjectFileName, path);
    EXPECT_EQ(FormMain->windowTitle(), QStringLiteral("Zandrel - [%1]").arg(path));
    EXPECT_EQ(FormMain->Modified, 0);

    FormMain->Modified = -1;
    FormMain->ButtonList.button(1)->Config.Text = QStringLiteral("Changed");
    FormMain->TbnSaveClick();
    // The count is still 1, so no second dialog was opened for a project that already has a name.
    EXPECT_EQ(desktop.saveRequests.size(), 1u) << "a titled project saves without a dialog";
    EXPECT_EQ(FormMain->Modified, 0);
    EXPECT_EQ(ReadProject(readWholeFile(path))->Buttons[1].Config.Text, QStringLiteral("Changed"));

    const QString other = pathOf("other.zdp");
    desktop.fileNames = {other};
    FormMain->mnuSaveAsClick();
    ASSERT_EQ(desktop.saveRequests.size(), 2u);
    // Save As opens its dialog with the current file name filled in.
    EXPECT_EQ(desktop.saveRequests[1].fileName, path);
    EXPECT_EQ(FormMain->ProjectFileName, other);
    // Equal bytes show that Save As wrote the same project under the new name.
    EXPECT_EQ(readWholeFile(other), readWholeFile(path));

    // Save as given up in the dialog changes nothing.
    FormMain->Modified = -1;
    // The one queued name was used at the previous Save As, so this dialog gets no name, which the
    // window takes as a cancel.
    FormMain->mnuSaveAsClick();
    EXPECT_EQ(desktop.saveRequests.size(), 3u);
    EXPECT_EQ(FormMain->ProjectFileName, other);
    EXPECT_EQ(FormMain->Modified, -1);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(ProjectFileCommands, SavingAnEmptyProjectWritesNothing)
{
    makeButtons(1);
    // Deleting the only button leaves the bar empty.
    FormMain->TbnDeleteImageClick();
    ASSERT_TRUE(FormMain->ButtonList.empty());
    FormMain->Modified = -1;
    // Names are queued in case a dialog opens; the empty saveRequests check below shows that none
    // did.
    desktop.fileNames = {pathOf("empty.zdp"), pathOf("empty.zdp")};

    EXPECT_EQ(FormMain->SaveProject(), SaveOutcome::NothingToSave);
    FormMain->mnuSaveAsClick();
    // Two messages, one for SaveProject and one for Save As, each a refusal given before any
    // dialog.
    ASSERT_EQ(desktop.messages.size(), 2u);
    for (const MessageRequest& m : desktop.messages) {
        EXPECT_EQ(m.text, QStringLiteral("There is no button in current project."));
        EXPECT_EQ(m.icon, MessageIcon::Error);
        EXPECT_EQ(m.buttons, MessageButtons::Ok);
    }
    EXPECT_TRUE(desktop.saveRequests.empty());
    EXPECT_FALSE(QFile::exists(pathOf("empty.zdp")));
    EXPECT_TRUE(FormMain->ProjectFileName.isEmpty());
    EXPECT_EQ(FormMain->Modified, -1);

    // Closing it with Yes at the question: the refusal is shown and the
    // window closes, since there is no work to keep.
    desktop.messages.clear();
    desktop.answers = {MessageAnswer::Yes};
    bool canClose = false;
    // canClose is an out parameter; it starts false so that true shows the query set it.
    FormMain->FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
    // The first message is the save question and the second is the refusal.
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[1].text, QStringLiteral("There is no button in current project."));
    EXPECT_FALSE(QFile::exists(pathOf("empty.zdp")));
}

TEST_F(ProjectFileCommands, FailedSaveKeepsNameAndModifiedAndTheWindowOpen)
{
    makeButtons(1);
    FormMain->Modified = -1;
    // The parent folder does not exist, so writing the file fails.
    const QString unwritable = pathOf("no-such-folder/bar.zdp");
    desktop.fileNames = {unwritable};
    EXPECT_EQ(FormMain->SaveProject(), SaveOutcome::Failed);
    EXPECT_TRUE(lastError().contains(QStringLiteral("bar.zdp")));
    EXPECT_TRUE(FormMain->ProjectFileName.isEmpty());
    EXPECT_EQ(FormMain->windowTitle(), QStringLiteral("Zandrel - [Untitled]"));
    EXPECT_EQ(FormMain->Modified, -1);

    // Closing with Yes at the question and a save that fails: the window stays.
    desktop.answers = {MessageAnswer::Yes};
    desktop.fileNames = {unwritable};
    bool canClose = true;
    // canClose starts true so that false shows the failed save cleared it.
    FormMain->FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(FormMain->Modified, -1);
}

// A save beyond the process's file-size limit (ulimit -f) as the program
// meets it once started: reported as "File too large", with the old file,
// the name and the modified mark kept.
TEST_F(ProjectFileCommands, SaveBeyondTheFileSizeLimitKeepsTheOldFileAndModified)
{
    PrepareProgramProcess();
    makeButtons(2);
    const QString path = pathOf("bar.zdp");
    desktop.fileNames = {path};
    ASSERT_EQ(FormMain->SaveProject(), SaveOutcome::Saved);
    const QByteArray before = readWholeFile(path);
    // A 400-character caption makes the new file larger than the first save, whose size becomes
    // the limit.
    FormMain->ButtonList.button(1)->Config.Text = QString(400, QLatin1Char('x'));
    FormMain->Modified = -1;
    SaveOutcome outcome = SaveOutcome::Saved;
    {
        // The limit equals the earlier file's size in bytes, so the larger save goes over it; the
        // block lifts the limit again before the checks read the file.
        FileSizeLimit limit(rlim_t(before.size()));
        outcome = FormMain->SaveProject();
    }
    EXPECT_EQ(outcome, SaveOutcome::Failed);
    EXPECT_TRUE(lastError().contains(QStringLiteral("File too large"))) << lastError().toStdString();
    EXPECT_TRUE(lastError().contains(QStringLiteral("bar.zdp")));
    EXPECT_EQ(readWholeFile(path), before);
    EXPECT_EQ(FormMain->ProjectFileName, path);
    EXPECT_EQ(FormMain->Modified, -1);
}

TEST_F(ProjectFileCommands, OpenReplacesTheProjectAndShowsIt)
{
    makeButtons(2);
    FormMain->ButtonList.button(1)->Config.Text = QStringLiteral("Second");
    FormMain->CmbOrient->setCurrentIndex(1);
    FormMain->CmbState->setCurrentIndex(3);
    FormMain->ChkFitToLarge->setChecked(true);
    FormMain->UpdownSpacing->setPosition(7);
    FormMain->ShapeBackColor->setBrushColor(RGBColor(0, 0, 90));
    const QString path = pathOf("bar.zdp");
    desktop.fileNames = {path};
    ASSERT_EQ(FormMain->SaveProject(), SaveOutcome::Saved);

    // Another project in the window, untitled and modified.
    FormMain->CmbOrient->setCurrentIndex(0);
    FormMain->CmbState->setCurrentIndex(0);
    FormMain->ChkFitToLarge->setChecked(false);
    FormMain->UpdownSpacing->setPosition(0);
    FormMain->ShapeBackColor->setBrushColor(clWhite);
    makeButtons(3);
    FormMain->ProjectFileName.clear();
    FormMain->ShowProjectCaption();
    FormMain->Modified = -1;

    // No at the save question drops the untitled work, and the queued path then goes to the open
    // dialog.
    desktop.answers = {MessageAnswer::No};
    desktop.fileNames = {path};
    FormMain->TbnOpenClick();
    ASSERT_EQ(desktop.openRequests.size(), 1u);
    EXPECT_EQ(desktop.openRequests[0].filter, QStringLiteral("Zandrel Project file(*.zdp)"));
    EXPECT_EQ(bar(), "*Button1 Second");
    EXPECT_EQ(FormMain->CmbOrient->currentIndex(), 1);
    EXPECT_EQ(FormMain->TbnMoveUp->toolTip(), QStringLiteral("Move up"));
    EXPECT_EQ(FormMain->TbnMoveDown->toolTip(), QStringLiteral("Move down"));
    EXPECT_EQ(FormMain->CmbState->currentIndex(), 3);
    EXPECT_TRUE(FormMain->ChkFitToLarge->isChecked());
    EXPECT_EQ(FormMain->UpdownSpacing->position(), 7);
    EXPECT_EQ(FormMain->ShapeBackColor->brushColor(), RGBColor(0, 0, 90));
    // Each opened button takes the saved background colour and state mode, and is shown and
    // painted in its normal colour.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(FormMain->ButtonList.button(i)->Config.BackColor, RGBColor(0, 0, 90));
        EXPECT_EQ(FormMain->ButtonList.button(i)->Config.StateMode, 3);
        EXPECT_TRUE(widget(i)->isVisible());
        EXPECT_EQ(widget(i)->Picture().pixel(5, 5), kNormalColor);
    }
    // A vertical bar: the second button under the first, 7 pixels apart.
    EXPECT_EQ(widget(1)->pos(), QPoint(4, 4 + widget(0)->height() + 7));
    // The options window's text memo shows the first button's text.
    EXPECT_EQ(FormOptions->MemoText->toPlainText(), QStringLiteral("Button1"));
    EXPECT_EQ(FormMain->ProjectFileName, path);
    EXPECT_EQ(FormMain->windowTitle(), QStringLiteral("Zandrel - [%1]").arg(path));
    EXPECT_EQ(FormMain->Modified, 0);
}

TEST_F(ProjectFileCommands, OpenSizesAutoSizeButtons)
{
    TProject project;
    project.Buttons.push_back({*SolidTemplate(), TButtonConfig()});
    TButtonConfig& c = project.Buttons[0].Config;
    c.Text = QStringLiteral("A longer caption");
    // AutoSize -1 means automatic sizing, so Open must replace the stored 999 × 999 with the size
    // the content needs.
    c.AutoSize = -1;
    c.Width = 999; // as stored; the content decides
    c.Height = 999;
    const QString path = pathOf("auto.zdp");
    ASSERT_TRUE(SaveProjectFile(path, project).ok());

    FormMain->Modified = 0;
    desktop.fileNames = {path};
    FormMain->TbnOpenClick();
    ASSERT_EQ(FormMain->ButtonList.count(), 1);
    const TButtonConfig& opened = FormMain->ButtonList.button(0)->Config;
    // The expected size comes from the same sizing function, using the stored text, fonts, icons
    // and icon alignments.
    const QSize content = CalcButtonSize(c.Text, c.NormalFont, c.HotFont, c.NormalIcon, c.NormalIconAlign, c.HotIcon,
                                         c.HotIconAlign);
    EXPECT_EQ(QSize(opened.Width, opened.Height), content);
    EXPECT_EQ(widget(0)->size(), content);
}

TEST_F(ProjectFileCommands, OpenWhileModifiedAsksFirst)
{
    makeButtons(2);
    TProject other;
    other.Buttons.push_back({*SolidTemplate(), TButtonConfig()});
    other.Buttons[0].Config.Text = QStringLiteral("Other");
    const QString otherPath = pathOf("other.zdp");
    ASSERT_TRUE(SaveProjectFile(otherPath, other).ok());
    FormMain->Modified = -1;

    // Cancel at the question: no file is asked for, nothing changes.
    desktop.answers = {MessageAnswer::Cancel};
    desktop.fileNames = {otherPath};
    FormMain->TbnOpenClick();
    // Only the save question was shown; Cancel returned before any open dialog.
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Do you want to save the current project?"));
    EXPECT_TRUE(desktop.openRequests.empty());
    EXPECT_EQ(bar(), "Button1 *Button2");
    EXPECT_EQ(FormMain->Modified, -1);

    // Yes: the untitled project is saved under the name given, then the
    // other one opens.
    const QString savedPath = pathOf("saved.zdp");
    // The project is untitled, so Yes uses the first queued name for the save dialog and the
    // second for the open dialog.
    desktop.answers = {MessageAnswer::Yes};
    desktop.fileNames = {savedPath, otherPath};
    FormMain->TbnOpenClick();
    EXPECT_EQ(desktop.saveRequests.size(), 1u);
    EXPECT_EQ(ReadProject(readWholeFile(savedPath))->Buttons.size(), 2u);
    EXPECT_EQ(bar(), "*Other");
    EXPECT_EQ(FormMain->ProjectFileName, otherPath);

    // Cancel in the open dialog: the project stays.
    FormMain->Modified = 0;
    // Modified is 0, so no question is asked; no names are left in the queue, so the open dialog
    // returns none.
    FormMain->TbnOpenClick();
    EXPECT_EQ(desktop.openRequests.size(), 2u);
    EXPECT_EQ(bar(), "*Other");
    EXPECT_EQ(FormMain->ProjectFileName, otherPath);
}

// Twenty buttons sharing a template of 96 MB in memory, as a bar made
// before its file was weighed could hold them: answering Yes to the save
// question on Open built a file of 1.9 GB in memory before refusing it,
// or ended the program with the unsaved bar. The save is refused by its
// size with little memory to spare, and Open does not go on.
TEST_F(ProjectFileCommands, TheSaveQuestionRefusesAFileBeyondTheCapByItsSize)
{
    makeButtons(20);
    TTemplateConfig largest = *SolidTemplate(false);
    // Both state bitmaps of every button are made as large as a state image may be, so the project
    // is far over the cap.
    largest.StateBitmap1 = Bitmap(kMaxStateImageSide, kMaxStateImageSide, kNormalColor);
    largest.StateBitmap2 = largest.StateBitmap1;
    for (WebButtonModel* b : FormMain->ButtonList.buttons())
        b->Template = largest;
    const QString path = pathOf("bar.zdp");
    // A short earlier save that must still be there byte for byte at the end.
    const QByteArray before = "an older save";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    file.close();
    // The project already has a name, so Yes saves straight to bar.zdp without a dialog.
    FormMain->ProjectFileName = path;
    FormMain->Modified = -1;
    desktop.answers = {MessageAnswer::Yes};
    desktop.fileNames = {pathOf("other.zdp")};
    // True only if Open never asked for a file, the project is still modified with all 20 buttons,
    // and the error names the file, the size and the cap.
    const auto refused = [&] {
        FormMain->TbnOpenClick();
        return desktop.openRequests.empty() && FormMain->Modified == -1 && FormMain->ButtonList.count() == 20 &&
               lastError().contains(QStringLiteral("bar.zdp")) && lastError().contains(QStringLiteral("1920")) &&
               lastError().contains(QStringLiteral("64 MB"));
    };
    if (kAddressSpaceCanBeLimited) {
        // 32 << 20 is 33,554,432 bytes of address space for a child process. A check that fails
        // exits with 1, and running out of memory would end the child by a signal.
        const int status = RunInChildShortOfMemory(32 << 20, [&] { return refused() ? 0 : 1; });
        ASSERT_NE(status, -1);
        // WTERMSIG is only meaningful when WIFSIGNALED is true; the message is printed only when
        // that expectation fails.
        EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status) << ": the program would have ended";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "not refused by its size";
    } else {
        EXPECT_TRUE(refused()) << lastError().toStdString();
    }
    // The earlier save is untouched, in every branch.
    EXPECT_EQ(readWholeFile(path), before);
}

TEST_F(ProjectFileCommands, DamagedFileLeavesTheOpenProjectAsItWas)
{
    makeButtons(2);
    const QString titled = pathOf("good.zdp");
    desktop.fileNames = {titled};
    ASSERT_EQ(FormMain->SaveProject(), SaveOutcome::Saved);
    FormMain->CmbOrient->setCurrentIndex(1);
    FormMain->Modified = -1;
    const std::string before = bar();
    const QString caption = FormMain->windowTitle();

    const QString bad = pathOf("bad.zdp");
    // Each damaged fixture is written over bad.zdp in turn. Messages are cleared so that the count
    // and lastError refer to this file only.
    for (const project_fixtures::BadFile& file : project_fixtures::BadProjectFiles()) {
        SCOPED_TRACE(file.what.toStdString());
        folder.write(QStringLiteral("bad.zdp"), file.bytes);
        desktop.messages.clear();
        desktop.answers = {MessageAnswer::No};
        desktop.fileNames = {bad};
        FormMain->TbnOpenClick();
        // The save question (answered No) and then the error for the damaged file.
        ASSERT_EQ(desktop.messages.size(), 2u);
        EXPECT_TRUE(lastError().contains(QStringLiteral("bad.zdp")));
        EXPECT_EQ(bar(), before);
        EXPECT_EQ(FormMain->CmbOrient->currentIndex(), 1);
        EXPECT_EQ(FormMain->ProjectFileName, titled);
        EXPECT_EQ(FormMain->windowTitle(), caption);
        EXPECT_EQ(FormMain->Modified, -1);
    }

    // A file that is not there at all.
    desktop.messages.clear();
    desktop.answers = {MessageAnswer::No};
    // Opening a path that does not exist is reported the same way and also leaves the bar as it
    // was.
    desktop.fileNames = {pathOf("gone.zdp")};
    FormMain->TbnOpenClick();
    EXPECT_TRUE(lastError().contains(QStringLiteral("gone.zdp")));
    EXPECT_EQ(bar(), before);
}

} // namespace
