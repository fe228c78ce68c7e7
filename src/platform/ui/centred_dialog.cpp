#include "platform/ui/centred_dialog.h"

#include "platform/ui/window_frame.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {

// The frame around dialog: known once it has been on the screen; before its
// first showing the window manager is asked what it will be.
QMargins FrameMargins(QWidget* dialog)
{
    const QRect frame = dialog->frameGeometry();
    const QRect inner = dialog->geometry();
    const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                         frame.bottom() - inner.bottom());
    if (!known.isNull())
        return known;
    return ExpectedFrameMargins(dialog).value_or(QMargins());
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
        if (watched == dialog_ && event->type() == when_ && !event->spontaneous()) {
            // The inner area is placed, not the frame: before the first
            // showing the toolkit does not know the frame and would put the
            // inner area where the frame should go. Twice: a window manager
            // may have moved the window as it took it down, while the
            // toolkit, still holding the old place, would send nothing.
            const QRect inner(CentredInnerTopLeft(dialog_, where_), dialog_->size());
            // A dialog never sized by hand keeps fitting its contents.
            const bool sizedByHand = dialog_->testAttribute(Qt::WA_Resized);
            dialog_->setGeometry(inner.translated(0, 1));
            dialog_->setGeometry(inner);
            dialog_->setAttribute(Qt::WA_Resized, sizedByHand);
            RaiseOnceShown(dialog_);
        }
        return false;
    }

private:
    QDialog* dialog_;
    DialogCentre where_;
    QEvent::Type when_;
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
