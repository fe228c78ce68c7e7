/*
 * Drives the template editor window end to end through the program's real windows, with a scripted
 * desktop that supplies file picks, message answers and colour choices and records what the
 * program asks of it. Most tests write a small library into a scoped program folder, call start,
 * queue a step with WhenShown and then call the menu action that opens the editor, which blocks
 * until the editor closes. Inside a step, ImportStrip drives the nested strip-import dialog the
 * same way. Once the editor closes, the tests check the theme list, the browser's thumbnails and
 * the template files read back from disk.
 */
#include "app/shipped_templates.h"
#include "app/ui/program_windows.h"
#include "platform/bmp_codec.h"
#include "platform/ui/color_swatch.h"
#include "platform/ui/up_down.h"
#include "project/ui/form_main.h"
#include "rendering/color_adjust.h"
#include "rendering/template_file.h"
#include "templates/library_paths.h"
#include "templates/template_editor_rules.h"
#include "templates/ui/button_image.h"
#include "templates/ui/form_button_template.h"
#include "templates/ui/form_edit_template.h"
#include "templates/ui/form_open_image.h"
#include "templates/ui/my_image.h"

#include "support/scoped_config_folder.h"
#include "support/scripted_desktop.h"
#include "support/test_files.h"
#include "../template_fixtures.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A strip whose rows tell where they came from (green = row) under a
// magenta top-left pixel.
Bitmap NumberedStrip(int width, int height)
{
    // Each pixel's red is 40 + x and its green is its row, so a cut piece shows which strip row it
    // began at: in a 90 by 75 strip, pixel (5, 10) is RGB(45, 10, 90). Red wraps in uint8_t past
    // width 215.
    Bitmap strip(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            strip.setPixel(x, y, RGBColor(std::uint8_t(40 + x), std::uint8_t(y), 90));
    }
    // Set after the loop so it replaces the numbered pixel; the tests expect the editor's
    // transparent swatch to show this colour after an import.
    strip.setPixel(0, 0, clFuchsia);
    return strip;
}

// Runs step once the modal window is up; the step must close it.
void WhenShown(QWidget* window, std::function<void()> step)
{
    // A zero-delay shot runs only once the event loop turns again, which is inside the modal loop
    // of the blocking call the caller makes right after WhenShown. qWaitFor keeps that loop
    // spinning until the window shows or its timeout passes.
    QTimer::singleShot(0, [window, step] {
        if (!QTest::qWaitFor([window] { return window->isVisible(); })) {
            ADD_FAILURE() << "the window " << window->objectName().toStdString() << " never opened";
            // The step is skipped, so nothing closes the window from here.
            return;
        }
        // If the step leaves the window open, the caller's blocking call never returns.
        step();
    });
}

// In the strip-import dialog: picks the next scripted file, sets the
// number of images and presses Ok.
void ImportStrip(int images)
{
    // The click on BtnOpenFile takes the next name from desktop.fileNames, so a test lists its
    // strips in the order of its imports.
    WhenShown(FormOpenImage, [images] {
        QTest::mouseClick(FormOpenImage->BtnOpenFile, Qt::LeftButton);
        FormOpenImage->EditTotalImages->setText(QString::number(images));
        QTest::mouseClick(FormOpenImage->BtnOk, Qt::LeftButton);
        // A refused import, such as too few rows for the images asked, leaves the dialog up;
        // rejecting it lets the BtnLoadBitmap click below return.
        if (FormOpenImage->isVisible())
            FormOpenImage->reject();
    });
    // This click blocks in the dialog's modal loop until the step queued above closes it.
    QTest::mouseClick(FormEditTemplate->BtnLoadBitmap, Qt::LeftButton);
}

QStringList ThemeItems()
{
    QStringList items;
    for (int i = 0; i < FormEditTemplate->CmbTheme->count(); ++i)
        items << FormEditTemplate->CmbTheme->itemText(i);
    return items;
}

