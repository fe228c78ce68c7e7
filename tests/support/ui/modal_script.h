#pragma once

// Answers modal dialogs as they open, one step each, in the order given: a
// step runs once its dialog is the modal window on top. For tests that run
// a command which shows dialogs one after the other (or the same dialog
// again).

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>

class ModalScript {
public:
    ModalScript()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { step(); });
        timer_.start();
    }

    ModalScript& then(QDialog* dialog, std::function<void()> action)
    {
        steps_.push_back({dialog, std::move(action)});
        return *this;
    }

    // Steps whose dialog never showed.
    int left() const { return int(steps_.size()); }
    // Dialogs that showed without a step for them and were closed.
    int strays() const { return strays_; }

private:
    struct Step {
        QPointer<QDialog> dialog;
        std::function<void()> action;
    };

    void step()
    {
        QWidget* modal = QApplication::activeModalWidget();
        QDialog* dialog = steps_.empty() ? nullptr : steps_.front().dialog.data();
        if (!dialog || !dialog->isVisible() || modal != dialog) {
            // A dialog the script did not expect would wait for ever: after
            // a while it is closed as a person would close it.
            waited_ = modal ? waited_ + 1 : 0;
            if (waited_ > 400)
                if (auto* stray = qobject_cast<QDialog*>(modal)) {
                    ++strays_;
                    stray->reject();
                }
            return;
        }
        waited_ = 0;
        const std::function<void()> action = std::move(steps_.front().action);
        steps_.pop_front();
        action();
    }

    QTimer timer_;
    std::deque<Step> steps_;
    int waited_ = 0;
    int strays_ = 0;
};
