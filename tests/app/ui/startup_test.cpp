/*
 * Start-up tests of the program's windows. The Startup fixture creates every window through
 * ProgramWindows with a fresh program folder, configuration and scripted desktop, then shows the
 * main window and waits for its first activation. Each test inspects what start-up left: window
 * order, menus and toolbar, tool windows, the stored examples setting, template loading limits,
 * and the behaviour of preview switching, closing, web commands and drop-down menus. The examples
 * command is rerouted to a counter, so tests see whether start-up asked for it without its window
 * opening.
 */
#include "app/shipped_templates.h"
#include "app/ui/program_windows.h"
#include "project/ui/form_main.h"
#include "project/ui/form_options.h"
#include "templates/ui/form_button_template.h"
#include "web/ui/form_preview.h"

#include "menus/menu_storage.h"

#include "support/scoped_config_folder.h"
#include "support/special_files.h"
#include "support/scripted_desktop.h"
#include "support/sparse_templates.h"
#include "support/test_files.h"

#include "platform/ui/color_swatch.h"
#include "platform/ui/up_down.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Takes any QVariant, so a test can store a value that cannot be read as a number.
void storeShowExamples(const QVariant& value)
{
    QSettings(QStringLiteral("Corvane"), QStringLiteral("ZDP")).setValue(QStringLiteral("ShowExamplesOnStartup"), value);
}

// Tests compare the result as a string, "0" or "1".
QVariant storedShowExamples()
{
    return QSettings(QStringLiteral("Corvane"), QStringLiteral("ZDP")).value(QStringLiteral("ShowExamplesOnStartup"));
}

// The program as it starts: a fresh program folder (without any template
// folder unless a test writes one), a fresh configuration, scripted dialogs,
// every window created in order, and the examples command replaced by a
// counter so that a test sees whether start-up called it.
class Startup : public testing::Test {
protected:
    // The order matters. The windows must exist before FormMain can be reached, and the real
    // examples command is cut before show(), because the first activation emits the request.
    void start()
    {
        windows = std::make_unique<ProgramWindows>();
        QObject::disconnect(FormMain, &TFormMain::startupExamplesRequested, FormMain,
                            &TFormMain::mnuPopupNewExamplesClick);
        // Each request only raises examplesCalls; the connection lasts as long as FormMain.
        QObject::connect(FormMain, &TFormMain::startupExamplesRequested, [this] { ++examplesCalls; });
        FormMain->show();
        // ASSERT here returns only from start(); the test body still runs after a timeout.
        ASSERT_TRUE(QTest::qWaitFor([] { return FormMain->FirstActivate == 0; }));
        QCoreApplication::processEvents();
    }
    // The windows are destroyed before the fixture's scoped folder, configuration and desktop are
    // undone.
    void TearDown() override { windows.reset(); }

    ScopedProgramFolder folder;
    ScopedConfigFolder config;
    ScopedDesktop desktop;
    std::unique_ptr<ProgramWindows> windows;
    int examplesCalls = 0;
};

// Writes each action as "objectName=text" and each separator as "-", so a whole menu compares as
// one list.
QStringList menuItems(const QMenu* menu)
{
    QStringList items;
    for (const QAction* a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + QStringLiteral("=") + a->text());
    return items;
}

TEST_F(Startup, CreatesEveryWindowOnceInOrder)
{
    start();
    // Fifteen windows, created in exactly this order.
    EXPECT_EQ(windows->creationOrder(),
              QStringList({"FormMain", "FormButtonTemplate", "FormPreview", "FormOptions", "FormAbout",
                           "FormEditTemplate", "FormMenuEditor", "FormMenuTemplate", "FormOpenImage", "FormMManager",
                           "FormTemplateName", "FormExportImage", "FormExportHtml", "FormAddTheme", "FormExamples"}));
    // Destroying ProgramWindows sets the global window pointers back to null.
    windows.reset();
    EXPECT_EQ(FormMain, nullptr);
    EXPECT_EQ(FormPreview, nullptr);
}