// Each test gets fresh program and config folders and its own scripted desktop, so file writes,
// messages and answers never leak between tests.
class TemplateEditorWindow : public testing::Test {
protected:
    // The library: "Aqua" (round, square), "metal" (only).
    void writeSmallLibrary()
    {
        // Every template sits at template/<theme>/<name>.zdt; the same content in the three files
        // keeps them apart only by colour.
        home.write("template/Aqua/round.zdt", TemplateBytes(MakeTemplate("x", clRed)));
        home.write("template/Aqua/square.zdt", TemplateBytes(MakeTemplate("x", clBlue)));
        home.write("template/metal/only.zdt", TemplateBytes(MakeTemplate("x", clGray)));
    }
    void start()
    {
        windows = std::make_unique<ProgramWindows>();
        FormMain->show();
        // A fatal assertion inside a helper returns from the helper only, so the test body carries
        // on after a failed start.
        ASSERT_TRUE(QTest::qWaitFor([] { return FormMain->FirstActivate == 0 && FormButtonTemplate->isVisible(); }));
    }
    void TearDown() override
    {
        // A failed step can leave the modal editor open; closing it here lets the windows be torn
        // down.
        if (FormEditTemplate && FormEditTemplate->isVisible())
            FormEditTemplate->reject();
        // Destroys the windows before the scripted desktop and scoped folders they use.
        windows.reset();
    }
    // Returns the written path, which the tests put into desktop.fileNames.
    QString strip(const QString& name, const Bitmap& bitmap) { return home.write(name, EncodeBmp(bitmap)); }
    QStringList messages() const
    {
        QStringList texts;
        for (const MessageRequest& m : desktop.messages)
            texts << m.text;
        return texts;
    }
    // Built from TemplateLibraryFolder rather than from home, so it checks the path the program
    // itself uses.
    QString templateFile(const QString& theme, const QString& name) const
    {
        return TemplateFilePath(TemplateLibraryFolder(), theme, name);
    }

    ScopedProgramFolder home;
    ScopedConfigFolder config;
    ScopedDesktop desktop;
    std::unique_ptr<ProgramWindows> windows;
};

} // namespace

TEST_F(TemplateEditorWindow, AddTemplateCutsTheStripAndFilesItUnderTheChosenTheme)
{
    writeSmallLibrary();
    start();
    // 75 rows cut into 2 images gives 37 rows each by integer division; the last row is dropped.
    desktop.fileNames = {strip("strip.bmp", NumberedStrip(90, 75))};
    WhenShown(FormEditTemplate, [] {
        EXPECT_EQ(FormEditTemplate->windowTitle(), QStringLiteral("New template"));
        EXPECT_FALSE(FormEditTemplate->BtnOk->isEnabled());
        EXPECT_TRUE(FormEditTemplate->EditTemplateName->text().isEmpty());
        EXPECT_EQ(ThemeItems(), QStringList({"Aqua", "metal"}));
        EXPECT_EQ(FormEditTemplate->CmbTheme->currentText(), QStringLiteral("Aqua"));

        ImportStrip(2);
        const TemplateDraft& draft = FormEditTemplate->Draft();
        EXPECT_TRUE(FormEditTemplate->BtnOk->isEnabled());
        // With two images, states 1 and 2 take images 1 and 2 and state 3 has none (-1).
        EXPECT_EQ(draft.StateImage, (std::array<int, 3>{1, 2, -1}));
        EXPECT_EQ(draft.StateOriginal[1].height(), 37);
        EXPECT_EQ(FormEditTemplate->ShapeTransparent->brushColor(), clFuchsia);
        EXPECT_FALSE(FormEditTemplate->ImageState2->picture().isNull());
        EXPECT_TRUE(FormEditTemplate->ImageState3->picture().isNull());
        // The 90 by 24 preview is centred: (333/2 − 45, 233/2 − 12) = (121, 104).
        EXPECT_EQ(FormEditTemplate->ImagePreview->geometry(), QRect(333 / 2 - 45, 233 / 2 - 12, 90, 24));
        EXPECT_EQ(FormEditTemplate->PreviewState(), 1);

        // The padding is trimmed: the template is found and named "Glass".
        FormEditTemplate->EditTemplateName->setText(QStringLiteral("  Glass  "));
        // Index 1 is "metal", since the themes are listed in the order checked above.
        FormEditTemplate->CmbTheme->setCurrentIndex(1);
        QTest::mouseClick(FormEditTemplate->BtnOk, Qt::LeftButton);
    });
    // Blocks until the editor closes; the step queued above runs inside it.
    FormMain->mnuAddTemplateClick();

    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    TThemeListNode* metal = FormMain->ThemeList.findTheme("metal");
    TTemplateConfig* glass = FormMain->ThemeList.findTemplate(metal, "Glass");
    ASSERT_TRUE(glass);
    EXPECT_EQ(glass->Name, QStringLiteral("Glass"));
    EXPECT_TRUE(FormButtonTemplate->ThumbnailOf(glass));
    EXPECT_EQ(glass->TransparentColor, clFuchsia);
    EXPECT_EQ(glass->horEdge(1), 10);
    TTemplateConfig onDisk;
    // Reads the saved file back on its own, so the checks below test what was written, not what is
    // held in memory.
    ASSERT_TRUE(LoadTemplateFromStream(onDisk, readWholeFile(templateFile("metal", "Glass"))));
    EXPECT_EQ(onDisk.StateBitmap1, glass->StateBitmap1);
    EXPECT_EQ(onDisk.StateBitmap2.height(), 37);
    EXPECT_FALSE(onDisk.isStatePresent(3));
}

