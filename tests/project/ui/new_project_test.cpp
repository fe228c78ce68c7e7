/*
 * Checks the main window's new-project commands: a blank project, a project opened from the
 * examples dialog, the start-up switch kept in QSettings, and the about box. Before the program
 * starts, the fixture writes example files into the test folder. Each test then starts from two
 * buttons with the project marked modified (-1), so each command first asks whether to save.
 * desktop.answers supplies the replies to those questions and desktop.messages records what was
 * shown. The examples dialog runs its own modal loop, so its actions are queued with inDialog
 * before the command that opens it is called.
 */
#include "canvas_fixture.h"

#include "app/ui/form_about.h"
#include "platform/app_config.h"
#include "project/project_file.h"
#include "project/ui/form_examples.h"
#include "support/ui/fake_browser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using namespace canvas_test;

namespace {

// Serializes a project holding one 40 by 20 button per text, all on the solid template, with
// spacing 5 and state mode 1. The tests check these values after loading: spacing 5, state index
// 1, and the bar made of the given texts.
QByteArray ExampleBytes(std::initializer_list<const char*> texts)
{
    TProject project;
    project.StateMode = 1;
    project.Spacing = 5;
    for (const char* text : texts) {
        TButtonConfig c;
        c.Text = QString::fromLatin1(text);
        c.Width = 40;
        c.Height = 20;
        c.StateMode = 1;
        project.Buttons.push_back({*SolidTemplate(), c});
    }
    return WriteProject(project);
}

// The stored configuration value, as text; empty when there is none.
QString StoredShowValue()
{
    // A missing key gives an invalid QVariant, whose toString() is empty; the start-up test relies
    // on this after clearing the store.
    QSettings settings{QString::fromLatin1(kConfigOrganization), QString::fromLatin1(kConfigApplication)};
    return settings.value(QString::fromLatin1(kShowExamplesOnStartupKey)).toString();
}

// Every test starts with two buttons, the second selected, so bar() reads "Button1 *Button2" until
// a project is replaced.
class NewProject : public CanvasTest {
protected:
    // Written before start, so the list test can read the dialog's list without opening it.
    // Upper.ZDP tests the case of the extension. Broken.zdp is no project and sorts first. Only
    // Upper has a preview page.
    void beforeStart() override
    {
        folder.write("examples/Two buttons.zdp", ExampleBytes({"One", "Two"}));
        folder.write("examples/Upper.ZDP", ExampleBytes({"Up", "Per", "Case"}));
        folder.write("examples/Broken.zdp", "not a project");
        folder.write("examples/Upper/preview.html", "<html><body>Upper</body></html>");
    }
    void SetUp() override
    {
        CanvasTest::SetUp();
        addTemplate();
        makeButtons(2);
        // Marks the project modified, so both new commands ask the save question and consume one
        // answer.
        FormMain->Modified = -1;
    }
    void TearDown() override
    {
        // watcher_ is a QPointer, so this is harmless when no watcher was made or the timer is
        // already gone.
        delete watcher_;
        CanvasTest::TearDown();
    }

    // Runs act inside the examples dialog's own event loop, once it shows.
    void inDialog(std::function<void()> act)
    {
        // Only one watcher exists at a time; an earlier one, fired or not, is replaced.
        delete watcher_;
        watcher_ = new QTimer;
        // Ticks that come before the dialog is visible do nothing. The caller must queue this
        // first and then call the command whose modal loop shows the dialog.
        QObject::connect(watcher_, &QTimer::timeout, [this, act] {
            if (!FormExamples->isVisible())
                return;
            // Stopped before act runs, so a later tick cannot run act again while act's clicks
            // process events.
            watcher_->stop();
            act();
        });
        watcher_->start(5);
    }
    // Queues a choice of the one item whose text is exactly name, sets the start-up box, and
    // presses OK. Passing false for showAtStart makes OK store "0".
    void choose(const QString& name, bool showAtStart = true)
    {
        inDialog([name, showAtStart] {
            const QList<QTreeWidgetItem*> items = FormExamples->LvwExamples->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            FormExamples->LvwExamples->setCurrentItem(items.first());
            FormExamples->ChkStartup->setChecked(showAtStart);
            FormExamples->BtnOk->click();
        });
    }
    void cancelDialog()
    {
        inDialog([] { FormExamples->BtnCancel->click(); });
    }