TEST_F(Startup, MainWindowCaptionMenusAndFirstValues)
{
    start();
    EXPECT_EQ(FormMain->windowTitle(), QStringLiteral("Zandrel - [Untitled]"));
    EXPECT_TRUE(FormMain->ProjectFileName.isEmpty());

    QStringList titles;
    // Every main-menu action is expected to carry a submenu; its object name pairs with the shown
    // title.
    for (const QAction* a : FormMain->MainMenu->actions())
        titles << a->menu()->objectName() + QStringLiteral("=") + a->text();
    EXPECT_EQ(titles, QStringList({"mnuFile=Project", "mnuTemplate=Template", "mnuOutput=Publish", "mnuHelp=Help"}));
    EXPECT_EQ(menuItems(FormMain->mnuFile),
              QStringList({"mnuNew=New", "mnuNewExamples=New from examples ...", "mnuOpen=Open", "mnuSave=Save",
                           "mnuSaveAs=Save as ...", "-", "mnuExit=Exit"}));
    EXPECT_EQ(menuItems(FormMain->mnuTemplate),
              QStringList({"mnuAddTheme=Add button theme", "mnuAddTemplate=Add button template", "-",
                           "mnuMenuManager=Popup menu manager"}));
    EXPECT_EQ(menuItems(FormMain->mnuOutput),
              QStringList({"mnuShowPreview=Show preview window", "mnuPreview=Preview in default web browser", "-",
                           "mnuExportImage=Export images", "mnuExportHtml=Export html wizard"}));
    EXPECT_EQ(menuItems(FormMain->mnuHelp),
              QStringList({"mnuHelpTopics=Help topics", "mnuHowTo=How to...", "mnuSamples=Examples...", "-",
                           "mnuContactUs=Contact us", "mnuHomePage=Home page", "-", "mnuAbout=About..."}));
    EXPECT_EQ(menuItems(FormMain->PMNew),
              QStringList({"mnuPopupNewBlank=New blank", "mnuPopupNewExamples=New from examples ..."}));
    EXPECT_EQ(menuItems(FormMain->PMPreview),
              QStringList({"Showpreviewwindow1=Show preview window",
                           "PreviewinInternetExplorer1=Preview in default web browser"}));

    const struct {
        const QToolButton* button;
        const char* caption;
        const char* hint;
        bool shown;
    } tools[] = {
        {FormMain->TbnNew, "New", "New project", true},
        {FormMain->TbnOpen, "Open", "Open project", false},
        {FormMain->TbnSave, "Save", "Save project", false},
        {FormMain->TbnMenu, "Popup menu", "Popup menu manager", true},
        {FormMain->TbnExportImage, "Export images", "Export image file", true},
        {FormMain->TbnExportHtml, "Export html", "Export html source code", true},
        {FormMain->TbnPreview, "Preview", "Preview", true},
        {FormMain->TbnAddImage, "", "Add button", true},
        {FormMain->TbnDeleteImage, "", "Delete button", true},
        {FormMain->TbnMoveUp, "", "Move left", true},
        {FormMain->TbnMoveDown, "", "Move right", true},
    };
    for (const auto& t : tools) {
        EXPECT_EQ(t.button->text(), QString::fromLatin1(t.caption)) << t.hint;
        EXPECT_EQ(t.button->toolTip(), QString::fromLatin1(t.hint));
        EXPECT_EQ(t.button->isVisible(), t.shown) << t.hint;
        EXPECT_FALSE(t.button->icon().isNull()) << t.hint;
    }

    // The state box has four entries, starting at "3 state" with "3 state toggle" last.
    EXPECT_EQ(FormMain->CmbState->currentText(), QStringLiteral("3 state"));
    EXPECT_EQ(FormMain->CmbState->count(), 4);
    EXPECT_EQ(FormMain->CmbState->itemText(3), QStringLiteral("3 state toggle"));
    EXPECT_EQ(FormMain->CmbOrient->currentText(), QStringLiteral("Horizontal"));
    EXPECT_EQ(FormMain->CmbOrient->itemText(1), QStringLiteral("Vertical"));
    EXPECT_FALSE(FormMain->ChkFitToLarge->isChecked());
    EXPECT_EQ(FormMain->ChkFitToLarge->text(), QStringLiteral("Size fit to largest"));
    EXPECT_EQ(FormMain->LblBackColor->text(), QStringLiteral("Background color"));
    EXPECT_EQ(FormMain->LblSpacing->text(), QStringLiteral("Spacing:"));
    // The background swatch starts white, 0xFFFFFF.
    EXPECT_EQ(FormMain->ShapeBackColor->brushColor(), 0xFFFFFFu);
    // Spacing starts at 0 of at most 1000, and its edit box shows "0".
    EXPECT_EQ(FormMain->UpdownSpacing->position(), 0);
    EXPECT_EQ(FormMain->UpdownSpacing->maximum(), 1000);
    EXPECT_EQ(FormMain->EdtSpacing->text(), QStringLiteral("0"));
    EXPECT_EQ(FormMain->PanelButtonList->toolTip(), QStringLiteral("Hold Ctrl or Shift for multiple selection."));
    EXPECT_FALSE(FormMain->ImageCanvas->isVisible());
}

