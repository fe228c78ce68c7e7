#include "platform/ui/centred_dialog.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {

QRect CentredFrame(const QWidget* dialog, DialogCentre where)
{
    const QWidget* over = where == DialogCentre::ParentWindow && dialog->parentWidget()
                              ? dialog->parentWidget()->window()
                              : nullptr;
    const QScreen* screen = over ? over->screen() : dialog->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // Before its first showing a window has no frame yet: its size stands in.
    QRect frame(QPoint(), dialog->frameGeometry().size().expandedTo(dialog->size()));
    frame.moveCenter(over ? over->frameGeometry().center() : area.center());
    if (area.isValid()) {
        frame.moveRight(std::min(frame.right(), area.right()));
        frame.moveBottom(std::min(frame.bottom(), area.bottom()));
        frame.moveLeft(std::max(frame.left(), area.left()));
        frame.moveTop(std::max(frame.top(), area.top()));
    }
    return frame;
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
        if (watched == dialog_ && event->type() == when_ && !event->spontaneous())
            dialog_->move(CentredFrame(dialog_, where_).topLeft());
        return false;
    }

private:
    QDialog* dialog_;
    DialogCentre where_;
    QEvent::Type when_;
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