    // Top-level item texts in tree order. The list test expects them sorted, with the extension
    // dropped.
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < FormExamples->LvwExamples->topLevelItemCount(); ++i)
            names << FormExamples->LvwExamples->topLevelItem(i)->text(0);
        return names;
    }

    // Kept alive for each test. The preview tests cast the dialog's browser to FakeBrowser and
    // read its navigations.
    ScopedFakeBrowsers browsers;
    QPointer<QTimer> watcher_;
};

TEST_F(NewProject, NewBlankAsksOnceThenGivesOneDefaultButtonUntitledAndUnmodified)
{
    // Every field is moved away from its new-project default, so the reset is visible: state index
    // 3 becomes 2, orientation 0, background white, spacing 0.
    FormMain->CmbState->setCurrentIndex(3);
    FormMain->CmbOrient->setCurrentIndex(1);
    FormMain->ChkFitToLarge->setChecked(true);
    FormMain->ShapeBackColor->setBrushColor(clBlack);
    FormMain->UpdownSpacing->setPosition(7);
    FormMain->ProjectFileName = QStringLiteral("/somewhere/old.zdp");
    FormOptions->MemoText->setPlainText(QStringLiteral("Typed"));

    // A single No answers the save question. The project is then replaced without being saved.
    desktop.answers = {MessageAnswer::No};
    FormMain->mnuPopupNewBlankClick();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Do you want to save the current project?"));
    EXPECT_EQ(bar(), "*Button1");
    EXPECT_EQ(FormMain->CmbState->currentIndex(), 2);
    EXPECT_EQ(FormMain->CmbOrient->currentIndex(), 0);
    EXPECT_FALSE(FormMain->ChkFitToLarge->isChecked());
    EXPECT_EQ(FormMain->ShapeBackColor->brushColor(), clWhite);
    EXPECT_EQ(FormMain->UpdownSpacing->position(), 0);
    // A new blank project gets "#" as its button's link address.
    EXPECT_EQ(FormMain->ButtonList.button(0)->Config.LinkAddress, QStringLiteral("#"));
    EXPECT_TRUE(FormMain->ProjectFileName.isEmpty());
    EXPECT_EQ(FormMain->windowTitle(), QStringLiteral("Zandrel - [Untitled]"));
    EXPECT_EQ(FormMain->Modified, 0);

    // Modified is now 0, so this call asks nothing and the one answer already used is enough.
    FormMain->mnuPopupNewBlankClick();
    EXPECT_EQ(desktop.messages.size(), 1u) << "an unmodified project is replaced without a question";
    EXPECT_EQ(bar(), "*Button1");
}

TEST_F(NewProject, CancelAtTheSaveQuestionKeepsTheProjectAndWritesNoConfiguration)
{
    // Runs both commands through a pointer to member. Cancel at the save question must leave the
    // bar and the modified flag as they were.
    for (auto command : {&TFormMain::mnuPopupNewBlankClick, &TFormMain::mnuPopupNewExamplesClick}) {
        desktop.answers = {MessageAnswer::Cancel};
        (FormMain->*command)();
        EXPECT_EQ(bar(), "Button1 *Button2");
        EXPECT_EQ(FormMain->Modified, -1);
    }
    // The examples dialog never opened, because Cancel stopped the command before it.
    EXPECT_FALSE(FormExamples->isVisible());
    EXPECT_EQ(StoredShowValue(), QStringLiteral("0")) << "only the first activation wrote it";
}

