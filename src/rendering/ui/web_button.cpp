#include "rendering/ui/web_button.h"

#include <QMouseEvent>
#include <QPainter>

TWebButton::TWebButton(QWidget* parent, const TTemplateConfig& tpl, const TButtonConfig& config)
    : QWidget(parent), WebButtonModel(tpl, config)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFixedSize(ControlSize());
    hide();
}

void TWebButton::PictureChanged()
{
    shown_ = HasPicture() ? Picture().toImage() : QImage();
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
    emit mouseEntered(this);
}

void TWebButton::leaveEvent(QEvent*)
{
    emit mouseLeft(this);
}

void TWebButton::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(this, event->button(), event->modifiers());
}

void TWebButton::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(this, event->button(), event->modifiers());
}
