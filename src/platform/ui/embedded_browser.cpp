#include "platform/ui/embedded_browser.h"

#include "platform/helper_program_end.h"
#include "platform/local_pages.h"
#include "platform/outside_addresses.h"
#include "platform/ui/desktop_services.h"
#include "platform/ui/local_page_scheme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <cstdio>
#include <utility>

namespace {

const QString kHelperName = QStringLiteral("QtWebEngineProcess");

// Where the engine looks for its helper program, in its own order.
QStringList HelperProgramCandidates()
{
    const QString named = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (!named.isEmpty())
        return {named};
    return {QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QLatin1Char('/') + kHelperName,
            QCoreApplication::applicationDirPath() + QLatin1Char('/') + kHelperName};
}

// The helper program the engine runs: the first candidate that is there.
QString HelperProgramPath()
{
    const QStringList candidates = HelperProgramCandidates();
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return candidates.constFirst();
}

// The window a box about widget's page goes over: its own window, or while
// that is hidden (a dialog not open now), the nearest shown one it belongs
// to, in the end the main window.
QWidget* ShownWindowAround(QWidget* widget)
{
    QWidget* window = widget ? widget->window() : nullptr;
    while (window && !window->isVisible() && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

struct ProblemReports {
    QSet<QString> told;
    int holds = 0; // HeldBrowserProblems alive
    QStringList held;
};

ProblemReports& problemReports()
{
    static ProblemReports reports;
    return reports;
}

// Tells the user once per problem, after the work under way (a window being
// shown, a first activation) is done: the box would otherwise stop it half
// way. While the program holds the boxes back, the problem waits for it.
void ReportBrowserProblem(QWidget* parent, const QString& problem)
{
    ProblemReports& reports = problemReports();
    if (reports.told.contains(problem))
        return;
    reports.told.insert(problem);
    std::fprintf(stderr, "zandrel: %s\n", problem.toLocal8Bit().constData());
    if (reports.holds > 0) {
        reports.held << problem;
        return;
    }
    QTimer::singleShot(0, [window = QPointer<QWidget>(ShownWindowAround(parent)), problem] {
        Desktop().showError(window, problem);
    });
}

// A plain panel that says why no page shows.
QLabel* NewProblemPanel(QWidget* parent, const QString& problem)
{
    auto* label = new QLabel(problem, parent);
    label->setObjectName(QStringLiteral("NoBrowserEngine"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(8);
    return label;
}

// In place of the engine's view: the panel that says why no page shows.
class NoEngineBrowser : public EmbeddedBrowser {
public:
    NoEngineBrowser(QWidget* parent, const QString& problem) : label_(NewProblemPanel(parent, problem)) {}
    QWidget* widget() override { return label_; }
    void navigate(const QUrl&) override {}
    void reload() override {}

private:
    QLabel* label_; // owned by its parent widget
};

// The problem panel laid over a view whose page cannot show: over, not in
// place of, so that the windows keep the view where they put it. Owned by
// the view.
class ProblemCover : public QObject {
public:
    explicit ProblemCover(QWidget* view) : QObject(view), view_(view) { view->installEventFilter(this); }

    QWidget* view() const { return view_; }
    void show(const QString& problem)
    {
        if (!panel_) {
            panel_ = NewProblemPanel(view_, problem);
            panel_->setAutoFillBackground(true);
        }
        panel_->setText(problem);
        panel_->setGeometry(view_->rect());
        panel_->raise();
        panel_->show();
    }
    void hide()
    {
        if (panel_)
            panel_->hide();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == view_ && event->type() == QEvent::Resize && panel_)
            panel_->setGeometry(view_->rect());
        return false;
    }

private:
    QWidget* view_;
    QPointer<QLabel> panel_; // a child of the view
};

HelperEnd HelperEndOf(QWebEnginePage::RenderProcessTerminationStatus status)
{
    switch (status) {
    case QWebEnginePage::NormalTerminationStatus:
        return HelperEnd::Normal;
    case QWebEnginePage::AbnormalTerminationStatus:
        return HelperEnd::Abnormal;
    case QWebEnginePage::CrashedTerminationStatus:
        return HelperEnd::Crashed;
    case QWebEnginePage::KilledTerminationStatus:
        return HelperEnd::Killed;
    }
    return HelperEnd::Abnormal;
}

// The engine's view. A link the user clicks that asks for a new window opens
// in the user's default browser: the embedded one shows only our own page.
class WebEngineBrowser : public EmbeddedBrowser {
public:
    WebEngineBrowser(QWidget* parent, BrowserScripts scripts) : view_(new QWebEngineView(parent))
    {
        if (LocalPageSchemeRegistered())
            AnswerLocalPagesInDefaultProfile();
        view_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, scripts == BrowserScripts::On);
        // Such a page cannot refuse the engine's own context menu (its
        // oncontextmenu handler is a script): the view refuses it.
        if (scripts == BrowserScripts::Off)
            view_->setContextMenuPolicy(Qt::NoContextMenu);
        QObject::connect(view_->page(), &QWebEnginePage::newWindowRequested, view_,
                         [](QWebEngineNewWindowRequest& request) {
                             // The page's markup comes from menu and project files: it
                             // may not open windows on its own nor start programs.
                             if (MayOpenOutside(request.requestedUrl(), request.isUserInitiated()))
                                 Desktop().openInDefaultApplication(request.requestedUrl().toString());
                         });
        // A helper program that fails to start, or ends, leaves the page
        // empty: the view shows why, as it would without a helper, and the
        // user hears it.
        auto* cover = new ProblemCover(view_);
        QObject::connect(view_->page(), &QWebEnginePage::renderProcessTerminated, cover,
                         [cover](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                             if (status == QWebEnginePage::NormalTerminationStatus)
                                 return;
                             const QString problem =
                                 HelperProgramEndText(QStringLiteral("The embedded browser cannot show its page"),
                                                      HelperProgramPath(), HelperEndOf(status), exitCode);
                             cover->show(problem);
                             ReportBrowserProblem(cover->view(), problem);
                         });
        // A page that loads again (the helper ended once, then started)
        // shows itself.
        QObject::connect(view_, &QWebEngineView::loadFinished, cover, [cover](bool ok) {
            if (ok)
                cover->hide();
        });
    }
    QWidget* widget() override { return view_; }
    // A local page is loaded through the program (platform/local_pages.h).
    void navigate(const QUrl& url) override
    {
        view_->setUrl(LocalPageSchemeRegistered() ? ShownLocalPages().addressOf(url) : url);
    }
    // The engine keeps the pictures of a page loaded through the program
    // and shows them again on a plain reload, though the files behind them
    // changed: a reload goes past what it keeps.
    void reload() override { view_->triggerPageAction(QWebEnginePage::ReloadAndBypassCache); }

private:
    QWebEngineView* view_; // owned by its parent widget
};

EmbeddedBrowserFactory& installedFactory()
{
    static EmbeddedBrowserFactory factory;
    return factory;
}

} // namespace

void PrepareEmbeddedBrowser()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    RegisterLocalPageScheme();
}

QString BrowserEngineProblem()
{
    const QStringList candidates = HelperProgramCandidates();
    for (const QString& candidate : candidates) {
        const QFileInfo helper(candidate);
        if (!helper.exists())
            continue;
        if (!helper.isFile() || !helper.isExecutable())
            return QStringLiteral("The embedded browser cannot start: its helper program \"%1\" cannot be run. "
                                  "Each preview shows this note in place of its page; everything else works.")
                .arg(QDir::toNativeSeparators(candidate));
        return QString();
    }
    return QStringLiteral("The embedded browser cannot start: its helper program %1 is missing (looked for \"%2\"). "
                          "Each preview shows this note in place of its page; everything else works.")
        .arg(kHelperName, candidates.join(QStringLiteral("\", \"")));
}

std::unique_ptr<EmbeddedBrowser> MakeEmbeddedBrowser(QWidget* parent, BrowserScripts scripts)
{
    if (installedFactory())
        return installedFactory()(parent);
    // The engine finds its helper once, when it starts: after a first view
    // the answer cannot change.
    static bool engineStarted = false;
    if (!engineStarted) {
        const QString problem = BrowserEngineProblem();
        if (!problem.isEmpty()) {
            ReportBrowserProblem(parent, problem);
            return std::make_unique<NoEngineBrowser>(parent, problem);
        }
    }
    engineStarted = true;
    return std::make_unique<WebEngineBrowser>(parent, scripts);
}

HeldBrowserProblems::HeldBrowserProblems()
{
    ++problemReports().holds;
}

HeldBrowserProblems::~HeldBrowserProblems()
{
    if (!holding_)
        return;
    ProblemReports& reports = problemReports();
    if (--reports.holds == 0)
        reports.held.clear();
}

void HeldBrowserProblems::tellOver(QWidget* window)
{
    if (!holding_)
        return;
    holding_ = false;
    ProblemReports& reports = problemReports();
    if (--reports.holds > 0)
        return;
    for (const QString& problem : std::exchange(reports.held, {}))
        Desktop().showError(window, problem);
}

ScopedEmbeddedBrowserFactory::ScopedEmbeddedBrowserFactory(EmbeddedBrowserFactory factory)
    : previous_(std::move(installedFactory()))
{
    installedFactory() = std::move(factory);
}

ScopedEmbeddedBrowserFactory::~ScopedEmbeddedBrowserFactory()
{
    installedFactory() = std::move(previous_);
}
