#include "platform/ui/centred_dialog.h"

#include "platform/ui/window_frame.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {

// The frame around a window, once the window manager has framed it. Its own
// statement comes first: the toolkit's figure lags behind it, and while the
// window manager is still framing a window it can be off by the frame's
// invisible borders. An empty frame is not taken: some window managers
// state one while they take a window up or down.
std::optional<QMargins> KnownFrameMargins(QWidget* window)
{
    if (const std::optional<QMargins> stated = StatedFrameMargins(window); stated && !stated->isNull())
        return stated;
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                         frame.bottom() - inner.bottom());
    if (!known.isNull())
        return known;
    return std::nullopt;
}

// The frame around a window; before its first showing the window manager
// is asked what it will be.
QMargins FrameMargins(QWidget* window)
{
    if (const std::optional<QMargins> known = KnownFrameMargins(window))
        return *known;
    return ExpectedFrameMargins(window).value_or(QMargins());
}

// Where the window manager has put the window's frame. A dialog's window
// is made anew at each opening, and the toolkit learns the frame of the new
// one only in its own time: until then it reports the inner area alone,
// half a title bar off in the frame's centre.
QRect WindowFrame(QWidget* window)
{
    return window->geometry().marginsAdded(FrameMargins(window));
}

// Where the dialog's inner top-left goes so that its frame is centred.
QPoint CentredInnerTopLeft(QWidget* dialog, DialogCentre where)
{
    QWidget* over =
        where == DialogCentre::ParentWindow && dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    const QScreen* screen = over ? over->screen() : dialog->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QMargins margins = FrameMargins(dialog);
    QRect frame(QPoint(), dialog->size().grownBy(margins));
    frame.moveCenter(over ? WindowFrame(over).center() : area.center());
    if (area.isValid()) {
        frame.moveRight(std::min(frame.right(), area.right()));
        frame.moveBottom(std::min(frame.bottom(), area.bottom()));
        frame.moveLeft(std::max(frame.left(), area.left()));
        frame.moveTop(std::max(frame.top(), area.top()));
    }
    return frame.topLeft() + QPoint(margins.left(), margins.top());
}

// A dialog comes up above the window it serves and takes the keyboard,
// whatever the window manager's own rule for new windows.
void RaiseOnceShown(QWidget* dialog)
{
    QTimer::singleShot(0, dialog, [dialog] {
        if (dialog->isVisible()) {
            dialog->raise();
            dialog->activateWindow();
        }
    });
}

class Centring : public QObject {
public:
    // Places dialog when it gets the event `when`: the showing itself, or
    // the note to its parent that comes once it is shown and sized.
    Centring(QDialog* dialog, DialogCentre where, QEvent::Type when)
        : QObject(dialog), dialog_(dialog), where_(where), when_(when)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != dialog_)
            return false;
        if (event->type() == when_ && !event->spontaneous()) {
            place();
            awaitingManager_ = true;
            RaiseOnceShown(dialog_);
        } else if (awaitingManager_ && event->spontaneous() &&
                   (event->type() == QEvent::WindowActivate || event->type() == QEvent::Move)) {
            // Checked once the window manager has framed the window: at its
            // first move after that, or its activation. The first placement
            // may have counted a frame not known yet (a dialog shown again
            // can carry the frame of its last showing), or a box still
            // fitting itself to its text; and some window managers place a
            // dialog by their own guess of the window it serves, whatever
            // place it asked for, which a busy desktop can get wrong (and
            // then need not activate it). Now on the screen, where every
            // window manager grants the request, it is placed again if it
            // stands off. The display is asked where it stands: the toolkit
            // hears of the window manager's moves late. Moves while the
            // window manager is still framing the window are passing, and
            // the user's own come later: both are left alone.
            const std::optional<QMargins> stated = StatedFrameMargins(dialog_);
            const bool framed = stated && !stated->isNull();
            if (framed || event->type() == QEvent::WindowActivate) {
                awaitingManager_ = false;
                const QPoint now = InnerTopLeftOnScreen(dialog_).value_or(dialog_->geometry().topLeft());
                if (now != CentredInnerTopLeft(dialog_, where_))
                    place();
            }
        } else if (event->type() == QEvent::Hide) {
            awaitingManager_ = false;
        }
        return false;
    }

private:
    void place()
    {
        // The inner area is placed, not the frame: before the first showing
        // the toolkit does not know the frame and would put the inner area
        // where the frame should go. Twice: a window manager may have moved
        // the window as it took it down, while the toolkit, still holding
        // the old place, would send nothing.
        const QRect inner(CentredInnerTopLeft(dialog_, where_), dialog_->size());
        // A dialog never sized by hand keeps fitting its contents.
        const bool sizedByHand = dialog_->testAttribute(Qt::WA_Resized);
        dialog_->setGeometry(inner.translated(0, 1));
        dialog_->setGeometry(inner);
        dialog_->setAttribute(Qt::WA_Resized, sizedByHand);
    }

    QDialog* dialog_;
    DialogCentre where_;
    QEvent::Type when_;
    bool awaitingManager_ = false; // shown, the place granted not checked yet
};

class Raising : public QObject {
public:
    explicit Raising(QDialog* dialog) : QObject(dialog), dialog_(dialog) { dialog->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == dialog_ && event->type() == QEvent::Show && !event->spontaneous())
            RaiseOnceShown(dialog_);
        return false;
    }

private:
    QDialog* dialog_;
};

} // namespace

void KeepCentred(QDialog* dialog, DialogCentre where)
{
    new Centring(dialog, where, QEvent::Show); // owned by the dialog
}

void KeepCentredOnceSized(QDialog* dialog, DialogCentre where)
{
    new Centring(dialog, where, QEvent::ShowToParent); // owned by the dialog
}

void RaiseWhenShown(QDialog* dialog)
{
    new Raising(dialog); // owned by the dialog
}
