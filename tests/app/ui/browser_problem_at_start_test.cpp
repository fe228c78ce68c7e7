// Without its browser engine's helper program the program says so once, over
// its main window when that is up, not alone over the start-up window.
// (Kept first among this folder's tests: the others start the engine, which
// then runs for the rest of the process.)

#include "app/ui/program_windows.h"
#include "project/ui/form_main.h"
#include "project/ui/form_options.h"

#include "support/scoped_config_folder.h"
#include "support/scoped_environment.h"
#include "support/scripted_desktop.h"
#include "support/test_files.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct WatchingDesktop : ScriptedDesktop {
    struct Asked {
        QWidget* parent;
        bool parentShown;
        bool toolWindowsShown;
    };
    std::vector<Asked> asked;
    MessageAnswer message(QWidget* parent, const MessageRequest& request) override
    {
        asked.push_back({parent, parent && parent->isVisible(), FormOptions && FormOptions->isVisible()});
        return ScriptedDesktop::message(parent, request);
    }
};

TEST(BrowserProblemAtStart, IsToldOverTheMainWindowOnceItAndItsToolWindowsAreShown)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("QtWebEngineProcess"));
    ScopedEnvironmentVariable helper("QTWEBENGINEPROCESS_PATH", missing.toLocal8Bit().constData());
    ScopedProgramFolder folder;
    ScopedConfigFolder config;
    WatchingDesktop desktop;
    ScopedDesktopServices install(desktop);

    ProgramWindows windows;
    QObject::disconnect(FormMain, &TFormMain::startupExamplesRequested, FormMain, &TFormMain::mnuPopupNewExamplesClick);
    QCoreApplication::processEvents();
    EXPECT_TRUE(desktop.asked.empty()) << "told before any window is up";

    FormMain->show();
    ASSERT_TRUE(QTest::qWaitFor([] { return FormMain->FirstActivate == 0; }));
    QCoreApplication::processEvents();
    ASSERT_EQ(desktop.asked.size(), 1u);
    EXPECT_EQ(desktop.asked[0].parent, FormMain);
    EXPECT_TRUE(desktop.asked[0].parentShown);
    EXPECT_TRUE(desktop.asked[0].toolWindowsShown);
    EXPECT_TRUE(desktop.messages[0].text.contains(missing)) << desktop.messages[0].text.toStdString();
}

} // namespace
