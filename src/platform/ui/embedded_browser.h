#pragma once

#include <QString>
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
    // A local page (a file:// address) shows with its folder's pictures and
    // scripts, and nothing from outside that folder.
    virtual void navigate(const QUrl& url) = 0;
    virtual void reload() = 0;
};

using EmbeddedBrowserFactory = std::function<std::unique_ptr<EmbeddedBrowser>(QWidget* parent)>;

// What the engine needs settled before the application object exists: a
// process that shows pages calls it first thing in main().
void PrepareEmbeddedBrowser();

// Whether the pages a browser shows may run scripts. A page that needs none
// (a menu preview, whose entry texts are markup taken from menu files)
// runs none: a hostile file could otherwise read local files from its
// file:// page and send them away.
enum class BrowserScripts { On, Off };

// A new browser inside parent: the real engine, or what a test installed.
// When the engine cannot start here (BrowserEngineProblem), a plain panel
// that says why takes its place, so that the window around it still works,
// and the user is told once, in a message box and on stderr, after the
// work under way is done.
std::unique_ptr<EmbeddedBrowser> MakeEmbeddedBrowser(QWidget* parent, BrowserScripts scripts = BrowserScripts::On);

// Why the engine cannot start in this process, or an empty string: it runs
// every page in its helper program (QtWebEngineProcess, or the program
// QTWEBENGINEPROCESS_PATH names), and without that program it would end the
// whole process at its start.
QString BrowserEngineProblem();

// Holds the message box about a browser problem back while it lives (stderr
// hears at once): while the program's windows are made, none of them is on
// the screen, and a box then would stand alone over the start-up window.
// tellOver() shows what was held over the window given, now, and holds no
// more; a problem held until the end is dropped (it went to stderr).
class HeldBrowserProblems {
public:
    HeldBrowserProblems();
    ~HeldBrowserProblems();
    HeldBrowserProblems(const HeldBrowserProblems&) = delete;
    HeldBrowserProblems& operator=(const HeldBrowserProblems&) = delete;

    void tellOver(QWidget* window);

private:
    bool holding_ = true;
};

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
