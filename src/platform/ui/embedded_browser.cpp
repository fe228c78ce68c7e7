#include "platform/ui/embedded_browser.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {

// The web engine starts its own processes on the first page; a window made
// at start-up and never shown should not pay for that. The view is made
// when the first real page is asked for.
class WebEngineBrowser : public EmbeddedBrowser {
public:
    explicit WebEngineBrowser(QWidget* parent) : EmbeddedBrowser(parent)
    {
        layout_ = new QVBoxLayout(this);
        layout_->setContentsMargins(0, 0, 0, 0);
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
    }

    void navigate(const QString& pathOrAddress) override
    {
        const bool blank = pathOrAddress == QLatin1String("about:blank");
        if (blank && !view_)
            return;
        view().load(toUrl(pathOrAddress));
    }

    void reload() override
    {
        if (view_)
            view_->reload();
    }

private:
    static QUrl toUrl(const QString& pathOrAddress)
    {
        const QUrl url(pathOrAddress);
        // A path has no scheme; "C:" style drive letters do not occur here.
        if (url.scheme().size() > 1)
            return url;
        return QUrl::fromLocalFile(pathOrAddress);
    }

    QWebEngineView& view()
    {
        if (!view_) {
            view_ = new QWebEngineView(this);
            view_->setContextMenuPolicy(Qt::NoContextMenu);
            layout_->addWidget(view_);
        }
        return *view_;
    }

    QVBoxLayout* layout_;
    QWebEngineView* view_ = nullptr;
};

EmbeddedBrowserFactory& currentFactory()
{
    static EmbeddedBrowserFactory factory;
    return factory;
}

} // namespace

EmbeddedBrowser* CreateEmbeddedBrowser(QWidget* parent)
{
    if (const EmbeddedBrowserFactory& factory = currentFactory())
        return factory(parent);
    return new WebEngineBrowser(parent);
}

ScopedBrowserFactory::ScopedBrowserFactory(EmbeddedBrowserFactory factory) : previous_(std::move(currentFactory()))
{
    currentFactory() = std::move(factory);
}

ScopedBrowserFactory::~ScopedBrowserFactory()
{
    currentFactory() = std::move(previous_);
}
