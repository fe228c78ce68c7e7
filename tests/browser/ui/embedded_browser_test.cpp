// The program's embedded browser in the real engine: a page whose markup
// came from a menu or project file cannot reach the desktop on its own.
#include "platform/ui/embedded_browser.h"
#include "support/scripted_desktop.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A page as a menu entry's text could make it: no click of the user's
// anywhere, yet it asks to open a program and a page file, and marks the
// title when its script runs.
QString writeHostilePage(const QTemporaryDir& dir)
{
    const QString page = dir.filePath(QStringLiteral("menu.html"));
    QFile file(page);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("<html><body><p>entry</p><img src=x onerror=\"window.open('file:///usr/bin/xterm');"
               "window.open('file:///tmp/page.html');document.title='ran'\"></body></html>");
    return page;
}

// Shows page in a browser made as the program makes it; gives its view once loaded.
QWebEngineView* showPage(QWidget& parent, EmbeddedBrowser& browser, const QString& page)
{
    parent.resize(400, 300);
    auto* view = qobject_cast<QWebEngineView*>(browser.widget());
    if (!view)
        return nullptr;
    view->resize(400, 300);
    parent.show();
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    browser.navigate(QUrl::fromLocalFile(page));
    return loaded.wait(20000) && loaded.back().at(0).toBool() ? view : nullptr;
}

} // namespace

TEST(EmbeddedBrowser, APageOpeningLocalFilesByItselfNeverStartsAnythingOnTheDesktop)
{
    ScopedDesktop desktop;
    QTemporaryDir dir;
    QWidget parent;
    const std::unique_ptr<EmbeddedBrowser> browser = MakeEmbeddedBrowser(&parent);
    QWebEngineView* view = showPage(parent, *browser, writeHostilePage(dir));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->title() == QLatin1String("ran"); }, 10000));
    QTest::qWait(300); // the window requests arrive after the script ran
    EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.join(' ').toStdString();
}

// The menu previews show entry texts, markup from menu files: a script in
// one would run in a file:// page that can read the user's files. Their
// browsers run none.
TEST(EmbeddedBrowser, ABrowserWithoutScriptsRunsNoneOfThePages)
{
    ScopedDesktop desktop;
    QTemporaryDir dir;
    QWidget parent;
    const std::unique_ptr<EmbeddedBrowser> browser = MakeEmbeddedBrowser(&parent, BrowserScripts::Off);
    QWebEngineView* view = showPage(parent, *browser, writeHostilePage(dir));
    ASSERT_NE(view, nullptr);
    QTest::qWait(500);
    EXPECT_NE(view->title(), QLatin1String("ran"));
    EXPECT_EQ(view->contextMenuPolicy(), Qt::NoContextMenu); // the page's own refusal was a script
    EXPECT_TRUE(desktop.opened.isEmpty());
}

