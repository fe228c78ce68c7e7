/*
 * Checks where dialogs appear. With all program windows created and the main window shown at a
 * known place, each dialog's frame centre must land within 2 pixels, by Manhattan distance, of the
 * main window's centre. The menu editor instead centres on the primary screen's available area.
 * The second test checks the examples window opened during start-up, measured from inside its run
 * by a ModalScript.
 */
#include "app/ui/form_about.h"
#include "app/ui/program_windows.h"
#include "menus/ui/form_menu_editor.h"
#include "menus/ui/form_menu_template.h"
#include "menus/ui/form_mmanager.h"
#include "menus/ui/form_template_name.h"
#include "project/ui/form_examples.h"
#include "project/ui/form_main.h"
#include "templates/ui/form_add_theme.h"
#include "templates/ui/form_open_image.h"
#include "web/ui/form_export_image.h"

#include "support/scoped_config_folder.h"
#include "support/scripted_desktop.h"
#include "support/ui/modal_script.h"
#include "support/test_files.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Each dialog opens where the design puts it: centred on the main window
// (wherever that stands), the menu editor centred on the desktop.
TEST(DialogPlaces, DialogsOpenCentredOnTheMainWindowOrTheDesktop)
{
    // The scoped program folder, configuration and desktop keep the test apart from real files and
    // real dialogs.
    ScopedProgramFolder folder;
    ScopedConfigFolder config;
    ScopedDesktop desktop;
    ProgramWindows windows;
    // Start-up must not open the examples window by itself, so its request is cut from the real
    // command before the first activation.
    QObject::disconnect(FormMain, &TFormMain::startupExamplesRequested, FormMain, &TFormMain::mnuPopupNewExamplesClick);
    // The main window is placed off-centre at 40,60 and sized 700 x 500, so centring on it differs
    // from centring on the screen.
    FormMain->setGeometry(40, 60, 700, 500);
    FormMain->show();
    // The tests take FirstActivate reaching 0 to mean the first activation has run; measuring
    // before that would see the windows mid start-up.
    ASSERT_TRUE(QTest::qWaitFor([] { return FormMain->FirstActivate == 0; }));
    QCoreApplication::processEvents();
    // The frame geometry includes the window frame, and it is the centre of the frame that is
    // compared.
    const QPoint mainCentre = FormMain->frameGeometry().center();
    const QPoint desktopCentre = QGuiApplication::primaryScreen()->availableGeometry().center();

    const struct {
        QDialog* dialog;
        QPoint centre;
    } dialogs[] = {
        {FormExamples, mainCentre},      {FormAbout, mainCentre},        {FormMManager, mainCentre},
        {FormAddTheme, mainCentre},      {FormOpenImage, mainCentre},    {FormMenuTemplate, mainCentre},
        {FormTemplateName, mainCentre},  {FormExportImage, mainCentre},  {FormMenuEditor, desktopCentre},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.dialog->objectName().toStdString());
        // Twice: a dialog is created once and shown again and again.
        for (int time = 0; time < 2; ++time) {
            d.dialog->show();
            QCoreApplication::processEvents();
            const QPoint centre = d.dialog->frameGeometry().center();
            // A tolerance of 2 allows for rounding when a size is odd.
            EXPECT_LE((centre - d.centre).manhattanLength(), 2)
                << "centre " << centre.x() << "," << centre.y() << " wanted " << d.centre.x() << "," << d.centre.y();
            d.dialog->hide();
            QCoreApplication::processEvents();
        }
    }
    // Clearing the modified flag keeps teardown from meeting the save question that closing a
    // modified project asks.
    FormMain->Modified = 0;
}

// At start-up the examples window opens inside the main window's first
// activation, while the main window is being shown.
TEST(DialogPlaces, ExamplesAtStartUpOpenCentredOnTheMainWindow)
{
    ScopedProgramFolder folder;
    ScopedConfigFolder config;
    ScopedDesktop desktop;
    // Storing 1 before the windows exist makes the first activation open the examples window; this
    // test leaves that connection in place.
    QSettings(QStringLiteral("Corvane"), QStringLiteral("ZDP")).setValue(QStringLiteral("ShowExamplesOnStartup"), 1);
    ProgramWindows windows;
    QPoint centre;
    // When the examples window runs, the script records its centre and rejects it, which ends its
    // run.
    ModalScript script;
    script.then(FormExamples, [&] {
        centre = FormExamples->frameGeometry().center();
        FormExamples->reject();
    });
    FormMain->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    // The main window is shown maximised over the screen's available area, so its centre is the
    // centre of that area.
    FormMain->showMaximized();
    // left() counts steps not yet run; 0 means the examples window was shown and handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.left() == 0; }));
    EXPECT_LE((centre - FormMain->frameGeometry().center()).manhattanLength(), 2)
        << "centre " << centre.x() << "," << centre.y();
}

} // namespace
