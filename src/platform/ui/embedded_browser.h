#pragma once

#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

// The embedded web browser as the windows use it: a widget that shows a page
// and can go to an address or load it again. Windows create one through
// MakeEmbeddedBrowser() so that tests put a recording fake in its place and
// never start the browser engine unless they mean to.
class EmbeddedBrowser {
public:
    virtual ~EmbeddedBrowser() = default;
    virtual QWidget* widget() = 0;
    virtual void navigate(const QUrl& url) = 0;
    virtual void reload() = 0;
};

using EmbeddedBrowserFactory = std::function<std::unique_ptr<EmbeddedBrowser>(QWidget* parent)>;

// Whether the pages a browser shows may run scripts. A page that needs none
// (a menu preview, whose entry texts are markup taken from menu files)
// runs none: a hostile file could otherwise read local files from its
// file:// page and send them away.
enum class BrowserScripts { On, Off };

// A new browser inside parent: the real engine, or what a test installed.
std::unique_ptr<EmbeddedBrowser> MakeEmbeddedBrowser(QWidget* parent, BrowserScripts scripts = BrowserScripts::On);

// Installs a replacement factory for its lifetime (tests).
class ScopedEmbeddedBrowserFactory {
public:
    explicit ScopedEmbeddedBrowserFactory(EmbeddedBrowserFactory factory);
    ~ScopedEmbeddedBrowserFactory();
    ScopedEmbeddedBrowserFactory(const ScopedEmbeddedBrowserFactory&) = delete;
    ScopedEmbeddedBrowserFactory& operator=(const ScopedEmbeddedBrowserFactory&) = delete;

private:
    EmbeddedBrowserFactory previous_;
};
