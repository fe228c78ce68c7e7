#include "rendering/ui/web_button.h"

#include "platform/ui/pointer_over.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

TWebButton::TWebButton(QWidget* parent, TTemplateConfig tpl, const TButtonConfig& config)
    : QWidget(parent), WebButtonModel(std::move(tpl), config)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFixedSize(ControlSize());
    hide();
}

void TWebButton::PictureChanged()
{
    // The control paints the model's picture where it lies: the kept copy
    // shares its pixels, so showing a state costs no copy of it, and the
    // model writing a frame on its picture gives the picture new pixels
    // first, leaving these as they are.
    // Both are made before either is replaced: should the view fail to be
    // made, the old view still has its pixels.
    Bitmap pixels = HasPicture() ? Picture() : Bitmap();
    QImage view = pixels.isEmpty() ? QImage()
                                   : QImage(pixels.constBits(), pixels.width(), pixels.height(), pixels.bytesPerLine(),
                                            QImage::Format_BGR888);
    shown_ = std::move(view);
    shownPixels_ = std::move(pixels);
    setFixedSize(ControlSize());
    setToolTip(ShowHint() ? Hint() : QString());
    update();
}

void TWebButton::paintEvent(QPaintEvent*)
{
    if (shown_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
}

void TWebButton::enterEvent(QEnterEvent*)
{
    pointerInside_ = true;
    emit mouseEntered(this);
}

void TWebButton::leaveEvent(QEvent*)
{
    pointerInside_ = false;
    emit mouseLeft(this);
}

void TWebButton::RecheckPointer()
{
    if (!pointerInside_ || PointerIsOver(this))
        return;
    pointerInside_ = false;
    emit mouseLeft(this);
}

void TWebButton::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    ButtonMouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TWebButton::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    ButtonMouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

void TWebButton::ButtonMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int, int)
{
    emit mousePressed(this, Button, Shift);
}

void TWebButton::ButtonMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int, int)
{
    emit mouseReleased(this, Button, Shift);
}
