#pragma once

// Small drawing helpers shared by the program's pictures.

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace artwork {

// The surface every picture is drawn on: transparent, premultiplied for
// fast antialiased painting.
inline QImage transparentCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A top-to-bottom gradient over a rectangle.
inline QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

inline QPen outline(const QColor& color, qreal width = 1.2)
{
    QPen pen(color, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A glossy rounded button: a gradient body, a soft highlight over its upper
// half and a darker outline.
inline void glossyButton(QPainter& p, const QRectF& r, qreal radius, const QColor& top, const QColor& bottom,
                         const QColor& edge)
{
    p.setPen(outline(edge));
    p.setBrush(vertical(r, top, bottom));
    p.drawRoundedRect(r, radius, radius);
    QRectF shine = r.adjusted(1.2, 1.2, -1.2, -r.height() / 2);
    QColor white(255, 255, 255, 150);
    QColor clear(255, 255, 255, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(shine, white, clear));
    p.drawRoundedRect(shine, radius * 0.7, radius * 0.7);
}

} // namespace artwork
