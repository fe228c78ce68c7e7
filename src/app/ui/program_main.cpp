/*
 * Starts the program: shows the splash window, builds the windows through ProgramWindows while the
 * splash is on screen, destroys the splash, then shows the main window maximised and runs the
 * event loop until that window closes.
 */
#include "app/ui/program_main.h"

#include "app/ui/form_load.h"
#include "app/ui/program_windows.h"
#include "platform/ui/guarded_application.h"
#include "platform/ui/tool_icons.h"
#include "project/ui/form_main.h"

#include <QScreen>

#include <memory>

int ProgramMain(int argc, char** argv)
{
    TGuardedApplication app(argc, argv);
    QApplication::setWindowIcon(ProgramIcon());

    auto splash = std::make_unique<TFormLoad>();
    splash->show();
    // repaint and processEvents draw the splash right away, before the window creation that
    // follows blocks the event loop.
    splash->repaint();
    QCoreApplication::processEvents();

    QApplication::setApplicationName(QStringLiteral("Zandrel"));

    ProgramWindows windows;
    // The splash is destroyed as soon as the windows exist, before the main window is shown.
    splash.reset();

    // Closing the main window ends the event loop, whatever other windows are still open.
    QObject::connect(FormMain, &TFormMain::closed, &app, &QCoreApplication::quit);
    // Placed over the whole desktop first, for desktops without a window
    // manager that would maximise it.
    if (const QScreen* desktop = QGuiApplication::primaryScreen())
        FormMain->setGeometry(desktop->availableGeometry());
    FormMain->showMaximized();
    return app.exec();
}
