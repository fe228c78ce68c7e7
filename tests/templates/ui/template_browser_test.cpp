/*
 * Drives the whole program's template browser through its windows. Each test writes a small
 * template library under a scoped program folder, creates ProgramWindows, shows the main form and
 * waits until the browser is up. It then works the theme list, thumbnails, popup menus and the
 * theme-name dialog and checks the library, the files on disk and the buttons on the canvas.
 * ScopedDesktop records every message box and answers them from a scripted queue in order, and the
 * helpers read back the listed themes and the visible thumbnails by name.
 */
#include "app/ui/program_windows.h"
#include "platform/ui/up_down.h"
#include "project/ui/form_main.h"
#include "project/ui/form_options.h"
#include "rendering/color_adjust.h"
#include "rendering/ui/web_button.h"
#include "templates/apply_template.h"
#include "templates/library_paths.h"
#include "templates/theme_names.h"
#include "templates/thumbnail.h"
#include "templates/thumbnail_grid.h"
#include "templates/ui/button_image.h"
#include "templates/ui/form_add_theme.h"
#include "templates/ui/form_button_template.h"

#include "support/scoped_config_folder.h"
#include "support/scripted_desktop.h"
#include "support/test_files.h"
#include "support/ui/pointer_position.h"
#include "../template_fixtures.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <malloc.h>

#include <functional>
#include <memory>

