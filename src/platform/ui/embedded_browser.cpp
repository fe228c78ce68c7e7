#include "platform/ui/embedded_browser.h"

#include "platform/outside_addresses.h"
#include "platform/ui/desktop_services.h"

#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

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

std::unique_ptr<EmbeddedBrowser> MakeEmbeddedBrowser(QWidget* parent, BrowserScripts scripts)
{
    if (installedFactory())
        return installedFactory()(parent);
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
