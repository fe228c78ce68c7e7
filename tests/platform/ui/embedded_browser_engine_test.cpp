#include "platform/ui/embedded_browser.h"

#include "support/scoped_environment.h"
#include "support/scripted_desktop.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr char kHelperVariable[] = "QTWEBENGINEPROCESS_PATH";

TEST(BrowserEngine, HelperProgramThatIsMissingOrCannotRunIsAProblem)
{
    QTemporaryDir dir;
    const QString plainFile = dir.filePath(QStringLiteral("QtWebEngineProcess"));
    QFile file(plainFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct {
        QString helper;
        const char* problem; // nullptr: none
    } cases[] = {
        {dir.filePath(QStringLiteral("missing/QtWebEngineProcess")), "is missing"},
        {plainFile, "cannot be run"},
        {dir.path(), "cannot be run"},
        {QStringLiteral("/bin/true"), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.helper.toStdString());
        ScopedEnvironmentVariable helper(kHelperVariable, c.helper.toLocal8Bit().constData());
        const QString problem = BrowserEngineProblem();
        if (!c.problem) {
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
            continue;
        }
        EXPECT_TRUE(problem.contains(QString::fromLatin1(c.problem))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(c.helper)) << problem.toStdString();
    }
    // As installed, the engine finds its helper.
    ScopedEnvironmentVariable installed(kHelperVariable, nullptr);
    EXPECT_EQ(BrowserEngineProblem(), QString());
}

// Without its helper the engine would end the program when a window asks
// for a page: the windows get a panel that says why, and the user a message
// box once, after the work under way.
TEST(BrowserEngine, WithoutItsHelperWindowsGetAPanelAndTheUserIsToldOnce)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("QtWebEngineProcess"));
    ScopedEnvironmentVariable helper(kHelperVariable, missing.toLocal8Bit().constData());
    ScopedDesktop desktop;
    QWidget window;

    std::unique_ptr<EmbeddedBrowser> preview = MakeEmbeddedBrowser(&window);
    std::unique_ptr<EmbeddedBrowser> menu = MakeEmbeddedBrowser(&window, BrowserScripts::Off);
    for (EmbeddedBrowser* browser : {preview.get(), menu.get()}) {
        EXPECT_EQ(qobject_cast<QWebEngineView*>(browser->widget()), nullptr);
        const auto* panel = qobject_cast<QLabel*>(browser->widget());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->parentWidget(), &window);
        EXPECT_TRUE(panel->text().contains(QStringLiteral("cannot start")));
        browser->navigate(QUrl(QStringLiteral("about:blank")));
        browser->reload();
    }
    EXPECT_TRUE(desktop.messages.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop.messages.empty(); }));
    QTest::qWait(50);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(desktop.messages[0].text.contains(missing)) << desktop.messages[0].text.toStdString();
}

// The program holds the box back while its windows are made and none is on
// the screen; then the box goes over the window the program names, once.
TEST(BrowserEngine, AProblemFoundWhileHeldIsToldOverTheWindowNamedWhenReleased)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("QtWebEngineProcess"));
    ScopedEnvironmentVariable helper(kHelperVariable, missing.toLocal8Bit().constData());
    struct WatchingDesktop : ScriptedDesktop {
        std::vector<QWidget*> parents;
        MessageAnswer message(QWidget* parent, const MessageRequest& request) override
        {
            parents.push_back(parent);
            return ScriptedDesktop::message(parent, request);
        }
    } desktop;
    ScopedDesktopServices install(desktop);
    QWidget mainWindow;
    QWidget dialog(&mainWindow, Qt::Dialog); // made, not shown, as the program's windows at start

    auto held = std::make_unique<HeldBrowserProblems>();
    std::unique_ptr<EmbeddedBrowser> preview = MakeEmbeddedBrowser(&dialog);
    ASSERT_NE(qobject_cast<QLabel*>(preview->widget()), nullptr);
    // A later report would have come by now.
    QTest::qWait(50);
    EXPECT_TRUE(desktop.parents.empty());

    mainWindow.show();
    held->tellOver(&mainWindow);
    ASSERT_EQ(desktop.parents.size(), 1u);
    EXPECT_EQ(desktop.parents[0], &mainWindow);
    EXPECT_TRUE(desktop.messages[0].text.contains(missing));
    held->tellOver(&mainWindow);
    held.reset();
    QTest::qWait(50);
    EXPECT_EQ(desktop.parents.size(), 1u);
}

// Keep this test last: it starts the engine for the rest of the process.
// A helper program that is there but fails to start leaves the view's page
// empty: the view shows why, with the panel of the missing helper, and the
// user is told the same.
TEST(BrowserEngine, AHelperThatFailsToStartGetsThePanelOverTheView)
{
    QTemporaryDir dir;
    const QString failing = dir.filePath(QStringLiteral("QtWebEngineProcess"));
    QFile script(failing);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexit 3\n");
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString page = dir.filePath(QStringLiteral("page.html"));
    QFile pageFile(page);
    ASSERT_TRUE(pageFile.open(QIODevice::WriteOnly));
    pageFile.write("<html><body><p>page</p></body></html>");
    pageFile.close();
    ScopedEnvironmentVariable helper(kHelperVariable, failing.toLocal8Bit().constData());
    ASSERT_EQ(BrowserEngineProblem(), QString());
    ScopedDesktop desktop;
    QWidget mainWindow;
    mainWindow.resize(400, 300);
    QWidget hiddenDialog(&mainWindow, Qt::Dialog); // a dialog not open now

    std::unique_ptr<EmbeddedBrowser> browser = MakeEmbeddedBrowser(&hiddenDialog);
    auto* view = qobject_cast<QWebEngineView*>(browser->widget());
    ASSERT_NE(view, nullptr);
    view->resize(300, 200);
    mainWindow.show();
    browser->navigate(QUrl::fromLocalFile(page));

    const auto panel = [view] { return view->findChild<QLabel*>(QStringLiteral("NoBrowserEngine")); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel() && panel()->isVisibleTo(view); }, 30000));
    EXPECT_TRUE(panel()->text().contains(failing)) << panel()->text().toStdString();
    // The engine tells a helper that never ran with a code of its own, not
    // an exit status the helper had: the panel says it could not start.
    EXPECT_TRUE(panel()->text().endsWith(QStringLiteral("could not be started."))) << panel()->text().toStdString();
    EXPECT_FALSE(panel()->text().contains(QStringLiteral("exit code"))) << panel()->text().toStdString();
    EXPECT_EQ(panel()->geometry(), view->rect());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop.messages.empty(); }));
    EXPECT_EQ(desktop.messages[0].text, panel()->text());
}

} // namespace
