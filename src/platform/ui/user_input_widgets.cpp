#include "platform/ui/user_input_widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

bool isLeftRelease(const QMouseEvent* event)
{
    return event->button() == Qt::LeftButton;
}

} // namespace

void TUserCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    QCheckBox::mouseReleaseEvent(event);
    if (isLeftRelease(event))
        emit mouseReleased();
}

void TUserRadioButton::mouseReleaseEvent(QMouseEvent* event)
{
    QRadioButton::mouseReleaseEvent(event);
    if (isLeftRelease(event))
        emit mouseReleased();
}

void TUserLineEdit::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        emit keyReleased();
}

void TUserMemo::keyReleaseEvent(QKeyEvent* event)
{
    QPlainTextEdit::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        emit keyReleased();
}