TEST_F(TemplateEditorWindow, BadStripsAndNamesAreRefusedWithTheEditorLeftAsItWas)
{
    writeSmallLibrary();
    start();
    // The first import takes three.bmp, the second two.bmp.
    desktop.fileNames = {strip("three.bmp", NumberedStrip(5, 3)), strip("two.bmp", NumberedStrip(5, 2))};
    WhenShown(FormEditTemplate, [this] {
        // Three rows cut into three: one row each.
        ImportStrip(3);
        ASSERT_TRUE(FormEditTemplate->BtnOk->isEnabled());
        const TemplateDraft before = FormEditTemplate->Draft();
        EXPECT_EQ(before.StateOriginal[2].height(), 1);
        // A changed edge shows below whether a refused import resets the editor's settings.
        FormEditTemplate->UpDownHor1->setPosition(3);

        // Two rows cannot hold three images.
        ImportStrip(3);
        // Two rows cannot be cut into three images, so one error comes up and the draft and edge
        // stay as they were.
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Error);
        EXPECT_EQ(FormEditTemplate->Draft().StateOriginal, before.StateOriginal);
        EXPECT_EQ(FormEditTemplate->UpDownHor1->position(), 3);

        // "a/b" and ".." are refused for their characters and "" for being empty; each time the
        // editor stays open with the typed name kept.
        for (const char* name : {"a/b", "", ".."}) {
            FormEditTemplate->EditTemplateName->setText(QString::fromUtf8(name));
            QTest::mouseClick(FormEditTemplate->BtnOk, Qt::LeftButton);
            EXPECT_TRUE(FormEditTemplate->isVisible()) << name;
            EXPECT_EQ(FormEditTemplate->EditTemplateName->text(), QString::fromUtf8(name));
        }
        FormEditTemplate->reject();
    });
    FormMain->mnuAddTemplateClick();
    // mid(1) skips the strip error, leaving the three name messages in the loop's order.
    EXPECT_EQ(messages().mid(1), QStringList({kTemplateNameCharactersMessage, kTemplateNameEmptyMessage,
                                              kTemplateNameCharactersMessage}));
    // Nothing was added: the library still holds its three templates and Aqua's folder its two
    // files.
    EXPECT_EQ(FormMain->ThemeList.templateCount(), 3);
    EXPECT_EQ(QDir(home.path() + "template/Aqua").entryList(QDir::Files).size(), 2);
}

