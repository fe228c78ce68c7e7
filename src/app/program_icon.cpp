/*
 * Paints the program icon at any square size by scaling a 64-unit drawing grid: a rounded gradient
 * tile, then three glossy buttons with a short line on each, the middle one in warm colours.
 */
#include "app/artwork.h"
#include "app/artwork_shapes.h"

using namespace artwork;

// A blue tile holding a column of three web buttons, the middle one lit.
QImage DrawProgramIcon(int size)
{
    QImage image = transparentCanvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);

    const QRectF tile(3, 3, 58, 58);
    p.setPen(outline(QColor(0x12, 0x2a, 0x52), 1.5));
    QLinearGradient body(tile.topLeft(), tile.bottomRight());
    body.setColorAt(0, QColor(0x4c, 0x8c, 0xdc));
    body.setColorAt(1, QColor(0x1a, 0x3c, 0x74));
    p.setBrush(body);
    p.drawRoundedRect(tile, 12, 12);

    const qreal rowHeight = 12, gap = 4.5, left = 12, width = 40;
    for (int i = 0; i < 3; ++i) {
        // Rows start 16.5 units apart, at 11.5, 28 and 44.5, so the last ends at 56.5, inside the
        // tile's bottom at 61.
        const QRectF r(left, 11.5 + i * (rowHeight + gap), width, rowHeight);
        if (i == 1)
            glossyButton(p, r, 5, QColor(0xff, 0xcc, 0x70), QColor(0xec, 0x88, 0x1a), QColor(0x9a, 0x52, 0x08));
        else
            glossyButton(p, r, 5, QColor(0xfc, 0xfd, 0xff), QColor(0xbc, 0xcc, 0xe2), QColor(0x2a, 0x44, 0x6c));
        p.setPen(outline(i == 1 ? QColor(0x6a, 0x34, 0x00) : QColor(0x4a, 0x62, 0x86), 2.2));
        // The lit button's line runs 20 units, the others 16.
        p.drawLine(QPointF(r.left() + 8, r.center().y()), QPointF(r.left() + (i == 1 ? 28 : 24), r.center().y()));
    }
    return image;
}
