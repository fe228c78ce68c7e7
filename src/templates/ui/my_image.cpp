/*
 * Draws the held picture unscaled at the widget's top-left and turns enter, leave, press and
 * release events into signals that carry the widget, then passes each event on to QWidget.
 */
#include "templates/ui/my_image.h"

#include <QMouseEvent>
#include <QPainter>

TMyImage::TMyImage(QWidget* parent) : QWidget(parent) {}

void TMyImage::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void TMyImage::paintEvent(QPaintEvent*)
{
    // A null picture paints nothing, so the parent shows through.
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

void TMyImage::enterEvent(QEnterEvent* event)
{
    emit MouseEnter(this);
    QWidget::enterEvent(event);
}

void TMyImage::leaveEvent(QEvent* event)
{
    emit MouseLeave(this);
    QWidget::leaveEvent(event);
}

void TMyImage::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(this, event->button());
    QWidget::mousePressEvent(event);
}

void TMyImage::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(this, event->button());
    QWidget::mouseReleaseEvent(event);
}
