#include "platform/ui/color_swatch.h"

#include <QMouseEvent>
#include <QPainter>

TColorSwatch::TColorSwatch(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TColorSwatch::setBrushColor(TColor color)
{
    if (color == brushColor_)
        return;
    brushColor_ = color;
    update();
}

QSize TColorSwatch::sizeHint() const
{
    return {22, 18};
}

void TColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TColor rgb = ColorToRGB(brushColor_);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Dark));
    painter.setBrush(QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb)));
    painter.drawRect(frame);
    // A light inner rim keeps dark colours apart from the dark frame.
    painter.setPen(QColor(255, 255, 255, 140));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(1, 1, -1, -1));
}

void TColorSwatch::mousePressEvent(QMouseEvent* event)
{
    pressed_ = true;
    event->accept();
}

void TColorSwatch::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = pressed_;
    pressed_ = false;
    event->accept();
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit mouseReleased(event->button());
}