namespace {

QStringList ListedThemes()
{
    QStringList names;
    for (int i = 0; i < FormButtonTemplate->LvwTheme->count(); ++i)
        names << FormButtonTemplate->LvwTheme->item(i)->text();
    return names;
}

// The thumbnails on view, top to bottom and left to right, by template name.
QStringList VisibleThumbnails()
{
    // The area keeps thumbnail widgets for other themes as well, so only those visible within it
    // and holding a template count.
    std::vector<TButtonImage*> images;
    for (TButtonImage* image : FormButtonTemplate->TemplateArea->findChildren<TButtonImage*>()) {
        if (image->isVisibleTo(FormButtonTemplate->TemplateArea) && image->Template)
            images.push_back(image);
    }
    // Sorting by y and then x gives reading order, matching the grid's placement.
    std::sort(images.begin(), images.end(), [](TButtonImage* a, TButtonImage* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    QStringList names;
    for (TButtonImage* image : images)
        names << image->Template->Name;
    return names;
}

TButtonImage* Thumbnail(const char* theme, const char* name)
{
    // Finds the record through the main form's library and maps it to its widget with ThumbnailOf.
    TTemplateConfig* tpl = FormMain->ThemeList.findTemplate(FormMain->ThemeList.findTheme(theme), name);
    return FormButtonTemplate->ThumbnailOf(tpl);
}

// Answers the theme name dialog once it is up: types name and presses Ok,
// or Cancel when name is null.
void AnswerThemeDialog(std::optional<QString> name)
{
    // A zero-delay timer runs only once the event loop turns, which happens inside the modal
    // dialog's own loop. The call must therefore come just before the action that opens the
    // dialog.
    QTimer::singleShot(0, [name] {
        // A failed ASSERT here only leaves this lambda; the dialog then stays open.
        ASSERT_TRUE(QTest::qWaitFor([] { return FormAddTheme->isVisible(); }));
        if (name) {
            FormAddTheme->EditName->setText(*name);
            QTest::mouseClick(FormAddTheme->BtnOk, Qt::LeftButton);
        } else {
            QTest::mouseClick(FormAddTheme->BtnCancel, Qt::LeftButton);
        }
    });
}

// The program started on a library of three themes: "Aqua" (arrow, round,
// square, a template without a mouse-over image "flat"), "metal" (one
// template), and "Zinc" (empty); the folder also holds a corrupt file.
class TemplateBrowser : public testing::Test {
protected:
    void SetUp() override
    {
        // The file names give the template names shown in the browser; the "x" stored inside each
        // file is not what is listed.
        home.write("template/Aqua/round.zdt", TemplateBytes(MakeTemplate("x", clRed)));
        home.write("template/Aqua/square.zdt", TemplateBytes(MakeTemplate("x", clBlue)));
        home.write("template/Aqua/arrow.zdt", TemplateBytes(MakeTemplate("x", clGreen)));
        TTemplateConfig flat = MakeTemplate("x", clYellow, 3);
        // With state 2 numbered 0, "flat" has no mouse-over look.
        flat.StateImage2 = 0;
        home.write("template/Aqua/flat.zdt", TemplateBytes(flat));
        home.write("template/metal/only.zdt", TemplateBytes(MakeTemplate("x", clGray)));
        // This corrupt file produces the one error message raised at startup.
        home.write("template/metal/broken.zdt", "VERSION3_0 nothing");
        // An empty folder is still listed as a theme.
        QDir().mkpath(home.path() + "template/Zinc");

        windows = std::make_unique<ProgramWindows>();
        FormMain->show();
        // Waits for the first activation to finish and the browser to appear before any test
        // touches them.
        ASSERT_TRUE(QTest::qWaitFor([] { return FormMain->FirstActivate == 0 && FormButtonTemplate->isVisible(); }));
        // A fixed size gives every test the same thumbnail grid.
        FormButtonTemplate->resize(320, 470);
        QCoreApplication::processEvents();
    }
    // The windows are closed before the scoped folders and the desktop they use are torn down.
    void TearDown() override { windows.reset(); }

    QStringList messages() const
    {
        QStringList texts;
        for (const MessageRequest& m : desktop.messages)
            texts << m.text;
        return texts;
    }

    // Members are built in this order and destroyed in reverse, so the folders and the scripted
    // desktop outlive the windows.
    ScopedProgramFolder home;
    ScopedConfigFolder config;
    ScopedDesktop desktop;
    std::unique_ptr<ProgramWindows> windows;
};

} // namespace

TEST_F(TemplateBrowser, StartsWithTheSortedThemesAndTheFirstThemesThumbnails)
{
    // Themes are listed in name order ignoring case, as the library keeps them.
    EXPECT_EQ(ListedThemes(), QStringList({"Aqua", "metal", "Zinc"}));
    // The browser's selection and the main form's ThemeIndex agree on the first theme.
    EXPECT_EQ(FormButtonTemplate->ItemIndex(), 0);
    EXPECT_EQ(FormMain->ThemeIndex, 0);
    EXPECT_EQ(VisibleThumbnails(), QStringList({"arrow", "flat", "round", "square"}).mid(0, 4));
    ASSERT_EQ(desktop.messages.size(), 1u);
    // The load error names the full path of the corrupt file, then " :  " and a reason.
    EXPECT_TRUE(desktop.messages[0].text.startsWith("Error when loading button template file \""
                                                    + TemplateLibraryFolder() + "metal/broken.zdt\" :  "));
    EXPECT_TRUE(desktop.messages[0].text.endsWith('.'));
    // The reason ends in exactly one full stop, with no doubled stop.
    EXPECT_FALSE(desktop.messages[0].text.endsWith(".."));
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Error);
}

TEST_F(TemplateBrowser, CaptionsAndHints)
{
    EXPECT_EQ(FormButtonTemplate->windowTitle(), QStringLiteral("Select button template"));
    EXPECT_EQ(FormButtonTemplate->PageControl->tabText(0), QStringLiteral("Button template"));
    EXPECT_EQ(FormButtonTemplate->LvwTheme->toolTip(), QStringLiteral("Right click for more options..."));
    EXPECT_EQ(FormButtonTemplate->ScrollTemplate->toolTip(), QStringLiteral("Right click for more options..."));
    QStringList templateMenu, themeMenu;
    for (QAction* a : FormButtonTemplate->PMButtonTemplate->actions())
        templateMenu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    for (QAction* a : FormButtonTemplate->PMButtonTheme->actions())
        themeMenu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(templateMenu, QStringList({"Apply this template", "-", "Edit", "Delete"}));
    EXPECT_EQ(themeMenu, QStringList({"Edit", "-", "Delete"}));
    EXPECT_EQ(Thumbnail("Aqua", "round")->toolTip(), QStringLiteral("Double click to apply.\nRight click for more options..."));
    // A thumbnail is 90 x 24, so the grid's 94 x 28 pitch leaves 4 pixels between neighbours.
    EXPECT_EQ(Thumbnail("Aqua", "round")->size(), QSize(90, 24));
    EXPECT_EQ(FormAddTheme->windowTitle(), QStringLiteral("Add button theme"));
    EXPECT_EQ(FormAddTheme->LblName->text(), QStringLiteral("Please input the button theme name:"));
    EXPECT_EQ(FormAddTheme->BtnOk->text(), QStringLiteral("Ok"));
    EXPECT_EQ(FormAddTheme->BtnCancel->text(), QStringLiteral("Cancel"));
}

TEST_F(TemplateBrowser, ChoosingAThemeShowsOnlyItsThumbnails)
{
    FormButtonTemplate->LvwTheme->item(1)->setSelected(true);
    // Selecting a theme in the list updates the main form's ThemeIndex as well.
    EXPECT_EQ(FormMain->ThemeIndex, 1);
    EXPECT_EQ(VisibleThumbnails(), QStringList({"only"}));
    FormButtonTemplate->LvwTheme->item(2)->setSelected(true);
    EXPECT_TRUE(VisibleThumbnails().isEmpty());
    // Clearing the selection does not leave the thumbnails without their theme.
    FormButtonTemplate->LvwTheme->clearSelection();
    // After the selection is cleared, ItemIndex stays on the last theme chosen.
    EXPECT_EQ(FormButtonTemplate->ItemIndex(), 2);
}

TEST_F(TemplateBrowser, TheGridFollowsTheBrowsersWidth)
{
    auto columns = [] {
        int n = 0;
        for (TButtonImage* image : FormButtonTemplate->TemplateArea->findChildren<TButtonImage*>())
            n += image->isVisibleTo(FormButtonTemplate->TemplateArea) && image->y() == 4;
        return n;
    };
    // At this width the grid has room for four columns.
    FormButtonTemplate->resize(600, 470);
    QCoreApplication::processEvents();
    EXPECT_EQ(columns(), 4);
    // "flat" is second in name order, so with four columns it sits in the second slot of the first
    // row.
    EXPECT_EQ(Thumbnail("Aqua", "flat")->pos(), QPoint(98, 4));
    FormButtonTemplate->resize(150, 470);
    QCoreApplication::processEvents();
    EXPECT_EQ(columns(), 1);
    // With one column, "flat" moves down to the second row at y = 32.
    EXPECT_EQ(Thumbnail("Aqua", "flat")->pos(), QPoint(4, 32));
}

TEST_F(TemplateBrowser, ThumbnailsShowTheMouseOverAndPressedLooks)
{
    TButtonImage* round = Thumbnail("Aqua", "round");
    // shownState 1 is the normal look, 2 the mouse-over look and 3 the pressed look.
    EXPECT_EQ(round->shownState(), 1);
    round->CMMouseEnter();
    EXPECT_EQ(round->shownState(), 2);
    QTest::mousePress(round, Qt::LeftButton);
    EXPECT_EQ(round->shownState(), 3);
    QTest::mouseRelease(round, Qt::LeftButton);
    // Releasing over the thumbnail returns to the mouse-over look, not the normal one.
    EXPECT_EQ(round->shownState(), 2);
    QTest::mousePress(round, Qt::RightButton);
    // A right press leaves the look unchanged.
    EXPECT_EQ(round->shownState(), 2);
    round->CMMouseLeave();
    EXPECT_EQ(round->shownState(), 1);

    // Without a mouse-over image: no change on enter, the normal look on release.
    TButtonImage* flat = Thumbnail("Aqua", "flat");
    // "flat" has no state 2, so entering keeps the normal look, and releasing later returns to it.
    flat->CMMouseEnter();
    EXPECT_EQ(flat->shownState(), 1);
    QTest::mousePress(flat, Qt::LeftButton);
    EXPECT_EQ(flat->shownState(), 3);
    QTest::mouseRelease(flat, Qt::LeftButton);
    EXPECT_EQ(flat->shownState(), 1);
}

// The thumbnail's popup menu holds the pointer while it is open: when the
// pointer went away meanwhile and the menu is closed with Escape, or the
// browser becomes active again, the thumbnail drops its mouse-over look.
TEST_F(TemplateBrowser, AMouseOverLookLeftBehindByThePopupMenuGoesWhenTheMenuCloses)
{
    TButtonImage* round = Thumbnail("Aqua", "round");
    // A point near the browser's top right corner, outside the "round" thumbnail, so the pointer
    // is away when the look should drop.
    const QPoint away = FormButtonTemplate->mapToGlobal(QPoint(FormButtonTemplate->width() - 5, 5));
    ASSERT_FALSE(round->rect().contains(round->mapFromGlobal(away)));
    // Puts the pointer back where it was when the test ends.
    const RestoredPointerPosition restored;
    QCursor::setPos(away);
    QCoreApplication::processEvents();

    const struct {
        const char* what;
        std::function<void()> happen;
    } cases[] = {
        {"popup menu closed with Escape",
         [&] {
             // The menu opens away from the pointer so that it does not cover the thumbnail.
             FormButtonTemplate->PopupThumbnailMenu(round, away + QPoint(-150, 40));
             EXPECT_TRUE(QTest::qWaitFor([] { return FormButtonTemplate->PMButtonTemplate->isVisible(); }));
             QTest::keyClick(FormButtonTemplate->PMButtonTemplate, Qt::Key_Escape);
             EXPECT_TRUE(QTest::qWaitFor([] { return !FormButtonTemplate->PMButtonTemplate->isVisible(); }));
         }},
        {"browser active again",
         [] {
             FormMain->activateWindow();
             EXPECT_TRUE(QTest::qWaitFor([] { return FormMain->isActiveWindow(); }));
             FormButtonTemplate->activateWindow();
             EXPECT_TRUE(QTest::qWaitFor([] { return FormButtonTemplate->isActiveWindow(); }));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The thumbnail heard its enter, then nothing.
        round->CMMouseEnter();
        ASSERT_EQ(round->shownState(), 2);
        c.happen();
        // A short wait lets any deferred handling run before the look is read.
        QTest::qWait(20);
        EXPECT_EQ(round->shownState(), 1);
    }
}

TEST_F(TemplateBrowser, ADoubleClickGivesTheTemplateToTheSelectedButtons)
{
    TTemplateConfig firstTemplate = MakeTemplate("old", clBlack);
    TTemplateConfig secondTemplate = MakeTemplate("old", clBlack);
    TButtonConfig firstConfig, secondConfig;
    int asked = 0;
    // Replaces where the program finds its targets: two buttons, only the first flagged true.
    // asked counts how often the browser asks.
    FormMain->TemplateTargets = [&] {
        ++asked;
        return std::vector<ButtonTemplateTarget>{{true, &firstTemplate, &firstConfig},
                                                 {false, &secondTemplate, &secondConfig}};
    };
    TTemplateConfig* square = FormMain->ThemeList.findTemplate(FormMain->ThemeList.findTheme("Aqua"), "square");
    square->Brightness = 33;
    QTest::mouseDClick(FormButtonTemplate->ThumbnailOf(square), Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(firstTemplate.Name, QStringLiteral("square"));
    // The flagged target receives the name and the bitmaps, and the template's Brightness of 33
    // goes into that button's config; the unflagged one is left as "old".
    EXPECT_EQ(firstTemplate.StateBitmap1, square->StateBitmap1);
    EXPECT_EQ(firstConfig.Brightness, 33);
    EXPECT_EQ(secondTemplate.Name, QStringLiteral("old"));

    // A right click opens the thumbnail's menu on that thumbnail.
    TButtonImage* round = Thumbnail("Aqua", "round");
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), round->mapToGlobal(QPoint(5, 5)));
    // Sending the context-menu event directly records the thumbnail as PopupComponent and opens
    // its menu.
    QCoreApplication::sendEvent(round, &rightClick);
    EXPECT_EQ(FormButtonTemplate->PopupComponent, round);
    EXPECT_TRUE(FormButtonTemplate->PMButtonTemplate->isVisible());
    EXPECT_TRUE(FormButtonTemplate->mnuTemplateEdit->isEnabled());
    FormButtonTemplate->PMButtonTemplate->hide();
    // With the menu hidden, "Apply this template" still applies the template of PopupComponent,
    // "round".
    FormButtonTemplate->Applythistemplate1->trigger();
    EXPECT_EQ(firstTemplate.Name, QStringLiteral("round"));
    // Drops the lambda, which refers to this test's locals.
    FormMain->TemplateTargets = nullptr;
}

TEST_F(TemplateBrowser, ApplyingReachesTheSelectedButtonsOnTheCanvas)
{
    // The first activation made one button from "arrow" (green); two more
    // follow it. The first and the last are selected.
    ASSERT_EQ(FormMain->ButtonList.count(), 1);
    // Each call adds one more button, taking the count from 1 to 3.
    FormMain->TbnAddImageClick();
    FormMain->TbnAddImageClick();
    ASSERT_EQ(FormMain->ButtonList.count(), 3);
    const bool selected[] = {true, false, true};
    for (int i = 0; i < 3; ++i)
        FormMain->ButtonList.button(i)->Selected = selected[i] ? -1 : 0;
    // Cleared so that the later check shows applying set it to -1.
    FormMain->Modified = 0;

    // "square" is blue; its colour settings swap red and blue and brighten.
    TTemplateConfig* square = FormMain->ThemeList.findTemplate(FormMain->ThemeList.findTheme("Aqua"), "square");
    // RedSource 2 and BlueSource 0 swap the red and blue channels, and Brightness 10 brightens, so
    // the blue fill comes out mostly red.
    square->RedSource = 2;
    square->BlueSource = 0;
    square->Brightness = 10;
    QTest::mouseDClick(FormButtonTemplate->ThumbnailOf(square), Qt::LeftButton);

    // A pixel of the face, inside the edges and away from the text.
    auto face = [](int i) {
        const TWebButton* b = dynamic_cast<TWebButton*>(FormMain->ButtonList.button(i));
        return b->Picture().pixel(5, 4);
    };
    for (int i = 0; i < 3; ++i) {
        const WebButtonModel& b = *FormMain->ButtonList.button(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(b.Template.Name, selected[i] ? QStringLiteral("square") : QStringLiteral("arrow"));
        // Each button holds its own copy of the template: it has no thumbnail and no theme, so
        // library changes do not reach it.
        EXPECT_EQ(FormButtonTemplate->ThumbnailOf(&b.Template), nullptr);
        EXPECT_EQ(b.Template.Theme, nullptr);
        // Unselected buttons keep the "arrow" settings: sources 0 and 2 and Brightness 0.
        EXPECT_EQ(b.Config.RedSource, selected[i] ? 2 : 0);
        EXPECT_EQ(b.Config.BlueSource, selected[i] ? 0 : 2);
        EXPECT_EQ(b.Config.Brightness, selected[i] ? 10 : 0);
    }
    // The bar is drawn anew: the selected buttons show the recoloured blue
    // (now mostly red), the other one stays green.
    EXPECT_GT(RedOf(face(0)), 200);
    EXPECT_LT(BlueOf(face(0)), 60);
    // Both selected buttons were drawn from the same template and settings, so their face pixels
    // match exactly.
    EXPECT_EQ(face(2), face(0));
    EXPECT_GT(GreenOf(face(1)), 120);
    EXPECT_LT(RedOf(face(1)), 60);
    // The options window shows the first selected button, and the project
    // is changed.
    EXPECT_EQ(FormOptions->udBrightness->position(), 10);
    EXPECT_EQ(FormOptions->CmbPresetColors->currentIndex(), ColorMapToPresetIndex(2, 1, 0));
    EXPECT_EQ(FormMain->Modified, -1);

    // With nothing selected no button changes.
    for (int i = 0; i < 3; ++i)
        FormMain->ButtonList.button(i)->Selected = 0;
    // With no button selected, applying "round" through the menu changes no button.
    FormButtonTemplate->PopupComponent = Thumbnail("Aqua", "round");
    FormButtonTemplate->Applythistemplate1->trigger();
    EXPECT_EQ(FormMain->ButtonList.button(0)->Template.Name, QStringLiteral("square"));
    EXPECT_EQ(FormMain->ButtonList.button(1)->Template.Name, QStringLiteral("arrow"));
}

TEST_F(TemplateBrowser, DeletingATemplateAsksFirst)
{
    FormButtonTemplate->PopupComponent = Thumbnail("Aqua", "round");
    // The next message box is answered No.
    desktop.answers = {MessageAnswer::No};
    FormButtonTemplate->mnuTemplateDelete->trigger();
    EXPECT_TRUE(QFileInfo::exists(home.path() + "template/Aqua/round.zdt"));
    // The first message is the startup load error, so the delete question is the second.
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[1].text, QStringLiteral("Are you sure you want to delete this button template?"));
    EXPECT_EQ(desktop.messages[1].icon, MessageIcon::Information);
    EXPECT_EQ(desktop.messages[1].buttons, MessageButtons::YesNo);

    desktop.answers = {MessageAnswer::Yes};
    FormButtonTemplate->mnuTemplateDelete->trigger();
    // Yes deletes the file and removes the thumbnail.
    EXPECT_FALSE(QFileInfo::exists(home.path() + "template/Aqua/round.zdt"));
    EXPECT_EQ(VisibleThumbnails(), QStringList({"arrow", "flat", "square"}));
    // The rest close up.
    EXPECT_EQ(Thumbnail("Aqua", "square")->pos(), ThumbnailGridPositions(FormButtonTemplate->TemplateAreaWidth(), 3)[2]);
}

TEST_F(TemplateBrowser, DeletingTheOnlyTemplateOfAThemeLeavesItEmpty)
{
    FormButtonTemplate->LvwTheme->item(1)->setSelected(true);
    FormButtonTemplate->PopupComponent = Thumbnail("metal", "only");
    desktop.answers = {MessageAnswer::Yes};
    FormButtonTemplate->mnuTemplateDelete->trigger();
    // The theme stays, with no first template, and its folder is kept on disk.
    EXPECT_EQ(FormMain->ThemeList.findTheme("metal")->FirstTemplate, nullptr);
    EXPECT_TRUE(VisibleThumbnails().isEmpty());
    EXPECT_TRUE(QFileInfo(home.path() + "template/metal").isDir());
}

TEST_F(TemplateBrowser, AddingAThemeListsAndSelectsIt)
{
    // Surrounding spaces are trimmed for the listed name and the folder, while the edit box keeps
    // the text as typed.
    AnswerThemeDialog(QStringLiteral("  Chrome  "));
    FormMain->mnuAddThemeClick();
    EXPECT_EQ(ListedThemes(), QStringList({"Aqua", "Chrome", "metal", "Zinc"}));
    // "Chrome" sorts to index 1 and becomes the selected theme.
    EXPECT_EQ(FormButtonTemplate->ItemIndex(), 1);
    EXPECT_EQ(FormMain->ThemeIndex, 1);
    EXPECT_TRUE(QFileInfo(home.path() + "template/Chrome").isDir());
    EXPECT_TRUE(VisibleThumbnails().isEmpty());
    EXPECT_EQ(FormAddTheme->EditName->text(), QStringLiteral("  Chrome  "));

    // A duplicate ignoring case is refused after the dialog closed.
    AnswerThemeDialog(QStringLiteral("AQUA"));
    FormMain->mnuAddThemeClick();
    // A duplicate is caught only after the dialog has closed, and nothing is added.
    EXPECT_EQ(messages().last(), kDuplicateThemeMessage);
    EXPECT_EQ(ListedThemes().size(), 4);

    // Cancel changes nothing.
    AnswerThemeDialog(std::nullopt);
    FormMain->mnuAddThemeClick();
    EXPECT_EQ(ListedThemes().size(), 4);
}

TEST_F(TemplateBrowser, TheNameDialogRefusesNamesThatCannotBeFolders)
{
    // Pressing Ok with a bad name keeps the dialog open and shows exactly one error, the same text
    // ThemeNameError gives for that input.
    FormAddTheme->show();
    for (const char* typed : {"", "   ", "a\\b", "a/b", "a:b", "a*b", "a?b", "a<b", "a>b", "a|b", "a\"b", ".", ".."}) {
        desktop.messages.clear();
        FormAddTheme->EditName->setText(QString::fromUtf8(typed));
        FormAddTheme->BtnOkClick();
        EXPECT_TRUE(FormAddTheme->isVisible()) << typed;
        ASSERT_EQ(desktop.messages.size(), 1u) << typed;
        EXPECT_EQ(desktop.messages[0].text, *ThemeNameError(QString::fromUtf8(typed))) << typed;
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Error);
    }
    FormAddTheme->hide();
}

TEST_F(TemplateBrowser, RenamingAThemeMovesItsFolderAndItsItem)
{
    AnswerThemeDialog(QStringLiteral("AQUA"));
    // Edit renames the selected theme, "Aqua"; a name already in use ignoring case is refused and
    // the list is left unchanged.
    FormButtonTemplate->mnuEditTheme->trigger();
    EXPECT_EQ(messages().last(), kDuplicateThemeMessage);
    EXPECT_EQ(ListedThemes().first(), QStringLiteral("Aqua"));

    AnswerThemeDialog(QStringLiteral("Water"));
    FormButtonTemplate->mnuEditTheme->trigger();
    // "Water" re-sorts to index 1, stays selected, and the folder with its files moves along with
    // it.
    EXPECT_EQ(ListedThemes(), QStringList({"metal", "Water", "Zinc"}));
    EXPECT_EQ(FormButtonTemplate->ItemIndex(), 1);
    EXPECT_EQ(FormMain->ThemeIndex, 1);
    EXPECT_TRUE(QFileInfo::exists(home.path() + "template/Water/round.zdt"));
    EXPECT_FALSE(QFileInfo::exists(home.path() + "template/Aqua"));
    EXPECT_EQ(VisibleThumbnails().size(), 4);
}

TEST_F(TemplateBrowser, DeletingAThemeRemovesItsFolderAndShowsTheNext)
{
    // No and Cancel each leave the theme and its files in place, after a warning with three
    // buttons.
    desktop.answers = {MessageAnswer::No, MessageAnswer::Cancel};
    FormButtonTemplate->mnuDeleteTheme->trigger();
    FormButtonTemplate->mnuDeleteTheme->trigger();
    EXPECT_EQ(ListedThemes().size(), 3);
    EXPECT_TRUE(QFileInfo::exists(home.path() + "template/Aqua/round.zdt"));
    EXPECT_EQ(desktop.messages.back().text,
              QStringLiteral("All button templates in this theme will be deleted. Are you sure you want to delete "
                             "this button theme?"));
    EXPECT_EQ(desktop.messages.back().icon, MessageIcon::Warning);
    EXPECT_EQ(desktop.messages.back().buttons, MessageButtons::YesNoCancel);

    desktop.answers = {MessageAnswer::Yes};
    FormButtonTemplate->mnuDeleteTheme->trigger();
    EXPECT_EQ(ListedThemes(), QStringList({"metal", "Zinc"}));
    EXPECT_FALSE(QFileInfo::exists(home.path() + "template/Aqua"));
    EXPECT_TRUE(QFileInfo::exists(home.path() + "template/metal/only.zdt"));
    // After the first theme is deleted, the one that takes its place, "metal", is selected and its
    // thumbnails are shown.
    EXPECT_EQ(FormButtonTemplate->ItemIndex(), 0);
    EXPECT_EQ(FormMain->ThemeIndex, 0);
    EXPECT_EQ(VisibleThumbnails(), QStringList({"only"}));

    FormButtonTemplate->SetItemIndex(1);
    // Selects "Zinc" and lets the browser follow the click before the two deletions.
    FormButtonTemplate->LvwThemeClick();
    desktop.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    FormButtonTemplate->mnuDeleteTheme->trigger();
    FormButtonTemplate->mnuDeleteTheme->trigger();
    EXPECT_TRUE(ListedThemes().isEmpty());
    // With no themes left ThemeIndex is -1, while the template folder itself remains.
    EXPECT_EQ(FormMain->ThemeIndex, -1);
    EXPECT_TRUE(QFileInfo(home.path() + "template").isDir());
}

// A thumbnail is only ever shown at 90 x 24: of a template at the largest
// size one file may hold it keeps its three small looks, not recoloured
// copies of the template's pictures (three times 48 MB here).
TEST(ThumbnailMemory, AThumbnailOfALargeTemplateHoldsOnlyItsLooks)
{
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer the heap figures come from its own allocator, so the measurement
    // means nothing.
    GTEST_SKIP() << "the allocator's figures are AddressSanitizer's own";
#endif
    TTemplateConfig big = MakeTemplate("big", clRed);
    for (int k = 1; k <= 3; ++k)
        big.stateBitmap(k) = Bitmap(kMaxStateImageSide, kMaxStateImageSide, RGBColor(60 * k, 120, 30));
    const QSize size(kThumbnailWidth, kThumbnailHeight);
    auto heldBytes = [] {
        const struct mallinfo2 info = mallinfo2();
        // Bytes in use on the heap: ordinary blocks plus blocks obtained by mmap.
        return qint64(info.uordblks + info.hblkhd);
    };

    // The first one sets up what every later one shares: the process's
    // first widget, the stretch's scratch memory and weight tables.
    const TButtonImage first(nullptr, &big, kThumbnailWidth, kThumbnailHeight);

    const qint64 before = heldBytes();
    auto image = std::make_unique<TButtonImage>(nullptr, &big, kThumbnailWidth, kThumbnailHeight);
    // The growth from building one more thumbnail, now that shared setup is already done.
    const qint64 held = heldBytes() - before;

    // Under 1 MB shows the thumbnail keeps only its three 90 x 24 looks.
    EXPECT_LT(held, 1024 * 1024) << "the thumbnail holds " << held / 1024 << " KB";
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(image->Looks.look(k), DrawThumbnailState(big, k, size)) << "state " << k;
    EXPECT_EQ(image->picture(), image->Looks.Normal);
    // Entering shows the Hot look, and a left press shows the Down look.
    image->CMMouseEnter();
    EXPECT_EQ(image->picture(), image->Looks.Hot);
    image->ImageMouseDown(Qt::LeftButton);
    EXPECT_EQ(image->picture(), image->Looks.Down);
}
