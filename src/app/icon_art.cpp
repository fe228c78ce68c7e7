/*
 * Draws the small button pictures in a 16-unit square with QPainter paths. Shape, Line and the
 * path builders set the pen and brush and then draw. Each icon function calls them back to front,
 * so later shapes cover earlier ones. Each function leaves the painter's pen and brush as its last
 * step set them.
 */
#include "app/icon_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace {

const QColor kInk(58, 64, 74);

void Shape(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& line, double width = 1)
{
    // Round caps and joins give open paths, such as the mail flap or the lock shackle, rounded
    // ends.
    p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

void Line(QPainter& p, QPointF a, QPointF b, const QColor& color, double width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    // drawLine uses only the pen, so the current brush has no effect.
    p.setPen(QPen(color, width, Qt::SolidLine, cap, Qt::RoundJoin));
    p.drawLine(a, b);
}

QPainterPath Polygon(const QPolygonF& points)
{
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

QPainterPath Rounded(const QRectF& r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath Circle(QPointF c, double r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

QLinearGradient Down(double top, double bottom, const QColor& a, const QColor& b)
{
    // The colour depends only on y between top and bottom; outside that range the end colours
    // carry on.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

}  // namespace

void DrawHomeIcon(QPainter& p)
{
    // The wall and door come first, then the roof over the wall's top; the roof's six points form
    // a chevron with its outer apex at (8, 1.5) and its inner apex at (8, 4).
    Shape(p, Polygon({{3.5, 7.5}, {3.5, 14.5}, {12.5, 14.5}, {12.5, 7.5}}), QColor(250, 244, 230), kInk);
    Shape(p, Rounded(QRectF(6.5, 10, 3, 4.5), 0.5), QColor(170, 110, 60), kInk);
    Shape(p, Polygon({{0.8, 8.2}, {8, 1.5}, {15.2, 8.2}, {13.6, 9.2}, {8, 4}, {2.4, 9.2}}),
          Down(1.5, 9.2, QColor(238, 98, 80), QColor(196, 52, 40)), QColor(140, 36, 28));
}

void DrawMailIcon(QPainter& p)
{
    const QColor edge(45, 95, 170);
    Shape(p, Rounded(QRectF(1.5, 3.5, 13, 9), 1), Down(3.5, 12.5, QColor(255, 255, 255), QColor(226, 234, 246)), edge);
    QPainterPath flap;
    // An open path runs from the two top corners down to (8, 9) and is drawn without fill, so only
    // the V of the flap shows.
    flap.moveTo(2, 4.2);
    flap.lineTo(8, 9);
    flap.lineTo(14, 4.2);
    Shape(p, flap, Qt::NoBrush, edge);
}

void DrawSearchIcon(QPainter& p)
{
    // The handle is drawn first so the lens covers its inner end.
    Line(p, {10, 10}, {14, 14}, QColor(90, 60, 40), 3);
    Shape(p, Circle({6.5, 6.5}, 4.6), Down(2, 11, QColor(225, 240, 252), QColor(170, 205, 240)), kInk, 1.6);
    Line(p, {4.6, 5.2}, {5.6, 4.2}, QColor(255, 255, 255), 1.2);
}

void DrawInfoIcon(QPainter& p)
{
    Shape(p, Circle({8, 8}, 7), Down(1, 15, QColor(82, 146, 240), QColor(30, 90, 200)), QColor(22, 66, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(8, 4.6), 1.3, 1.3);
    p.drawRoundedRect(QRectF(6.9, 6.8, 2.2, 6.2), 0.6, 0.6);
}

void DrawStarIcon(QPainter& p)
{
    QPolygonF star;
    // Ten points alternate between outer radius 7.2 (even i) and inner radius 3.1, 36 degrees
    // apart starting straight up; i = 0 gives (8, 1.4), and the centre at y 8.6 lowers the star to
    // fill the square.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 3.1 : 7.2;
        const double a = qDegreesToRadians(-90.0 + i * 36.0);
        star << QPointF(8 + r * std::cos(a), 8.6 + r * std::sin(a));
    }
    Shape(p, Polygon(star), Down(1, 15, QColor(255, 222, 90), QColor(245, 170, 0)), QColor(176, 110, 0));
}

void DrawArrowIcon(QPainter& p)
{
    Shape(p, Polygon({{1.5, 5.5}, {8.5, 5.5}, {8.5, 1.8}, {14.8, 8}, {8.5, 14.2}, {8.5, 10.5}, {1.5, 10.5}}),
          Down(2, 14, QColor(110, 200, 110), QColor(40, 150, 60)), QColor(25, 100, 40));
}

void DrawDocumentIcon(QPainter& p)
{
    const QColor edge(110, 118, 130);
    Shape(p, Polygon({{3, 1.5}, {10, 1.5}, {13, 4.5}, {13, 14.5}, {3, 14.5}}), QColor(255, 255, 255), edge);
    // The folded corner is drawn over the sheet's top right.
    Shape(p, Polygon({{10, 1.5}, {10, 4.5}, {13, 4.5}}), QColor(220, 224, 230), edge);
    // Lines on pixel centres stay sharp at 16 pixels.
    for (double y : {6.5, 8.5, 10.5, 12.5})
        Line(p, {5, y}, {y > 12 ? 9.0 : 11.0, y}, QColor(90, 130, 200), 1, Qt::FlatCap);
}

void DrawFolderIcon(QPainter& p)
{
    const QColor edge(170, 120, 20);
    Shape(p, Polygon({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}}), QColor(232, 180, 60), edge);
    // The front flap is drawn after the back, so it covers the back's lower part.
    Shape(p, Polygon({{1.5, 13.5}, {3, 7}, {15.5, 7}, {14.5, 13.5}}), Down(7, 13.5, QColor(255, 222, 120), QColor(244, 190, 70)),
          edge);
}

void DrawUserIcon(QPainter& p)
{
    const QColor edge(40, 70, 130);
    QPainterPath body;
    body.moveTo(2, 15);
    // Two cubic curves form the shoulders, symmetric about x = 8; the head is drawn afterwards so
    // it sits over the neck.
    body.cubicTo(2, 10, 5, 9, 8, 9);
    body.cubicTo(11, 9, 14, 10, 14, 15);
    body.closeSubpath();
    Shape(p, body, Down(9, 15, QColor(90, 135, 215), QColor(50, 95, 180)), edge);
    Shape(p, Circle({8, 5}, 3.4), Down(1.5, 8.5, QColor(255, 226, 196), QColor(236, 190, 150)), QColor(150, 100, 70));
}

void DrawCartIcon(QPainter& p)
{
    QPainterPath basket = Polygon({{3.8, 4}, {14.5, 4}, {13, 9.5}, {5, 9.5}});
    Shape(p, basket, Down(4, 9.5, QColor(255, 180, 80), QColor(235, 130, 20)), QColor(160, 80, 10));
    QPainterPath frame;
    // An open handle-and-base line is drawn over the basket, followed by two filled wheels.
    frame.moveTo(0.8, 1.8);
    frame.lineTo(3, 1.8);
    frame.lineTo(5, 11.5);
    frame.lineTo(13.5, 11.5);
    Shape(p, frame, Qt::NoBrush, kInk, 1.3);
    Shape(p, Circle({6, 13.8}, 1.3), kInk, kInk);
    Shape(p, Circle({12, 13.8}, 1.3), kInk, kInk);
}

void DrawPhoneIcon(QPainter& p)
{
    Shape(p, Rounded(QRectF(4, 0.8, 8, 14.4), 1.6), Down(1, 15, QColor(80, 86, 96), QColor(40, 44, 52)), QColor(25, 28, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(Down(2.5, 11.5, QColor(150, 210, 250), QColor(70, 150, 220)));
    p.drawRect(QRectF(5.2, 2.6, 5.6, 8.8));
    p.setBrush(QColor(200, 204, 210));
    p.drawEllipse(QPointF(8, 13.3), 0.9, 0.9);
}

void DrawGearIcon(QPainter& p)
{
    QPolygonF rim;
    const int teeth = 8;
    // The rim has 32 points, four per tooth: positions 1 and 2 of each group lie on the tip radius
    // 7.3 and positions 0 and 3 on the root radius 5.4, in 11.25-degree steps offset 5.625 degrees
    // from straight up.
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = qDegreesToRadians(i * 360.0 / (teeth * 4) - 90.0 + 360.0 / (teeth * 8));
        const double r = (i % 4 == 1 || i % 4 == 2) ? 7.3 : 5.4;
        rim << QPointF(8 + r * std::cos(a), 8 + r * std::sin(a));
    }
    QPainterPath gear = Polygon(rim);
    // Added to the same path, the circle becomes a hole under QPainterPath's default odd-even
    // fill.
    gear.addEllipse(QPointF(8, 8), 2.3, 2.3);
    Shape(p, gear, Down(1, 15, QColor(170, 178, 190), QColor(100, 108, 122)), QColor(60, 66, 78));
}

void DrawHelpIcon(QPainter& p)
{
    Shape(p, Circle({8, 8}, 7), Down(1, 15, QColor(150, 110, 230), QColor(100, 60, 190)), QColor(70, 40, 140));
    QPainterPath mark;
    // The hook of the question mark is an open path stroked 1.9 wide with no fill; the dot is a
    // separate ellipse.
    mark.moveTo(5.6, 6.2);
    mark.cubicTo(5.6, 3.2, 10.6, 3.2, 10.6, 6.0);
    mark.cubicTo(10.6, 7.8, 8, 7.8, 8, 9.8);
    Shape(p, mark, Qt::NoBrush, QColor(255, 255, 255), 1.9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(8, 12.3), 1.2, 1.2);
}

void DrawHeartIcon(QPainter& p)
{
    QPainterPath heart;
    // Four cubic curves go from the bottom point up each lobe and back, mirrored about x = 8.
    heart.moveTo(8, 14.5);
    heart.cubicTo(2, 10, 0.5, 7.5, 1.2, 5);
    heart.cubicTo(2, 2, 6.5, 1.2, 8, 4.6);
    heart.cubicTo(9.5, 1.2, 14, 2, 14.8, 5);
    heart.cubicTo(15.5, 7.5, 14, 10, 8, 14.5);
    heart.closeSubpath();
    Shape(p, heart, Down(2, 14.5, QColor(250, 100, 110), QColor(210, 30, 50)), QColor(150, 20, 35));
    Line(p, {3.6, 5.0}, {4.8, 3.9}, QColor(255, 210, 215), 1.2);
}

void DrawLockIcon(QPainter& p)
{
    QPainterPath shackle;
    // The shackle is drawn first and ends at y 7.5, so the body starting at y 7 covers its ends.
    shackle.moveTo(4.8, 7.5);
    shackle.lineTo(4.8, 5);
    shackle.cubicTo(4.8, 0.9, 11.2, 0.9, 11.2, 5);
    shackle.lineTo(11.2, 7.5);
    Shape(p, shackle, Qt::NoBrush, QColor(120, 126, 136), 1.8);
    Shape(p, Rounded(QRectF(2.5, 7, 11, 8), 1.2), Down(7, 15, QColor(250, 210, 90), QColor(215, 160, 30)),
          QColor(150, 105, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 75, 10));
    p.drawEllipse(QPointF(8, 10.3), 1.2, 1.2);
    p.drawRect(QRectF(7.5, 10.5, 1, 2.5));
}

void DrawDownloadIcon(QPainter& p)
{
    // The tray is one polygon outlining a U shape, 1.5 units thick at the sides; the arrow is
    // drawn after it, with its tip reaching down into the tray's opening.
    Shape(p, Polygon({{1.5, 10.5}, {1.5, 14.5}, {14.5, 14.5}, {14.5, 10.5}, {13, 10.5}, {13, 13}, {3, 13}, {3, 10.5}}),
          QColor(120, 128, 140), QColor(70, 76, 88));
    Shape(p, Polygon({{6, 1.5}, {10, 1.5}, {10, 6}, {13, 6}, {8, 11.5}, {3, 6}, {6, 6}}),
          Down(1.5, 11.5, QColor(90, 160, 245), QColor(30, 100, 210)), QColor(20, 70, 160));
}

void DrawIconTile(QPainter& p)
{
    p.setPen(Qt::NoPen);
    // The whole square is filled with no pen, so the tile has no border.
    p.setBrush(Down(0, 16, QColor(255, 255, 255), QColor(232, 236, 242)));
    p.drawRect(QRectF(0, 0, 16, 16));
}