TEST_F(Startup, FirstActivationShowsToolWindowsAndCreatesTheConfigurationValue)
{
    start();
    // The first activation shows the preview, button-template and options windows, with both
    // preview switches checked.
    EXPECT_TRUE(FormPreview->isVisible());
    EXPECT_TRUE(FormButtonTemplate->isVisible());
    EXPECT_TRUE(FormOptions->isVisible());
    EXPECT_TRUE(FormMain->mnuShowPreview->isChecked());
    EXPECT_TRUE(FormMain->Showpreviewwindow1->isChecked());
    EXPECT_EQ(FormMain->Modified, 0);
    // With nothing stored beforehand, the first activation writes "0" and does not call the
    // examples command.
    EXPECT_EQ(storedShowExamples().toString(), QStringLiteral("0"));
    EXPECT_EQ(examplesCalls, 0);
    EXPECT_TRUE(desktop.messages.empty());

    // Later activations do nothing again.
    FormMain->FormActivate();
    // A second call to FormActivate must not emit the examples request again.
    EXPECT_EQ(examplesCalls, 0);
}

TEST_F(Startup, StoredOneCallsTheExamplesCommand)
{
    // A stored 1 leads to exactly one call, and the value stays 1.
    storeShowExamples(1);
    start();
    EXPECT_EQ(examplesCalls, 1);
    EXPECT_EQ(storedShowExamples().toString(), QStringLiteral("1"));
}

TEST_F(Startup, UnreadableConfigurationIsReportedAndStartUpGoesOn)
{
    // "maybe" cannot be read as the setting. The result is one error message and no examples call,
    // and start-up still shows the options window.
    storeShowExamples(QStringLiteral("maybe"));
    start();
    EXPECT_EQ(examplesCalls, 0);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(FormOptions->isVisible());
}

TEST_F(Startup, WithTheShippedLibraryStartsUnchangedWithTheDefaultButton)
{
    // With every shipped template written, loading raises no message. The template count equals
    // the file count, and there is one default button.
    const std::vector<ShippedFile> files = ShippedTemplateFiles();
    ASSERT_TRUE(WriteShippedFiles(folder.path(), files));
    start();
    EXPECT_TRUE(desktop.messages.empty()); // every shipped template loads
    EXPECT_EQ(FormMain->ThemeList.templateCount(), int(files.size()));
    EXPECT_EQ(FormMain->ButtonList.count(), 1);
    EXPECT_TRUE(FormPreview->isVisible());
    EXPECT_TRUE(FormButtonTemplate->isVisible());
    EXPECT_TRUE(FormOptions->isVisible());
    // Selecting the default button marks the project; the first activation
    // then starts it unchanged.
    EXPECT_EQ(FormMain->Modified, 0);
    EXPECT_EQ(storedShowExamples().toString(), QStringLiteral("0"));
    EXPECT_EQ(examplesCalls, 0);
}

// Beside the shipped library, five files of 18 KB that decode to 48 MB
// each: the library keeps what its budget holds and names the rest in one
// message; every kept template has its thumbnail and the files stay.
TEST_F(Startup, TemplatesBeyondTheLibraryBudgetAreNamedInOneMessage)
{
    const std::vector<ShippedFile> files = ShippedTemplateFiles();
    ASSERT_TRUE(WriteShippedFiles(folder.path(), files));
    // Five sparse files, written with HalfSparseTemplate.
    ASSERT_TRUE(sparse_templates::WriteSparseTheme(folder.path() + "template/", "Sparse", 5,
                                                   sparse_templates::HalfSparseTemplate()));
    start();
    ASSERT_EQ(desktop.messages.size(), 1u);
    const QString& message = desktop.messages[0].text;
    // Three fit the budget; the last two in name order, 04 and 05, are named together in one
    // message.
    EXPECT_TRUE(message.contains("2 templates would")) << message.toStdString();
    for (const char* name : {"Sparse 04.zdt", "Sparse 05.zdt"})
        EXPECT_TRUE(message.contains(name)) << message.toStdString();
    EXPECT_EQ(FormMain->ThemeList.templateCount(), int(files.size()) + 3);
    // Themes are chained through Next, and each theme's templates through their own Next; every
    // template kept must have a thumbnail.
    for (const TThemeListNode* node = FormMain->ThemeList.head(); node; node = node->Next) {
        for (const TTemplateConfig* tpl = node->FirstTemplate; tpl; tpl = tpl->Next)
            EXPECT_NE(FormButtonTemplate->ThumbnailOf(tpl), nullptr) << tpl->Name.toStdString();
    }
    // Templates left out still stay on disk: all five files remain.
    EXPECT_EQ(QDir(folder.path() + "template/Sparse").entryList(QDir::Files).size(), 5);
    EXPECT_EQ(FormMain->ButtonList.count(), 1);
}

