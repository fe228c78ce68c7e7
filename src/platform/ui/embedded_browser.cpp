#include "platform/ui/embedded_browser.h"

#include "platform/outside_addresses.h"
#include "platform/ui/desktop_services.h"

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

namespace {

// Tells the user once per problem, after the work under way (a window being
// shown, a first activation) is done: the box would otherwise stop it half
// way.
void ReportBrowserProblem(QWidget* parent, const QString& problem)
{
    static QSet<QString> reported;
    if (reported.contains(problem))
        return;
    reported.insert(problem);
    std::fprintf(stderr, "zandrel: %s\n", problem.toLocal8Bit().constData());
    QTimer::singleShot(0, [window = QPointer<QWidget>(parent ? parent->window() : nullptr), problem] {
        Desktop().showError(window, problem);
    });
}

// In place of the engine's view: a plain panel that says why no page shows.
class NoEngineBrowser : public EmbeddedBrowser {
public:
    NoEngineBrowser(QWidget* parent, const QString& problem) : label_(new QLabel(problem, parent))
    {
        label_->setObjectName(QStringLiteral("NoBrowserEngine"));
        label_->setWordWrap(true);
        label_->setAlignment(Qt::AlignCenter);
        label_->setMargin(8);
    }
    QWidget* widget() override { return label_; }
    void navigate(const QUrl&) override {}
    void reload() override {}

private:
    QLabel* label_; // owned by its parent widget
};

// The engine's view. A link the user clicks that asks for a new window opens
// in the user's default browser: the embedded one shows only our own page.
class WebEngineBrowser : public EmbeddedBrowser {
public:
    WebEngineBrowser(QWidget* parent, BrowserScripts scripts) : view_(new QWebEngineView(parent))
    {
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
        // A helper program that fails leaves the page empty: the user hears
        // why instead of seeing nothing.
        QObject::connect(view_->page(), &QWebEnginePage::renderProcessTerminated, view_,
                         [view = view_](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                             if (status == QWebEnginePage::NormalTerminationStatus)
                                 return;
                             ReportBrowserProblem(
                                 view, QStringLiteral("The embedded browser's page process ended unexpectedly "
                                                      "(exit code %1): its pages stay empty.")
                                           .arg(exitCode));
                         });
    }
    QWidget* widget() override { return view_; }
    void navigate(const QUrl& url) override { view_->setUrl(url); }
    void reload() override { view_->reload(); }

private:
    QWebEngineView* view_; // owned by its parent widget
};

EmbeddedBrowserFactory& installedFactory()
{
    static EmbeddedBrowserFactory factory;
    return factory;
}

} // namespace

QString BrowserEngineProblem()
{
    // Where the engine looks for its helper, in its own order.
    const QString helperName = QStringLiteral("QtWebEngineProcess");
    QStringList candidates;
    const QString named = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (!named.isEmpty())
        candidates << named;
    else
        candidates << QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QLatin1Char('/') + helperName
                   << QCoreApplication::applicationDirPath() + QLatin1Char('/') + helperName;
    for (const QString& candidate : candidates) {
        const QFileInfo helper(candidate);
        if (!helper.exists())
            continue;
        if (!helper.isFile() || !helper.isExecutable())
            return QStringLiteral("The embedded browser cannot start: its helper program \"%1\" cannot be run. "
                                  "Previews stay empty; everything else works.")
                .arg(QDir::toNativeSeparators(candidate));
        return QString();
    }
    return QStringLiteral("The embedded browser cannot start: its helper program %1 is missing (looked for \"%2\"). "
                          "Previews stay empty; everything else works.")
        .arg(helperName, candidates.join(QStringLiteral("\", \"")));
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

ScopedEmbeddedBrowserFactory::ScopedEmbeddedBrowserFactory(EmbeddedBrowserFactory factory)
    : previous_(std::move(installedFactory()))
{
    installedFactory() = std::move(factory);
}

ScopedEmbeddedBrowserFactory::~ScopedEmbeddedBrowserFactory()
{
    installedFactory() = std::move(previous_);
}
