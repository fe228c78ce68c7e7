#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

class QWebEngineView;
class QWidget;
class HarnessPage;

// Drives the embedded browser the way a user does, for tests of the pages
// this program generates.
//
// How to use it: every browser test lives in tests/browser/ui/ (one
// executable, test_browser_ui, so the engine starts once; its main sets
// Qt::AA_ShareOpenGLContexts before the application object, as the
// engine needs). Add a <topic>_test.cpp there and, in each test:
//
//   BrowserHarness browser;
//   browser.writeFile("icon.gif", gifBytes);          // beside the page
//   ASSERT_TRUE(browser.loadHtml(pageText));          // or load(path)
//   EXPECT_EQ(browser.runJs("document.title").toString(), "x");
//   ASSERT_TRUE(browser.hover("#menu td a"));         // real mouse events
//   ASSERT_TRUE(browser.click("a.next"));
//   ASSERT_TRUE(browser.waitFor([&] { return !browser.navigationRequests().isEmpty(); }));
//
// Mouse actions take a CSS selector and act at the centre of the first
// element it matches, as real mouse events on the view's focus proxy (the
// widget that feeds the engine), so a link's :hover, onmouseover and link
// clicks behave as for a user; each waits until the element has seen the
// event. (Offscreen the engine keeps :hover up to date for links only, so
// test a roll-over look on links, as the generated pages have them.)
// Navigation away from the loaded page is recorded and refused, as are new
// windows, so a test can click every link safely. Console messages are
// recorded; when the harness ends, any "Uncaught" error fails the running
// test. Nothing sleeps for a fixed time: every wait is for a condition,
// with a timeout, so the tests stay fast on an idle machine and hold on a
// busy one.
class BrowserHarness {
public:
    explicit BrowserHarness(QSize viewSize = QSize(800, 600));
    ~BrowserHarness();
    BrowserHarness(const BrowserHarness&) = delete;
    BrowserHarness& operator=(const BrowserHarness&) = delete;

    // A fresh folder for the page and its pictures; writeFile puts a file in
    // it (creating sub-folders) and gives its path.
    QString folder() const;
    QString writeFile(const QString& relativePath, const QByteArray& bytes) const;

    // Loads the local file and waits until it has finished loading and has
    // been drawn (it takes input from then on); false when it fails or takes
    // too long. The page gets the global variables "harnessFrames" and
    // "harnessMouse".
    bool load(const QString& path);
    // Writes html as "page.html" into folder() and loads it.
    bool loadHtml(const QString& html);

    // Runs script in the page (its own functions and variables are visible)
    // and gives its value; invalid when it throws or times out.
    QVariant runJs(const QString& script);
    // Waits until script gives true.
    bool waitForJs(const QString& script, int timeoutMs = kEventTimeoutMs);
    // Waits until condition holds, letting the engine work meanwhile.
    bool waitFor(const std::function<bool()>& condition, int timeoutMs = kEventTimeoutMs);

    // Moves the mouse to the element's centre and waits until the element
    // has seen the move.
    bool hover(const QString& selector);
    // hover, then presses the left button and waits until the element has seen it.
    bool press(const QString& selector);
    // Releases the left button over the element and waits until it has seen it.
    bool release(const QString& selector);
    bool click(const QString& selector);
    // Moves the mouse to a point of the view (for leaving an element).
    void moveMouseTo(QPoint point);

    // The computed style property of the first element matching selector.
    QString style(const QString& selector, const QString& property);

    QStringList consoleMessages() const;
    QList<QUrl> navigationRequests() const;
    QList<QUrl> newWindowRequests() const;

    QWebEngineView* view() const { return view_.get(); }
    QString lastError() const { return lastError_; }

    static constexpr int kLoadTimeoutMs = 30000;
    static constexpr int kEventTimeoutMs = 10000;
    static constexpr int kRetryMs = 250;

private:
    bool elementCentre(const QString& selector, QPoint& centre);
    void sendMouse(int type, QPoint point, int button, int buttons);
    QWidget* input() const;

    QTemporaryDir folder_;
    std::unique_ptr<QWebEngineView> view_;
    HarnessPage* page_ = nullptr; // owned by view_
    QPoint mouse_;
    QString lastError_;
};
