#include "support/ui/browser_harness.h"

#include "platform/web_escape.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QElapsedTimer>
#include <cstdio>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

// The page behind the harness's view: records what the page asks of the
// browser and refuses everything that would leave the loaded page.
class HarnessPage : public QWebEnginePage {
public:
    explicit HarnessPage(QObject* parent) : QWebEnginePage(parent)
    {
        connect(this, &QWebEnginePage::newWindowRequested, this,
                [this](QWebEngineNewWindowRequest& request) { newWindows << request.requestedUrl(); });
    }

    // The next main-frame navigation to url is the harness's own load.
    void allow(const QUrl& url) { allowed_ = url; }

    QStringList console;
    QList<QUrl> navigations;
    QList<QUrl> newWindows;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        if (!isMainFrame)
            return true;
        if (allowed_.isValid() && url == allowed_) {
            allowed_.clear();
            return true;
        }
        navigations << url;
        return false;
    }

    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int line,
                                  const QString& source) override
    {
        console << QStringLiteral("%1:%2: %3").arg(QUrl(source).fileName()).arg(line).arg(message);
    }

private:
    QUrl allowed_;
};

namespace {

QString jsString(const QString& text)
{
    return u'"' + EscapeJsString(text) + u'"';
}

// A script that gives the first element matching selector to body, as "e".
QString onElement(const QString& selector, const QString& body)
{
    return QStringLiteral("(function(){var e=document.querySelector(%1);if(!e)return null;%2})()")
        .arg(jsString(selector), body);
}

// A script that is true once the last mouse event of the type reached the
// element (or one inside it), and clears that record for the next action.
QString reached(const QString& selector, const char* type)
{
    return onElement(selector, QStringLiteral("var t=window.harnessMouse&&window.harnessMouse.%1;"
                                              "if(!t||!(t===e||e.contains(t)))return false;"
                                              "window.harnessMouse.%1=null;return true;")
                                   .arg(QLatin1String(type)));
}

} // namespace

BrowserHarness::BrowserHarness(QSize viewSize) : view_(std::make_unique<QWebEngineView>())
{
    page_ = new HarnessPage(view_.get());
    view_->setPage(page_);
    view_->resize(viewSize);
    view_->show();
    if (!QTest::qWaitForWindowExposed(view_.get()))
        lastError_ = QStringLiteral("the browser view was not shown");
}

BrowserHarness::~BrowserHarness()
{
    for (const QString& message : page_->console) {
        if (message.contains(QLatin1String("Uncaught")))
            ADD_FAILURE() << "script error in the page: " << message.toStdString();
    }
}

QString BrowserHarness::folder() const
{
    return folder_.path() + u'/';
}

QString BrowserHarness::writeFile(const QString& relativePath, const QByteArray& bytes) const
{
    const QString path = folder() + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

bool BrowserHarness::load(const QString& path)
{
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    bool finished = false;
    bool ok = false;
    const auto connection = QObject::connect(page_, &QWebEnginePage::loadFinished, [&](bool success) {
        finished = true;
        ok = success;
    });
    page_->allow(url);
    page_->load(url);
    const bool inTime = waitFor([&] { return finished; }, kLoadTimeoutMs);
    QObject::disconnect(connection);
    if (!inTime || !ok) {
        lastError_ = QStringLiteral("%1 did not load (%2)").arg(path, inTime ? "failed" : "timed out");
        return false;
    }
    // Input reaches a page only once it has been drawn: wait for two frames.
    // The listeners tell which element the last mouse events reached (a
    // plain element's :hover is not kept up to date offscreen, a link's is).
    runJs(QStringLiteral("window.harnessFrames = 0;"
                         "requestAnimationFrame(() => requestAnimationFrame(() => window.harnessFrames = 2));"
                         "window.harnessMouse = {};"
                         "for (const type of ['mousemove', 'mousedown', 'mouseup'])"
                         "  document.addEventListener(type, e => window.harnessMouse[type] = e.target, true);"));
    if (!waitForJs(QStringLiteral("window.harnessFrames === 2"), kLoadTimeoutMs)) {
        lastError_ = QStringLiteral("%1 was never drawn").arg(path);
        return false;
    }
    return true;
}

bool BrowserHarness::loadHtml(const QString& html)
{
    return load(writeFile(QStringLiteral("page.html"), html.toUtf8()));
}

QVariant BrowserHarness::runJs(const QString& script)
{
    // The answer may come after a timeout, when this call has returned.
    struct Answer {
        bool done = false;
        QVariant value;
    };
    auto answer = std::make_shared<Answer>();
    page_->runJavaScript(script, 0, [answer](const QVariant& value) {
        answer->done = true;
        answer->value = value;
    });
    if (!waitFor([&] { return answer->done; })) {
        lastError_ = QStringLiteral("no answer from the script: ") + script;
        return {};
    }
    return answer->value;
}

bool BrowserHarness::waitForJs(const QString& script, int timeoutMs)
{
    return waitFor([&] { return runJs(script).toBool(); }, timeoutMs);
}

bool BrowserHarness::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    // An event loop, not QTest::qWaitFor: that one sleeps between rounds of
    // events, and the engine's many hops between its threads each pay the
    // sleep, which makes a page load take seconds.
    if (condition())
        return true;
    QEventLoop loop;
    QDeadlineTimer deadline(timeoutMs);
    QTimer poll;
    poll.setInterval(2);
    bool met = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // The condition may wait itself (runJs); no second round may start meanwhile.
        poll.stop();
        met = condition();
        if (met || deadline.hasExpired())
            loop.quit();
        else
            poll.start();
    });
    poll.start();
    loop.exec();
    return met;
}