TEST_F(NewProject, TheListHoldsEveryExampleWhateverTheCaseOfItsExtension)
{
    // Names are shown without the extension. Upper.ZDP is listed despite its upper-case extension,
    // and Broken despite not being a project.
    EXPECT_EQ(listed(), QStringList({"Broken", "Two buttons", "Upper"}));
    EXPECT_EQ(FormExamples->windowTitle(), QStringLiteral("New from examples"));
    EXPECT_EQ(FormExamples->LblExamples->text(), QStringLiteral("Existing examples:"));
    EXPECT_EQ(FormExamples->ChkStartup->text(), QStringLiteral("Show this window at start up"));
    EXPECT_EQ(FormExamples->size(), QSize(621, 326));
}

TEST_F(NewProject, AChosenExampleOpensUntitledUnmodifiedWithItsButtonsAndThePreviewFollowsTheChoice)
{
    // No at the save question lets the command go on to open the dialog, where the queued act
    // runs.
    desktop.answers = {MessageAnswer::No};
    inDialog([this] {
        // The first example is chosen and previewed each time the dialog opens.
        EXPECT_EQ(FormExamples->LvwExamples->currentItem()->text(0), QStringLiteral("Broken"));
        const QList<QTreeWidgetItem*> items = FormExamples->LvwExamples->findItems("Upper", Qt::MatchExactly);
        FormExamples->LvwExamples->setCurrentItem(items.first());
        // A preview page lives at examples/<name>/preview.html beside the example file.
        EXPECT_EQ(FormExamples->PreviewAddress(),
                  QUrl::fromLocalFile(folder.path() + "examples/Upper/preview.html"));
        const auto* browser = dynamic_cast<const FakeBrowser*>(FormExamples->WebBrowserPreview());
        ASSERT_TRUE(browser) << "the shown dialog starts its browser";
        ASSERT_FALSE(browser->navigations.isEmpty());
        EXPECT_EQ(browser->navigations.last(), FormExamples->PreviewAddress());
        FormExamples->BtnOk->click();
    });
    FormMain->mnuPopupNewExamplesClick();
    // The bar shows Upper's three texts, and spacing 5 and state index 1 come from ExampleBytes.
    // The file name stays empty, so the project opens untitled.
    EXPECT_EQ(bar(), "*Up Per Case");
    EXPECT_EQ(FormMain->UpdownSpacing->position(), 5);
    EXPECT_EQ(FormMain->CmbState->currentIndex(), 1);
    EXPECT_TRUE(FormMain->ProjectFileName.isEmpty());
    EXPECT_EQ(FormMain->windowTitle(), QStringLiteral("Zandrel - [Untitled]"));
    EXPECT_EQ(FormMain->Modified, 0);
    EXPECT_EQ(desktop.messages.size(), 1u) << "only the save question";
}

TEST_F(NewProject, OkWithoutAChoiceIsRefusedAndTheDialogStays)
{
    desktop.answers = {MessageAnswer::No};
    // With the selection cleared there is no choice to open. OK must refuse, and Cancel is then
    // needed to end the dialog's loop.
    inDialog([this] {
        FormExamples->LvwExamples->clearSelection();
        FormExamples->BtnOk->click();
        EXPECT_TRUE(FormExamples->isVisible());
        // Two messages: the save question first, then the refusal.
        ASSERT_EQ(desktop.messages.size(), 2u);
        EXPECT_EQ(desktop.messages[1].text, QStringLiteral("Please select an example from the list!"));
        EXPECT_EQ(desktop.messages[1].icon, MessageIcon::Error);
        FormExamples->BtnCancel->click();
    });
    FormMain->mnuPopupNewExamplesClick();
    EXPECT_EQ(bar(), "Button1 *Button2");
}

