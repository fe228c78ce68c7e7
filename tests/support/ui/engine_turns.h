#pragma once

// Waiting on the browser engine the way the program runs it. The engine's
// browser side runs on this thread and takes a turn of the event loop for
// every step of every request: QTest::qWaitFor sleeps between its rounds,
// and a page of many pictures then loads a hundred times slower than in
// the program. These turn the loop every few milliseconds instead.

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

// Runs the event loop until done() holds or the deadline passes; whether
// done() held.
template <class Done>
bool TurnEngineUntil(Done&& done, QDeadlineTimer deadline)
{
    bool isDone = done();
    if (isDone || deadline.hasExpired())
        return isDone;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        isDone = done();
        if (isDone || deadline.hasExpired())
            loop.quit();
    });
    poll.start(5);
    loop.exec();
    return isDone;
}

// The value of script in the view's page; invalid when it gives none by
// the deadline.
inline QVariant PageScriptValue(QWebEngineView* view, const QString& script, QDeadlineTimer deadline)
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
    return TurnEngineUntil([&] { return answer->done; }, deadline) ? answer->value : QVariant();
}
