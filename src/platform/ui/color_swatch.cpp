/*
 * Draws a fixed-size outlined colour swatch and reports mouse releases that end inside it. Setting
 * the colour repaints only when the colour changes.
 */
#include "platform/ui/color_swatch.h"
#include "platform/qt_color.h"

#include <QMouseEvent>
#include <QPainter>

TColorSwatch::TColorSwatch(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Wider than tall and rounded, so a swatch never reads as a check box.
    setFixedSize(26, 16);
}

void TColorSwatch::setBrushColor(TColor color)
{
    // An unchanged colour returns early, so repeated sets from code cause no repaint.
    if (color_ == color)
        return;
    color_ = color;
    update();
}

void TColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    painter.setBrush(ToQColor(color_));
    // The half-pixel inset puts the one-pixel outline on whole pixels inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (kCornerRadius > 0)
        painter.drawRoundedRect(box, kCornerRadius, kCornerRadius);
    else
        painter.drawRect(box);
}

void TColorSwatch::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged off the swatch before release is not reported; the base handler runs either
    // way.
    if (rect().contains(event->position().toPoint()))
        emit mouseReleased(event->button());
    QWidget::mouseReleaseEvent(event);
}