TEST_F(TemplateEditorWindow, AnUnreadablePickKeepsTheEarlierPick)
{
    writeSmallLibrary();
    start();
    const QString good = strip("good.bmp", NumberedStrip(30, 20));
    const QString bad = home.write("bad.bmp", "BM\x01\x02 broken");
    desktop.fileNames = {good, bad};
    // Works on the import dialog directly, without opening it modally; each BtnOpenFileClick takes
    // the next scripted name.
    FormOpenImage->Reset();
    EXPECT_FALSE(FormOpenImage->BtnOk->isEnabled());
    FormOpenImage->BtnOpenFileClick();
    ASSERT_TRUE(FormOpenImage->BtnOk->isEnabled());
    EXPECT_EQ(FormOpenImage->ImagePreview->picture().size(), QSize(30, 20));
    // This pick is bad.bmp, which cannot be read.
    FormOpenImage->BtnOpenFileClick();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(desktop.messages[0].text.contains("bad.bmp"));
    // The failed pick leaves the earlier file name, strip and Ok button as they were.
    EXPECT_EQ(FormOpenImage->FileName(), good);
    EXPECT_EQ(FormOpenImage->Strip(), NumberedStrip(30, 20));
    EXPECT_TRUE(FormOpenImage->BtnOk->isEnabled());
    ASSERT_EQ(desktop.openRequests.size(), 2u);
    // The first open request carries the filter shown to the user.
    EXPECT_EQ(desktop.openRequests[0].filter, QStringLiteral("Windows bitmap files(*.bmp)"));
}

TEST_F(TemplateEditorWindow, ImageCountSetsWhichImageEachStateTakes)
{
    writeSmallLibrary();
    start();
    FormOpenImage->Reset();
    struct Row {
        int n;
        bool check2, check3;
        int index2, index3;
    };
    // With n images, state 2 is checked from n = 2 and state 3 from n = 3; state 2 takes image 1
    // whenever n > 1, and state 3 takes image 2 once n reaches 3.
    for (const Row& row : {Row{1, false, false, 0, 0}, Row{2, true, false, 1, 1}, Row{3, true, true, 1, 2}}) {
        FormOpenImage->EditTotalImages->setText(QString::number(row.n));
        // Every state combo lists one entry per image.
        EXPECT_EQ(FormOpenImage->CmbState1->count(), row.n);
        EXPECT_EQ(FormOpenImage->CmbState3->count(), row.n);
        EXPECT_TRUE(FormOpenImage->ChkState1->isChecked());
        EXPECT_EQ(FormOpenImage->ChkState2->isChecked(), row.check2) << row.n;
        EXPECT_EQ(FormOpenImage->ChkState3->isChecked(), row.check3) << row.n;
        EXPECT_EQ(FormOpenImage->CmbState2->currentIndex(), row.index2);
        EXPECT_EQ(FormOpenImage->CmbState3->currentIndex(), row.index3);
        // State 3's combo is enabled only while its box is checked.
        EXPECT_EQ(FormOpenImage->CmbState3->isEnabled(), row.check3);
    }
}

TEST_F(TemplateEditorWindow, SameNameInOtherLetterCaseIsReplacedInPlaceAfterYes)
{
    writeSmallLibrary();
    start();
    TThemeListNode* aqua = FormMain->ThemeList.findTheme("Aqua");
    TTemplateConfig* round = FormMain->ThemeList.findTemplate(aqua, "round");
    desktop.fileNames = {strip("strip.bmp", NumberedStrip(60, 30))};
    // Answers are used in order: the first replace question gets No, the second Yes.
    desktop.answers = {MessageAnswer::No, MessageAnswer::Yes};
    WhenShown(FormEditTemplate, [this] {
        ImportStrip(1);
        // Differs from the existing "round" only in letter case, which still counts as the same
        // name.
        FormEditTemplate->EditTemplateName->setText(QStringLiteral("ROUND"));
        QTest::mouseClick(FormEditTemplate->BtnOk, Qt::LeftButton);
        EXPECT_TRUE(FormEditTemplate->isVisible()); // No: back to the editor
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::YesNo);
        QTest::mouseClick(FormEditTemplate->BtnOk, Qt::LeftButton);
        // Closes the editor only if the Yes did not.
        if (FormEditTemplate->isVisible())
            FormEditTemplate->reject();
    });
    FormMain->mnuAddTemplateClick();
    EXPECT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(FormMain->ThemeList.templates(aqua).size(), 2u);
    // Replaced in place: the same object stays in the list, so the count stays 2 and the thumbnail
    // still points at it.
    EXPECT_EQ(FormMain->ThemeList.findTemplate(aqua, "round"), round);
    EXPECT_EQ(round->Name, QStringLiteral("ROUND"));
    EXPECT_EQ(round->StateBitmap1.height(), 30);
    ASSERT_TRUE(FormButtonTemplate->ThumbnailOf(round));
    EXPECT_EQ(FormButtonTemplate->ThumbnailOf(round)->Template, round);
    // The file is renamed to the new spelling and the old one is gone.
    EXPECT_TRUE(QFileInfo::exists(templateFile("Aqua", "ROUND")));
    EXPECT_FALSE(QFileInfo::exists(templateFile("Aqua", "round")));
}