QWidget* BrowserHarness::input() const
{
    QWidget* proxy = view_->focusProxy();
    return proxy ? proxy : view_.get();
}

void BrowserHarness::sendMouse(int type, QPoint point, int button, int buttons)
{
    QWidget* target = input();
    const QPointF local = target->mapFrom(view_.get(), point);
    QMouseEvent event(QEvent::Type(type), local, target->mapTo(target->window(), local), target->mapToGlobal(local),
                      Qt::MouseButton(button), Qt::MouseButtons(buttons), Qt::NoModifier,
                      QPointingDevice::primaryPointingDevice());
    QCoreApplication::sendEvent(target, &event);
    mouse_ = point;
}

bool BrowserHarness::elementCentre(const QString& selector, QPoint& centre)
{
    const QVariant found = runJs(onElement(
        selector, QStringLiteral("e.scrollIntoView({block:'nearest',inline:'nearest'});"
                                 "var r=e.getBoundingClientRect(),x=r.left+r.width/2,y=r.top+r.height/2;"
                                 "var h=document.elementFromPoint(x,y);"
                                 "return [x,y,!!h&&(h===e||e.contains(h))];")));
    const QVariantList values = found.toList();
    if (values.size() != 3) {
        lastError_ = QStringLiteral("no element matches %1").arg(selector);
        return false;
    }
    if (!values[2].toBool()) {
        lastError_ = QStringLiteral("%1 is covered or hidden at its centre").arg(selector);
        return false;
    }
    const qreal zoom = view_->zoomFactor();
    centre = QPoint(qRound(values[0].toDouble() * zoom), qRound(values[1].toDouble() * zoom));
    return true;
}

bool BrowserHarness::hover(const QString& selector)
{
    QPoint centre;
    if (!elementCentre(selector, centre))
        return false;
    // A page may drop a move it gets too early; moving again is harmless, so
    // the move repeats until the element has seen it.
    const QString hovered = reached(selector, "mousemove");
    QDeadlineTimer deadline(kEventTimeoutMs);
    do {
        sendMouse(QEvent::MouseMove, centre, Qt::NoButton, Qt::NoButton);
        if (waitForJs(hovered, kRetryMs))
            return true;
    } while (!deadline.hasExpired());
    lastError_ = QStringLiteral("the mouse never reached %1").arg(selector);
    return false;
}

bool BrowserHarness::press(const QString& selector)
{
    if (!hover(selector))
        return false;
    sendMouse(QEvent::MouseButtonPress, mouse_, Qt::LeftButton, Qt::LeftButton);
    if (!waitForJs(reached(selector, "mousedown"))) {
        lastError_ = QStringLiteral("the press never reached %1").arg(selector);
        return false;
    }
    return true;
}

bool BrowserHarness::release(const QString& selector)
{
    QPoint centre;
    if (!elementCentre(selector, centre))
        return false;
    sendMouse(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
    if (!waitForJs(reached(selector, "mouseup"))) {
        lastError_ = QStringLiteral("the release never reached %1").arg(selector);
        return false;
    }
    return true;
}

bool BrowserHarness::click(const QString& selector)
{
    return press(selector) && release(selector);
}

void BrowserHarness::moveMouseTo(QPoint point)
{
    sendMouse(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
}

QString BrowserHarness::style(const QString& selector, const QString& property)
{
    return runJs(onElement(selector, QStringLiteral("return getComputedStyle(e).getPropertyValue(%1);")
                                         .arg(jsString(property))))
        .toString();
}

QStringList BrowserHarness::consoleMessages() const
{
    return page_->console;
}

QList<QUrl> BrowserHarness::navigationRequests() const
{
    return page_->navigations;
}

QList<QUrl> BrowserHarness::newWindowRequests() const
{
    return page_->newWindows;
}
