// Pages shown in the program's own windows are loaded through the program:
// a long bar's thousands of pictures cost the machine little shared memory,
// and nothing outside the page's folder reaches the page.
#include "platform/ui/embedded_browser.h"

#include "support/shared_memory_watch.h"
#include "support/ui/engine_turns.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A 2 x 2 GIF, one colour.
const QByteArray kTinyGif = QByteArray::fromBase64("R0lGODlhAgACAIAAAP8AAAAAACH5BAAAAAAALAAAAAACAAIAAAIChFEAOw==");

void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

template <class Done>
bool WaitUntil(Done&& done, int timeoutMs)
{
    return TurnEngineUntil(done, QDeadlineTimer(timeoutMs));
}

QVariant Js(QWebEngineView* view, const QString& script)
{
    return PageScriptValue(view, script, QDeadlineTimer(10000));
}

// A browser made as the program's windows make theirs, in a shown window.
struct ShownBrowser {
    QWidget window;
    std::unique_ptr<EmbeddedBrowser> browser = MakeEmbeddedBrowser(&window);
    QWebEngineView* view = qobject_cast<QWebEngineView*>(browser->widget());

    ShownBrowser()
    {
        window.resize(600, 400);
        if (view)
            view->resize(600, 400);
        window.show();
    }

    bool show(const QString& page)
    {
        if (!view)
            return false;
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        browser->navigate(QUrl::fromLocalFile(page));
        return WaitUntil([&] { return !loaded.isEmpty(); }, 60000) && loaded.front().at(0).toBool();
    }
};

} // namespace

// The engine's file loader holds over a megabyte of shared memory for every
// picture in flight: a page of 3,000 took several gigabytes that way.
TEST(LocalPageLoading, ALongBarsPicturesAllShowWithLittleSharedMemory)
{
    constexpr int kPictures = 3000;
    QTemporaryDir dir;
    QString html = QStringLiteral("<html><body>");
    for (int i = 0; i < kPictures; ++i) {
        Put(dir.filePath(QStringLiteral("tbtn%1_0.gif").arg(i)), kTinyGif);
        html += QStringLiteral("<img src=\"tbtn%1_0.gif\" width=\"2\" height=\"2\">").arg(i);
    }
    html += QStringLiteral("</body></html>");
    Put(dir.filePath(QStringLiteral("preview.html")), html.toUtf8());

    ShownBrowser shown;
    ASSERT_NE(shown.view, nullptr) << BrowserEngineProblem().toStdString();
    SharedMemoryWatch watch;
    ASSERT_TRUE(watch.measures());
    ASSERT_TRUE(shown.show(dir.filePath(QStringLiteral("preview.html"))));
    const QString shownCount = QStringLiteral("Array.from(document.images).filter(i => i.complete && i.naturalWidth == 2).length");
    EXPECT_TRUE(WaitUntil([&] { return Js(shown.view, shownCount).toInt() == kPictures; }, 60000))
        << Js(shown.view, shownCount).toInt() << " of " << kPictures << " pictures shown";
    EXPECT_LT(watch.peakRiseKb(), 300 * 1024) << "shared memory rose by " << watch.peakRiseKb() / 1024 << " MB";
}

// What the page's folder holds shows; what lies beside the folder, through
// "..", an absolute path or a link planted in the folder, does not.
TEST(LocalPageLoading, APageReachesNothingOutsideItsFolder)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("preview"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/menus")));
    Put(folder + QStringLiteral("/own.gif"), kTinyGif);
    Put(folder + QStringLiteral("/menus/nested.gif"), kTinyGif);
    Put(root.filePath(QStringLiteral("beside.gif")), kTinyGif);
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("beside.gif")), folder + QStringLiteral("/link.gif")));
    Put(folder + QStringLiteral("/page.html"),
        QStringLiteral("<html><body><img id=own src=\"own.gif\"><img id=nested src=\"menus/nested.gif\">"
                       "<img id=up src=\"../beside.gif\"><img id=absolute src=\"file://%1\">"
                       "<img id=link src=\"link.gif\"></body></html>")
            .arg(root.filePath(QStringLiteral("beside.gif")))
            .toUtf8());

    ShownBrowser shown;
    ASSERT_NE(shown.view, nullptr) << BrowserEngineProblem().toStdString();
    ASSERT_TRUE(shown.show(folder + QStringLiteral("/page.html")));
    ASSERT_TRUE(WaitUntil([&] { return Js(shown.view, "Array.from(document.images).every(i => i.complete)").toBool(); },
                          10000));
    const auto width = [&](const char* id) {
        return Js(shown.view, QStringLiteral("document.getElementById('%1').naturalWidth").arg(QLatin1String(id))).toInt();
    };
    EXPECT_EQ(width("own"), 2);
    EXPECT_EQ(width("nested"), 2);
    EXPECT_EQ(width("up"), 0);
    EXPECT_EQ(width("absolute"), 0);
    EXPECT_EQ(width("link"), 0);
}

// A refresh writes the pictures again under the same names and loads the
// page again: the page then shows the new pictures, not ones kept from
// the load before.
TEST(LocalPageLoading, APageLoadedAgainShowsThePicturesWrittenSince)
{
    QTemporaryDir dir;
    Put(dir.filePath(QStringLiteral("tbtn0_0.gif")), kTinyGif);
    Put(dir.filePath(QStringLiteral("preview.html")), "<html><body><img src=\"tbtn0_0.gif\"></body></html>");
    ShownBrowser shown;
    ASSERT_NE(shown.view, nullptr) << BrowserEngineProblem().toStdString();
    ASSERT_TRUE(shown.show(dir.filePath(QStringLiteral("preview.html"))));
    const QString width = QStringLiteral("document.images[0].complete ? document.images[0].naturalWidth : -1");
    ASSERT_TRUE(WaitUntil([&] { return Js(shown.view, width).toInt() == 2; }, 10000));

    // A 3 x 1 GIF in place of the 2 x 2 one.
    Put(dir.filePath(QStringLiteral("tbtn0_0.gif")),
        QByteArray::fromBase64("R0lGODlhAwABAIAAAAAA/wAAACH5BAAAAAAALAAAAAADAAEAAAICRAoAOw=="));
    QSignalSpy loaded(shown.view, &QWebEngineView::loadFinished);
    shown.browser->reload();
    ASSERT_TRUE(WaitUntil([&] { return !loaded.isEmpty(); }, 30000));
    EXPECT_TRUE(WaitUntil([&] { return Js(shown.view, width).toInt() == 3; }, 10000)) << Js(shown.view, width).toInt();

    // The same after another page was shown in between (a long bar's page
    // held back, the other page in the menu editor).
    Put(dir.filePath(QStringLiteral("tbtn0_0.gif")), kTinyGif);
    loaded.clear();
    shown.browser->navigate(QUrl(QStringLiteral("about:blank")));
    ASSERT_TRUE(WaitUntil([&] { return !loaded.isEmpty(); }, 30000));
    ASSERT_TRUE(shown.show(dir.filePath(QStringLiteral("preview.html"))));
    EXPECT_TRUE(WaitUntil([&] { return Js(shown.view, width).toInt() == 2; }, 10000)) << Js(shown.view, width).toInt();
}