TEST_F(TemplateEditorWindow, WithoutAnyThemeAddTemplateAsksForAThemeFirst)
{
    // No library is written, so there is no theme.
    start();
    ASSERT_TRUE(FormMain->ThemeList.empty());
    bool opened = false;
    // Fires after the menu action returns; it records whether the editor opened and closes it if
    // so.
    QTimer::singleShot(50, [&opened] {
        opened = FormEditTemplate->isVisible();
        if (opened)
            FormEditTemplate->reject();
    });
    FormMain->mnuAddTemplateClick();
    // Lets the 50 ms shot fire while opened is still in scope.
    QTest::qWait(60);
    EXPECT_FALSE(opened);
    EXPECT_EQ(messages(), QStringList({kAddThemeFirstMessage}));
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Error);
}

TEST_F(TemplateEditorWindow, EditingAShippedTemplateChangesItAndTheBrowserShowsTheChange)
{
    const ShippedTheme theme = DrawShippedThemes().front();
    for (const TTemplateConfig& tpl : theme.templates)
        home.write("template/" + theme.name + "/" + tpl.Name + ".zdt", TemplateBytes(tpl));
    start();
    TThemeListNode* node = FormMain->ThemeList.findTheme(theme.name);
    ASSERT_TRUE(node);
    // Edits the first template of the theme.
    TTemplateConfig* tpl = node->FirstTemplate;
    ASSERT_TRUE(tpl && FormButtonTemplate->ThumbnailOf(tpl));
    const QImage before = FormButtonTemplate->ThumbnailOf(tpl)->picture();
    const int count = int(FormMain->ThemeList.templates(node).size());

    WhenShown(FormEditTemplate, [tpl] {
        EXPECT_EQ(FormEditTemplate->windowTitle(), QStringLiteral("Edit template"));
        EXPECT_EQ(FormEditTemplate->EditTemplateName->text(), tpl->Name);
        EXPECT_TRUE(FormEditTemplate->BtnOk->isEnabled());
        EXPECT_EQ(FormEditTemplate->UpDownHor2->position(), tpl->HorEdge2);
        EXPECT_FALSE(FormEditTemplate->ImageState3->picture().isNull());
        // Recolours through a preset and brightness; both are kept as settings, not applied to the
        // stored images.
        FormEditTemplate->CmbPresetColors->setCurrentIndex(7);
        FormEditTemplate->udBrightness->setPosition(40);
        QTest::mouseClick(FormEditTemplate->BtnOk, Qt::LeftButton);
        if (FormEditTemplate->isVisible())
            FormEditTemplate->reject();
    });
    // Sets the thumbnail the popup menu acts on, as a right-click on it would.
    FormButtonTemplate->PopupComponent = FormButtonTemplate->ThumbnailOf(tpl);
    ASSERT_TRUE(FormButtonTemplate->mnuTemplateEdit->isEnabled());
    FormButtonTemplate->mnuTemplateEdit->trigger();

    EXPECT_TRUE(desktop.messages.empty()) << messages().join('\n').toStdString();
    EXPECT_EQ(int(FormMain->ThemeList.templates(node).size()), count);
    EXPECT_EQ(tpl->Brightness, 40);
    // The saved channel sources map back to preset 7.
    EXPECT_EQ(ColorMapToPresetIndex(tpl->RedSource, tpl->GreenSource, tpl->BlueSource), 7);
    TTemplateConfig onDisk;
    ASSERT_TRUE(LoadTemplateFromStream(onDisk, readWholeFile(templateFile(theme.name, tpl->Name))));
    EXPECT_EQ(onDisk.Brightness, 40);
    // The stored image on disk is still the shipped one.
    EXPECT_EQ(onDisk.StateBitmap1, theme.templates.front().StateBitmap1);
    ASSERT_TRUE(FormButtonTemplate->ThumbnailOf(tpl));
    EXPECT_TRUE(FormButtonTemplate->ThumbnailOf(tpl)->isVisibleTo(FormButtonTemplate));
    // The browser redraws the thumbnail with the new settings.
    EXPECT_NE(FormButtonTemplate->ThumbnailOf(tpl)->picture(), before);
}