// A file of 18 KB whose pictures decode to 96 MB, first in name order: the
// library has room for it, but one button of it would make a project file
// of 96 MB, beyond the 64 MB a project file may take. It is named and left
// out, and the bar starts with its default button from the first template
// that fits, to which Add adds more.
TEST_F(Startup, ATemplateNoButtonCanHoldIsNamedAndTheBarStartsUsable)
{
    const std::vector<ShippedFile> files = ShippedTemplateFiles();
    ASSERT_TRUE(WriteShippedFiles(folder.path(), files));
    ASSERT_TRUE(sparse_templates::WriteSparseTheme(folder.path() + "template/", "A sparse", 1));
    start();
    // Exactly one message, which names the file and the 64 MB limit.
    ASSERT_EQ(desktop.messages.size(), 1u) << desktop.messages.back().text.toStdString();
    const QString& message = desktop.messages[0].text;
    EXPECT_TRUE(message.contains("Sparse 01.zdt")) << message.toStdString();
    EXPECT_TRUE(message.contains("64 MB")) << message.toStdString();
    // The oversized template is not counted among the loaded templates.
    EXPECT_EQ(FormMain->ThemeList.templateCount(), int(files.size()));
    ASSERT_EQ(FormMain->ButtonList.count(), 1);
    // The head node is the sparse theme, left with no template, so the first usable template lies
    // in the next node.
    const TThemeListNode* firstWithTemplates = FormMain->ThemeList.head()->Next;
    ASSERT_NE(firstWithTemplates, nullptr);
    EXPECT_EQ(FormMain->ButtonList.button(0)->Template.Name, firstWithTemplates->FirstTemplate->Name);
    // Selected -1 means the default button starts unselected.
    EXPECT_EQ(FormMain->ButtonList.button(0)->Selected, -1);

    // Add creates a second button without raising another message, and the oversized file stays on
    // disk.
    FormMain->TbnAddImageClick();
    EXPECT_EQ(FormMain->ButtonList.count(), 2);
    EXPECT_EQ(desktop.messages.size(), 1u) << desktop.messages.back().text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder.path() + "template/A sparse/Sparse 01.zdt"));
}

TEST_F(Startup, WithoutTemplateFolderTheCanvasStaysEmpty)
{
    // This test relies on the fixture's program folder having no template folder.
    ASSERT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("template")));
    start();
    // Without templates there is no button, so no child of the button list area is visible.
    for (const QWidget* child : FormMain->ButtonListArea->findChildren<QWidget*>())
        EXPECT_FALSE(child->isVisible()) << child->objectName().toStdString();
    EXPECT_EQ(FormMain->Modified, 0);
    EXPECT_TRUE(FormButtonTemplate->isVisible());
}

// Both preview switches must match the preview window's visibility whichever one is triggered, and
// also after the window itself is closed.
TEST_F(Startup, PreviewSwitchKeepsBothChecksEqualToVisibility)
{
    start();
    auto checksFollow = [] {
        const bool visible = FormPreview->isVisible();
        return FormMain->mnuShowPreview->isChecked() == visible && FormMain->Showpreviewwindow1->isChecked() == visible;
    };
    FormMain->mnuShowPreview->trigger();
    EXPECT_FALSE(FormPreview->isVisible());
    EXPECT_TRUE(checksFollow());
    FormMain->Showpreviewwindow1->trigger();
    EXPECT_TRUE(FormPreview->isVisible());
    EXPECT_TRUE(checksFollow());
    FormMain->Showpreviewwindow1->trigger();
    EXPECT_FALSE(FormPreview->isVisible());
    EXPECT_TRUE(checksFollow());
    FormMain->mnuShowPreview->trigger();
    EXPECT_TRUE(FormPreview->isVisible());
    EXPECT_TRUE(checksFollow());
    // Closing the preview window itself.
    FormPreview->close();
    EXPECT_FALSE(FormPreview->isVisible());
    EXPECT_TRUE(checksFollow());
}

// Closing an unmodified project asks nothing and emits closed exactly once.
TEST_F(Startup, UnchangedProjectClosesWithoutAQuestion)
{
    start();
    int closed = 0;
    QObject::connect(FormMain, &TFormMain::closed, [&] { ++closed; });
    EXPECT_TRUE(FormMain->close());
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(closed, 1);
}

