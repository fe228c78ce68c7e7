// Opening a long bar with the preview window shown, as a user does: the
// program with all its windows on a scratch program folder opens a project
// of many buttons, then waits until the preview shows the page with every
// picture loaded. Prints the time to open (canvas and preview files
// written), the time until the page is shown, the peak resident memory of
// the program and of each of the browser's helper processes (the page runs
// in one of them), from /proc, and the highest rise of the machine's shared
// memory, where the engine keeps the buffers of the pictures in flight.
//
//   zandrel_preview_bench [buttons] [shown|asked|hidden] [state mode 0-3] [orientation 0-1] [time limit, s]
//
// "shown" expects the preview to show the page by itself when it is within
// the preview's budget, and to hold it back (and load nothing) when it is
// not; "asked" then asks for it, as the user does on the held panel.
// Exits 1 when the program does not do so within the time limit, which
// bounds the whole run, or when a figure cannot be measured.

#include "app/ui/program_windows.h"
#include "many_buttons_project.h"
#include "platform/local_pages.h"
#include "platform/ui/embedded_browser.h"
#include "platform/ui/guarded_application.h"
#include "project/project_file.h"
#include "project/ui/form_main.h"
#include "web/preview_budget.h"
#include "web/ui/form_preview.h"

#include "support/proc_fields.h"
#include "support/scoped_config_folder.h"
#include "support/scripted_desktop.h"
#include "support/shared_memory_watch.h"
#include "support/test_files.h"
#include "support/ui/engine_turns.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QWebEngineView>

#include <cstdio>
#include <malloc.h>
#include <memory>
#include <unistd.h>

