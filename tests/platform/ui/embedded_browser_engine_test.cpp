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

} // namespace