TEST_F(Startup, ClosingAModifiedProjectAsksOnce)
{
    // Each case gives the answer to the save question, whether close() succeeds, and how many
    // messages appear in total.
    const struct {
        MessageAnswer answer;
        bool closes;
        std::size_t messages;
    } cases[] = {
        {MessageAnswer::Cancel, false, 1},
        // Without templates there is no button: the save is refused with
        // its error, and with no work to keep the window closes.
        {MessageAnswer::Yes, true, 2},
        {MessageAnswer::No, true, 1},
    };
    start();
    for (const auto& c : cases) {
        desktop.messages.clear();
        // One scripted answer per case, for the save question.
        desktop.answers = {c.answer};
        // The window is shown again because the previous case may have closed it.
        FormMain->show();
        // Any nonzero Modified counts as changed; -1 forces the save question.
        FormMain->Modified = -1;
        EXPECT_EQ(FormMain->close(), c.closes) << int(c.answer);
        EXPECT_EQ(FormMain->isVisible(), !c.closes);
        ASSERT_EQ(desktop.messages.size(), c.messages);
        // The question always comes first, with Yes, No and Cancel buttons.
        EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Do you want to save the current project?"));
        EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::YesNoCancel);
    }
}

TEST_F(Startup, WebCommandsOpenTheirAddresses)
{
    start();
    for (QAction* command : {FormMain->mnuHelpTopics, FormMain->mnuHowTo, FormMain->mnuSamples, FormMain->mnuContactUs,
                             FormMain->mnuHomePage})
        command->trigger();
    // The five web commands each open one https address, and all five differ.
    ASSERT_EQ(desktop.opened.size(), 5);
    for (const QString& address : desktop.opened)
        EXPECT_TRUE(address.startsWith(QStringLiteral("https://"))) << address.toStdString();
    // removeDuplicates returns how many entries it removed; 0 means every address was distinct.
    EXPECT_EQ(desktop.opened.removeDuplicates(), 0);
}

} // namespace

namespace {

TEST_F(Startup, NewAndPreviewButtonsDropTheirMenusUnderThemselves)
{
    start();
    const struct {
        QToolButton* button;
        QMenu* menu;
    } drops[] = {{FormMain->TbnNew, FormMain->PMNew}, {FormMain->TbnPreview, FormMain->PMPreview}};
    for (const auto& d : drops) {
        QTest::mouseClick(d.button, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.menu->isVisible(); }));
        // Each drop-down must open exactly at its button's bottom-left corner, in global
        // coordinates.
        EXPECT_EQ(d.menu->pos(), d.button->mapToGlobal(QPoint(0, d.button->height())));
        d.menu->hide();
    }
}

} // namespace

// A pipe named like a menu or template file would block start-up for ever,
// a link to an endless device would fill the memory: start-up lists neither.
TEST_F(Startup, CompletesPastPipesAndDeviceLinksInTheDataFolders)
{
    // One real menu file gives the menu list something that should appear.
    TBtnMenu menu;
    menu.Name = QStringLiteral("real");
    ASSERT_TRUE(WriteMenuFile(MenuFolder(), menu).ok());
    QDir().mkpath(folder.path() + QStringLiteral("template/plain"));
    // The menu folder, the template folder and the plain theme folder each get a pipe and a
    // /dev/zero link, each with both an .ini and a .zdt name.
    for (const QString& dir : {folder.path() + QStringLiteral("menu/"), folder.path() + QStringLiteral("template/"),
                               folder.path() + QStringLiteral("template/plain/")}) {
        ASSERT_TRUE(MakePipe(dir + QStringLiteral("pipe.ini")));
        ASSERT_TRUE(MakePipe(dir + QStringLiteral("pipe.zdt")));
        ASSERT_TRUE(MakeLink(QStringLiteral("/dev/zero"), dir + QStringLiteral("zero.ini")));
        ASSERT_TRUE(MakeLink(QStringLiteral("/dev/zero"), dir + QStringLiteral("zero.zdt")));
    }
    start();
    // Only the plain folder is listed as a theme; the menu list holds "real" but neither "pipe"
    // nor "zero".
    ASSERT_EQ(FormMain->ThemeList.count(), 1);
    EXPECT_EQ(FormMain->ThemeList.head()->Name, QStringLiteral("plain"));
    QStringList menus;
    for (int i = 0; i < FormOptions->CmbMenu->count(); ++i)
        menus << FormOptions->CmbMenu->itemText(i);
    EXPECT_TRUE(menus.contains(QStringLiteral("real"))) << menus.join(',').toStdString();
    EXPECT_FALSE(menus.contains(QStringLiteral("pipe")) || menus.contains(QStringLiteral("zero")));
}