TEST_F(NewProject, ADoubleClickOnAnExampleChoosesIt)
{
    desktop.answers = {MessageAnswer::No};
    inDialog([] {
        QTreeWidget* list = FormExamples->LvwExamples;
        const QList<QTreeWidgetItem*> items = list->findItems("Two buttons", Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        // A double click: the first click's press and release, then the second's.
        const QPoint at = list->visualItemRect(items.first()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        // Cancel only if the double click left the dialog open, so a failed test still ends the
        // modal loop instead of hanging.
        if (FormExamples->isVisible())
            FormExamples->BtnCancel->click();
    });
    FormMain->mnuPopupNewExamplesClick();
    EXPECT_EQ(bar(), "*One Two");
    EXPECT_EQ(FormMain->Modified, 0);
}

// Without its page the browser would show its own error page.
TEST_F(NewProject, AnExampleWithoutAPreviewSaysSoInPlaceOfThePage)
{
    desktop.answers = {MessageAnswer::No};
    inDialog([this] {
        // "Broken", first in the list, has no preview page.
        EXPECT_TRUE(FormExamples->LblNoPreview->isVisible());
        EXPECT_EQ(FormExamples->LblNoPreview->text(), QStringLiteral("The example \"Broken\" has no preview."));
        // about:blank stands in for a preview address when no page exists, so the browser shows
        // nothing.
        EXPECT_EQ(FormExamples->PreviewAddress(), QUrl(QStringLiteral("about:blank")));

        const QList<QTreeWidgetItem*> upper = FormExamples->LvwExamples->findItems("Upper", Qt::MatchExactly);
        FormExamples->LvwExamples->setCurrentItem(upper.first());
        EXPECT_FALSE(FormExamples->LblNoPreview->isVisible());
        const QUrl page = QUrl::fromLocalFile(folder.path() + "examples/Upper/preview.html");
        EXPECT_EQ(FormExamples->PreviewAddress(), page);
        const auto* browser = dynamic_cast<const FakeBrowser*>(FormExamples->WebBrowserPreview());
        ASSERT_TRUE(browser);
        EXPECT_EQ(browser->navigations.last(), page);

        const QList<QTreeWidgetItem*> two = FormExamples->LvwExamples->findItems("Two buttons", Qt::MatchExactly);
        // "Two buttons" has no page either. Choosing it brings the label back and clears the page
        // shown for Upper.
        FormExamples->LvwExamples->setCurrentItem(two.first());
        EXPECT_TRUE(FormExamples->LblNoPreview->isVisible());
        EXPECT_TRUE(FormExamples->LblNoPreview->text().contains(QStringLiteral("\"Two buttons\"")));
        EXPECT_EQ(browser->navigations.last(), QUrl(QStringLiteral("about:blank"))) << "the last page does not stay behind";
        FormExamples->BtnCancel->click();
    });
    FormMain->mnuPopupNewExamplesClick();
    EXPECT_EQ(bar(), "Button1 *Button2");
}

TEST_F(NewProject, TheStartUpSwitchIsWrittenOnOkOnlyAndAMissingValueStartsTrue)
{
    // Unmodified, so no save question is asked and no answers are needed.
    FormMain->Modified = 0;
    QSettings{QString::fromLatin1(kConfigOrganization), QString::fromLatin1(kConfigApplication)}.clear();
    ASSERT_TRUE(StoredShowValue().isEmpty());
    inDialog([] {
        // With no value stored, the box starts checked.
        EXPECT_TRUE(FormExamples->ChkStartup->isChecked());
        FormExamples->ChkStartup->setChecked(false);
        FormExamples->BtnCancel->click();
    });
    FormMain->mnuPopupNewExamplesClick();
    EXPECT_EQ(StoredShowValue(), QStringLiteral("1")) << "created as true, and Cancel wrote nothing more";
    EXPECT_EQ(bar(), "Button1 *Button2");

    // OK with the box unchecked stores "0", which reads back as false.
    choose("Two buttons", false);
    FormMain->mnuPopupNewExamplesClick();
    EXPECT_EQ(StoredShowValue(), QStringLiteral("0"));
    EXPECT_EQ(*ReadShowExamplesOnStartup(), false);

    // With Cancel the value stays whatever the box showed.
    inDialog([] {
        EXPECT_FALSE(FormExamples->ChkStartup->isChecked());
        FormExamples->ChkStartup->setChecked(true);
        FormExamples->BtnCancel->click();
    });
    FormMain->mnuPopupNewExamplesClick();
    EXPECT_EQ(StoredShowValue(), QStringLiteral("0"));
}

TEST_F(NewProject, AnExampleGoneSinceTheListWasReadOrUnreadableKeepsTheProject)
{
    // The file goes after the list was filled, so "Two buttons" is still listed when chosen.
    ASSERT_TRUE(QFile::remove(folder.path() + "examples/Two buttons.zdp"));
    desktop.answers = {MessageAnswer::No};
    choose("Two buttons");
    FormMain->mnuPopupNewExamplesClick();
    EXPECT_EQ(bar(), "Button1 *Button2");
    EXPECT_EQ(desktop.messages.size(), 1u) << "a vanished example is no error";

    desktop.answers = {MessageAnswer::No};
    // Broken.zdp is listed but cannot be read. This time an error names the file, after two save
    // questions, for three messages in all.
    choose("Broken");
    FormMain->mnuPopupNewExamplesClick();
    EXPECT_EQ(bar(), "Button1 *Button2");
    ASSERT_EQ(desktop.messages.size(), 3u);
    EXPECT_EQ(desktop.messages[2].icon, MessageIcon::Error);
    EXPECT_TRUE(desktop.messages[2].text.contains(QStringLiteral("Broken.zdp")));
    // The failed load leaves the project modified and unreplaced.
    EXPECT_EQ(FormMain->Modified, -1);
}

TEST_F(NewProject, AConfigurationThatCannotBeWrittenIsToldAndTheExampleStillOpens)
{
    // A folder where the configuration file should be: no write can succeed.
    QSettings settings{QString::fromLatin1(kConfigOrganization), QString::fromLatin1(kConfigApplication)};
    const QString file = settings.fileName();
    // The file is removed and a directory made at its path, so every write of the configuration
    // fails.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));

    desktop.answers = {MessageAnswer::No};
    choose("Two buttons");
    FormMain->mnuPopupNewExamplesClick();
    EXPECT_EQ(bar(), "*One Two");
    // More than one such error may be shown, so at least one is required.
    int errors = 0;
    for (const MessageRequest& m : desktop.messages)
        errors += m.icon == MessageIcon::Error && m.text.contains(QStringLiteral("could not be written"));
    EXPECT_GE(errors, 1);
    // Removes the directory so that later tests can write the configuration again.
    QDir(file).removeRecursively();
}

TEST_F(NewProject, TheAboutBoxShowsTheProgramAndOpensTheMakersPages)
{
    EXPECT_EQ(FormAbout->windowTitle(), QStringLiteral("About Zandrel"));
    EXPECT_EQ(FormAbout->LblTitle->text(), QStringLiteral("Zandrel"));
    EXPECT_TRUE(FormAbout->LblTitle->font().bold());
    EXPECT_EQ(FormAbout->LblVersion->text(), QStringLiteral("Version 3.2"));
    EXPECT_FALSE(FormAbout->ImageTitle->pixmap().isNull());
    // Each label click passes the label's own text to desktop.opened, in click order.
    QTest::mouseClick(FormAbout->LblWebAddress, Qt::LeftButton);
    QTest::mouseClick(FormAbout->LblEmailAddress, Qt::LeftButton);
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_EQ(desktop.opened[0], FormAbout->LblWebAddress->text());
    EXPECT_EQ(desktop.opened[1], FormAbout->LblEmailAddress->text());
    EXPECT_TRUE(desktop.opened[0].startsWith(QStringLiteral("https://")));
}

} // namespace
