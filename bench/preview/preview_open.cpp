// Opening a long bar with the preview window shown, as a user does: the
// program with all its windows on a scratch program folder opens a project
// of many buttons, then waits until the preview shows the page with every
// picture loaded. Prints the time to open (canvas and preview files
// written), the time until the page is shown, and the peak resident memory
// of the program and of the browser's helper processes (the page runs in
// one of them), from /proc.
//
//   zandrel_preview_bench [buttons] [shown|hidden] [state mode 0-3] [orientation 0-1] [page time limit, s]

#include "app/ui/program_windows.h"
#include "many_buttons_project.h"
#include "platform/ui/embedded_browser.h"
#include "platform/ui/guarded_application.h"
#include "project/project_file.h"
#include "project/ui/form_main.h"
#include "web/ui/form_preview.h"

#include "support/scoped_config_folder.h"
#include "support/scripted_desktop.h"
#include "support/test_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cstdio>
#include <malloc.h>
#include <memory>
#include <unistd.h>

namespace {

// A field of /proc/<pid>/status in kilobytes, -1 when it cannot be read.
qint64 StatusKb(const QString& pid, const char* field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

qint64 ParentOf(const QString& pid)
{
    return StatusKb(pid, "PPid:");
}

// The browser's helper processes: every descendant of this process (the
// renderers are children of the helper that forks them).
QStringList HelperProcesses()
{
    QStringList found;
    QList<qint64> ours{qint64(getpid())};
    // Parents come before their children in no fixed order: repeat until
    // nothing new is found.
    for (bool grew = true; grew;) {
        grew = false;
        for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool isNumber = false;
            const qint64 id = pid.toLongLong(&isNumber);
            if (!isNumber || ours.contains(id) || !ours.contains(ParentOf(pid)))
                continue;
            ours << id;
            found << pid;
            grew = true;
        }
    }
    return found;
}

void ResetOwnPeak()
{
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Runs the event loop as the program does until done() holds, checking it
// every few milliseconds. QTest::qWaitFor sleeps between its rounds of
// events, and the engine, whose browser side runs on this thread, then
// takes a round for every step of every request: a page of many pictures
// loads a hundred times slower than in the program.
template <class Done>
bool WaitUntil(Done&& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > timeoutMs)
            loop.quit();
    });
    poll.start(5);
    if (!done())
        loop.exec();
    return done();
}

QVariant RunScript(QWebEngineView* view, const QString& script)
{
    struct Answer {
        bool done = false;
        QVariant value;
    };
    auto answer = std::make_shared<Answer>(); // outlives a late callback
    view->page()->runJavaScript(script, [answer](const QVariant& v) {
        answer->value = v;
        answer->done = true;
    });
    return WaitUntil([&] { return answer->done; }, 30000) ? answer->value : QVariant();
}

bool WaitForPage(QWebEngineView* view, const QUrl& url, int timeoutMs)
{
    return WaitUntil(
        [&] {
            return view->url() == url
                   && RunScript(view, QStringLiteral("document.readyState == 'complete' && document.images.length > 0"
                                                     " && Array.from(document.images).every(i => i.complete)"))
                          .toBool();
        },
        timeoutMs);
}

double Mb(qint64 kb)
{
    return double(kb) / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TGuardedApplication app(argc, argv);
    const int buttons = argc > 1 ? std::atoi(argv[1]) : 10000;
    const bool shown = !(argc > 2 && qstrcmp(argv[2], "hidden") == 0);
    const int pageLimitMs = 1000 * (argc > 5 ? std::atoi(argv[5]) : 300);

    ScopedProgramFolder folder;
    ScopedConfigFolder config;
    ScopedDesktop desktop;
    auto windows = std::make_unique<ProgramWindows>();
    QObject::disconnect(FormMain, &TFormMain::startupExamplesRequested, FormMain, &TFormMain::mnuPopupNewExamplesClick);
    FormMain->show();
    if (!QTest::qWaitFor([] { return FormMain->FirstActivate == 0; })) {
        std::fprintf(stderr, "the main window did not come up\n");
        return 1;
    }
    if (!shown)
        FormPreview->hide();
    // A bar of one button first, so that the browser engine is up and its
    // start is not counted.
    TProject small = ManyButtons(1);
    if (!FormMain->LoadProject(folder.write(QStringLiteral("small.zdp"), WriteProject(small)))) {
        std::fprintf(stderr, "the project did not open\n");
        return 1;
    }
    const QUrl page = QUrl::fromLocalFile(folder.path() + QStringLiteral("preview/preview.html"));
    QWebEngineView* view = nullptr;
    if (shown) {
        view = qobject_cast<QWebEngineView*>(FormPreview->WebBrowserPreview()->widget());
        if (!view) {
            std::fprintf(stderr, "the preview has no browser: %s\n", qPrintable(BrowserEngineProblem()));
            return 1;
        }
        if (!WaitForPage(view, page, 60000)) {
            std::fprintf(stderr, "the preview did not show the page %s but %s\n", qPrintable(page.toString()),
                         qPrintable(view->url().toString()));
            return 1;
        }
    }

    TProject project = ManyButtons(buttons);
    if (argc > 3)
        project.StateMode = std::atoi(argv[3]);
    if (argc > 4)
        project.Orientation = std::atoi(argv[4]);
    const QString path = folder.write(QStringLiteral("large.zdp"), WriteProject(project));
    project = {};
    // The page's address stays the same: only a finished load tells that
    // the new one is there.
    int loads = 0;
    if (view)
        QObject::connect(view, &QWebEngineView::loadFinished, view, [&loads] { ++loads; });
    const qint64 startRss = StatusKb(QStringLiteral("self"), "VmRSS:");
    ResetOwnPeak();
    QElapsedTimer clock;
    clock.start();
    if (!FormMain->LoadProject(path)) {
        std::fprintf(stderr, "the project did not open\n");
        return 1;
    }
    const qint64 opened = clock.elapsed();
    // The page may take longer than a benchmark should: after the limit the
    // figures so far are told.
    const bool pageShown = !shown || (WaitUntil([&] { return loads > 0; }, pageLimitMs) && WaitForPage(view, page, pageLimitMs - int(clock.elapsed())));
    const qint64 loaded = clock.elapsed();
    const qint64 programPeak = StatusKb(QStringLiteral("self"), "VmHWM:");

    qint64 largestHelper = 0, helpersTotal = 0;
    for (const QString& pid : HelperProcesses()) {
        const qint64 peak = StatusKb(pid, "VmHWM:");
        largestHelper = std::max(largestHelper, peak);
        helpersTotal += std::max<qint64>(peak, 0);
    }
    const QString shownAfter = pageShown ? QStringLiteral("page shown after %1 s").arg(double(loaded) / 1000, 0, 'f', 2)
                                         : QStringLiteral("page not shown within %1 s").arg(pageLimitMs / 1000);
    std::printf("%d buttons, preview %s: opened in %.2f s, %s; program %.0f MB before, peak %.0f MB; "
                "largest page process peak %.0f MB (all helpers %.0f MB)\n",
                buttons, shown ? "shown" : "hidden", double(opened) / 1000, qPrintable(shownAfter), Mb(startRss),
                Mb(programPeak), Mb(largestHelper), Mb(helpersTotal));

    // A refresh of the same bar, as after an edit: the pictures are there.
    clock.restart();
    FormMain->RefreshPreview();
    std::printf("  refreshed: files written in %.2f s\n", double(clock.elapsed()) / 1000);
    std::fflush(stdout);
    windows.reset();
    return 0;
}