namespace {

qint64 ParentOf(const QString& pid)
{
    return ProcessStatusKb(pid, "PPid:");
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

// Every wait of the run ends by this deadline.
QDeadlineTimer runDeadline;

template <class Done>
bool WaitUntil(Done&& done)
{
    return TurnEngineUntil(done, runDeadline);
}

QVariant RunScript(QWebEngineView* view, const QString& script)
{
    return PageScriptValue(view, script, runDeadline);
}

// The view shows the local page with every picture loaded. The page is
// asked a few times a second only: asking keeps its process busy.
bool WaitForPage(QWebEngineView* view, const QUrl& page)
{
    QElapsedTimer sinceAsked;
    return WaitUntil([&] {
        if (ShownLocalPages().pageOf(view->url()) != page || (sinceAsked.isValid() && sinceAsked.elapsed() < 250))
            return false;
        sinceAsked.start();
        return RunScript(view, QStringLiteral("document.readyState == 'complete' && document.images.length > 0"
                                              " && Array.from(document.images).every(i => i.complete)"))
            .toBool();
    });
}

int Fail(const char* why)
{
    std::fprintf(stderr, "preview bench: %s\n", why);
    return 1;
}

double Mb(qint64 kb)
{
    return double(kb) / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    PrepareEmbeddedBrowser();
    TGuardedApplication app(argc, argv);
    const int buttons = argc > 1 ? std::atoi(argv[1]) : 10000;
    const QByteArray mode = argc > 2 ? QByteArray(argv[2]) : QByteArray("shown");
    const bool shown = mode != "hidden";
    const bool asked = mode == "asked";
    runDeadline = QDeadlineTimer(qint64(1000) * (argc > 5 ? std::atoi(argv[5]) : 300));

    ScopedProgramFolder folder;
    ScopedConfigFolder config;
    ScopedDesktop desktop;
    auto windows = std::make_unique<ProgramWindows>();
    QObject::disconnect(FormMain, &TFormMain::startupExamplesRequested, FormMain, &TFormMain::mnuPopupNewExamplesClick);
    FormMain->show();
    if (!WaitUntil([] { return FormMain->FirstActivate == 0; }))
        return Fail("the main window did not come up");
    if (!shown)
        FormPreview->hide();
    // A bar of one button first, so that the browser engine is up and its
    // start is not counted.
    TProject small = ManyButtons(1);
    if (!FormMain->LoadProject(folder.write(QStringLiteral("small.zdp"), WriteProject(small))))
        return Fail("the project did not open");
    const QUrl page = QUrl::fromLocalFile(folder.path() + QStringLiteral("preview/preview.html"));
    QWebEngineView* view = nullptr;
    if (shown) {
        view = qobject_cast<QWebEngineView*>(FormPreview->WebBrowserPreview()->widget());
        if (!view) {
            std::fprintf(stderr, "the preview has no browser: %s\n", qPrintable(BrowserEngineProblem()));
            return 1;
        }
        if (!WaitForPage(view, page))
            return Fail("the preview did not show the first page");
    }

    TProject project = ManyButtons(buttons);
    if (argc > 3)
        project.StateMode = std::atoi(argv[3]);
    if (argc > 4)
        project.Orientation = std::atoi(argv[4]);
    const QString path = folder.write(QStringLiteral("large.zdp"), WriteProject(project));
    const qint64 pictures = PreviewPictureCount(buttons, StateModeOfIndex(project.StateMode));
    const bool expectHeld = !PreviewFitsBudget(pictures);
    project = {};
    // The page's address stays the same: only a finished load tells that
    // the new one is there.
    int loads = 0;
    if (view)
        QObject::connect(view, &QWebEngineView::loadFinished, view, [&loads] { ++loads; });
    const qint64 startRss = ProcessStatusKb(QStringLiteral("self"), "VmRSS:");
    ResetOwnPeak();
    SharedMemoryWatch sharedMemory;
    if (!sharedMemory.measures())
        return Fail("the machine's shared memory cannot be read");
    QElapsedTimer clock;
    clock.start();
    if (!FormMain->LoadProject(path))
        return Fail("the project did not open");
    const qint64 opened = clock.elapsed();
    QString outcome;
    if (shown && expectHeld && !asked) {
        // Held back: the page must not load; give it a moment to try.
        if (!FormPreview->PageHeld())
            return Fail("a preview over the budget was not held back");
        QTest::qWait(2000);
        outcome = QStringLiteral("page held back (%1 pictures over the budget)").arg(pictures);
    } else if (shown) {
        if (FormPreview->PageHeld() != expectHeld)
            return Fail("the preview held back a page within its budget, or showed one over it");
        if (asked && expectHeld)
            FormPreview->btnShowHeldClick();
        if (!WaitUntil([&] { return loads > 0; }) || !WaitForPage(view, page)) {
            runDeadline = QDeadlineTimer(5000); // for the last questions
            const QVariantList seen = RunScript(view, QStringLiteral("[document.readyState, document.images.length, "
                                                                     "Array.from(document.images).filter(i => i.complete).length]"))
                                          .toList();
            std::printf("%d buttons, preview %s: page not shown within the time limit (%d loads finished; the page "
                        "%s, %s of %s pictures complete; shared memory rose by %.0f MB meanwhile)\n",
                        buttons, mode.constData(), loads, qPrintable(seen.value(0).toString()),
                        qPrintable(seen.value(2).toString()), qPrintable(seen.value(1).toString()),
                        Mb(sharedMemory.peakRiseKb()));
            return Fail("the page was not shown within the time limit");
        }
        outcome = QStringLiteral("page shown after %1 s").arg(double(clock.elapsed()) / 1000, 0, 'f', 2);
    }
    const qint64 programPeak = ProcessStatusKb(QStringLiteral("self"), "VmHWM:");
    const qint64 sharedRise = sharedMemory.peakRiseKb();

    QStringList helperPeaks;
    qint64 helpersTotal = 0;
    for (const QString& pid : HelperProcesses()) {
        const qint64 peak = ProcessStatusKb(pid, "VmHWM:");
        if (peak < 0)
            continue;
        helperPeaks << QString::number(Mb(peak), 'f', 0);
        helpersTotal += peak;
    }
    if (shown && helperPeaks.isEmpty())
        return Fail("no helper process of the browser was found");
    std::printf("%d buttons (%lld pictures), preview %s: opened in %.2f s%s%s; program %.0f MB before, peak %.0f MB; "
                "helper processes' peaks %s MB (together %.0f MB); shared memory rose by %.0f MB\n",
                buttons, pictures, mode.constData(), double(opened) / 1000, outcome.isEmpty() ? "" : ", ",
                qPrintable(outcome), Mb(startRss), Mb(programPeak),
                helperPeaks.isEmpty() ? "none" : qPrintable(helperPeaks.join(QStringLiteral(", "))), Mb(helpersTotal),
                Mb(sharedRise));

    // A refresh of the same bar, as after an edit: the pictures are there.
    clock.restart();
    FormMain->RefreshPreview();
    std::printf("  refreshed: files written in %.2f s\n", double(clock.elapsed()) / 1000);
    std::fflush(stdout);
    windows.reset();
    return 0;
}