TEST_F(TemplateEditorWindow, LivePreviewAnswersThePointerAndTheColourSettings)
{
    writeSmallLibrary();
    start();
    TTemplateConfig tpl = MakeTemplate("look", clRed);
    tpl.StateBitmap2 = MakeTemplate("x", clGreen).StateBitmap2;
    tpl.StateBitmap3 = MakeTemplate("x", clBlue).StateBitmap3;
    // Loads a template straight into the editor without opening it; each state has its own colour,
    // so the preview's centre pixel shows which state it draws.
    FormEditTemplate->FillThemeList(nullptr);
    FormEditTemplate->LoadTemplate(tpl);
    TMyImage* preview = FormEditTemplate->ImagePreview;
    const auto centre = [preview] { return preview->picture().pixel(45, 12); };
    EXPECT_EQ(centre(), qRgb(255, 0, 0));

    // Entering shows state 2, a right press state 3, the release goes back to state 2 and leaving
    // to state 1.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(preview, &enter);
    EXPECT_EQ(centre(), qRgb(0, 128, 0));
    QTest::mousePress(preview, Qt::RightButton);
    EXPECT_EQ(centre(), qRgb(0, 0, 255));
    QTest::mouseRelease(preview, Qt::RightButton);
    EXPECT_EQ(FormEditTemplate->PreviewState(), 2);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(preview, &leave);
    EXPECT_EQ(FormEditTemplate->PreviewState(), 1);

    // The first state's edges lead the others; theirs stay their own.
    FormEditTemplate->EditHor1->setText("7");
    EXPECT_EQ(FormEditTemplate->UpDownHor3->position(), 7);
    FormEditTemplate->EditHor2->setText("4");
    EXPECT_EQ(FormEditTemplate->UpDownHor1->position(), 7);

    // A bigger preview stays centred.
    FormEditTemplate->EditWidth->setText("200");
    // A 200 wide preview centres at x = 333/2 − 100 = 66.
    EXPECT_EQ(preview->geometry(), QRect(333 / 2 - 100, 233 / 2 - 12, 200, 24));

    // Inverting recolours the pictures and the transparent colour, never
    // the images stored.
    FormEditTemplate->ChkInvert->click();
    EXPECT_EQ(centre(), qRgb(0, 255, 255));
    EXPECT_EQ(FormEditTemplate->ShapeTransparent->brushColor(), clBlack);
    const std::unique_ptr<TTemplateConfig> made = FormEditTemplate->MakeTemplate();
    EXPECT_EQ(made->StateBitmap1, tpl.StateBitmap1);
    // A checked invert box is saved as -1.
    EXPECT_EQ(made->Invert, -1);
    EXPECT_EQ(made->TransparentColor, clBlack);
    EXPECT_EQ(made->HorEdge2, 4);

    // A colour picked for the transparent swatch is taken as it is.
    desktop.colors = {TColor(0x123456)};
    // Emits the swatch's release signal directly; the scripted colour is used as the picked
    // colour.
    emit FormEditTemplate->ShapeTransparent->mouseReleased(Qt::LeftButton);
    EXPECT_EQ(FormEditTemplate->MakeTemplate()->TransparentColor, TColor(0x123456));

    QTest::mouseClick(FormEditTemplate->BtnHelp, Qt::LeftButton);
    ASSERT_EQ(desktop.opened.size(), 1);
    // Help opens an https address through the desktop.
    EXPECT_TRUE(desktop.opened[0].startsWith("https://"));
}

TEST_F(TemplateEditorWindow, AFileThatCannotBeWrittenReopensTheEditorWithTheWorkInIt)
{
    writeSmallLibrary();
    start();
    desktop.fileNames = {strip("strip.bmp", NumberedStrip(40, 30))};
    // A folder where the file should go: the write fails.
    QDir().mkpath(templateFile("Aqua", "Glass"));
    int openings = 0;
    QTimer script;
    // Polls every 5 ms and acts only while the editor shows; openings counts how often it has been
    // seen open.
    QObject::connect(&script, &QTimer::timeout, [&] {
        if (!FormEditTemplate->isVisible())
            return;
        switch (openings++) {
        case 0:
            // First opening: fills in the work and presses Ok; the write fails.
            ImportStrip(1);
            FormEditTemplate->EditTemplateName->setText("Glass");
            FormEditTemplate->udBrightness->setPosition(30);
            QTest::mouseClick(FormEditTemplate->BtnOk, Qt::LeftButton);
            break;
        case 1:
            // Second opening: the editor came back with the name, brightness and imported image
            // kept, and no template was added.
            EXPECT_EQ(FormEditTemplate->EditTemplateName->text(), QStringLiteral("Glass"));
            EXPECT_EQ(FormEditTemplate->udBrightness->position(), 30);
            EXPECT_EQ(FormEditTemplate->Draft().StateOriginal[0].height(), 30);
            EXPECT_EQ(FormMain->ThemeList.templateCount(), 3);
            // Removing the blocking folder lets this Ok save.
            QDir(templateFile("Aqua", "Glass")).removeRecursively();
            QTest::mouseClick(FormEditTemplate->BtnOk, Qt::LeftButton);
            break;
        default:
            // Any further opening is closed; the check below expects exactly two.
            FormEditTemplate->reject();
        }
    });
    script.start(5);
    FormMain->mnuAddTemplateClick();
    script.stop();

    EXPECT_EQ(openings, 2);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Error);
    // The single error names the template that could not be written.
    EXPECT_TRUE(desktop.messages[0].text.contains("Glass")) << desktop.messages[0].text.toStdString();
    TTemplateConfig* glass = FormMain->ThemeList.findTemplate(FormMain->ThemeList.findTheme("Aqua"), "Glass");
    ASSERT_TRUE(glass);
    EXPECT_EQ(glass->Brightness, 30);
    EXPECT_TRUE(QFileInfo(templateFile("Aqua", "Glass")).isFile());
}

TEST_F(TemplateEditorWindow, EditingKeepsEverySettingATemplateFileCanHold)
{
    writeSmallLibrary();
    start();
    // Uses settings away from the defaults, including negative brightness and contrast, so that
    // each one read back proves it went through LoadTemplate and MakeTemplate.
    TTemplateConfig tpl = MakeTemplate("dim", clRed);
    tpl.Brightness = -40;
    tpl.Contrast = -100;
    tpl.AdjustColor = -1;
    tpl.AdjustColorValue = RGBColor(10, 20, 30);
    tpl.RedSource = 2;
    tpl.HorEdge3 = 6;
    FormEditTemplate->FillThemeList(nullptr);
    FormEditTemplate->LoadTemplate(tpl);
    const std::unique_ptr<TTemplateConfig> made = FormEditTemplate->MakeTemplate();
    EXPECT_EQ(made->Brightness, -40);
    EXPECT_EQ(made->Contrast, -100);
    EXPECT_EQ(made->AdjustColor, -1);
    EXPECT_EQ(made->AdjustColorValue, RGBColor(10, 20, 30));
    EXPECT_EQ(made->RedSource, 2);
    EXPECT_EQ(made->HorEdge3, 6);
    EXPECT_EQ(made->TransparentColor, tpl.TransparentColor);
    EXPECT_EQ(made->StateBitmap2, tpl.StateBitmap2);
}
