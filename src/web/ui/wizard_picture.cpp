/*
 * Paints the picture beside the export wizard's first or last step into a transparent image of the
 * given size. It draws a rounded blue gradient panel, then four stacked buttons with the second
 * one highlighted, then a white disc near the top that holds the export glyph for Start or a green
 * tick for any other kind.
 */
#include "web/ui/wizard_picture.h"

#include "app/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap WizardPicture(WizardPictureKind kind, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the 1-pixel outline on pixel centres, so it stays sharp and
    // inside the image.
    const QRectF area(0.5, 0.5, size.width() - 1, size.height() - 1);
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(0x2f, 0x5f, 0xb0));
    sky.setColorAt(1, QColor(0x9c, 0xc4, 0xf0));
    p.setPen(QPen(QColor(0x1f, 0x3f, 0x78), 1));
    p.setBrush(sky);
    p.drawRoundedRect(area, 6, 6);

    // A small vertical bar of web buttons, the middle one hovered.
    const qreal barWidth = size.width() * 0.6;
    const qreal left = (size.width() - barWidth) / 2;
    for (int i = 0; i < 4; ++i) {
        // Buttons step down by a fixed 30 px (22 high, 8 apart) from 52% of the height, so all
        // four fit only when the picture is at least about 234 px high.
        const QRectF button(left, size.height() * 0.52 + i * 30, barWidth, 22);
        QLinearGradient face(button.topLeft(), button.bottomLeft());
        const bool hot = i == 1;
        face.setColorAt(0, hot ? QColor(0xff, 0xd8, 0x80) : QColor(0xf4, 0xf8, 0xff));
        face.setColorAt(1, hot ? QColor(0xf0, 0x98, 0x20) : QColor(0xb8, 0xcc, 0xe8));
        p.setPen(QPen(QColor(0x1f, 0x3f, 0x78, 160), 1));
        p.setBrush(face);
        p.drawRoundedRect(button, 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1f, 0x3f, 0x78, 120));
        p.drawRoundedRect(QRectF(button.left() + 12, button.center().y() - 2, button.width() * 0.5, 4), 2, 2);
    }

    const int glyphSize = size.width() / 2;
    // The disc is 20 px wider than the glyph and centred across: for width 100, glyphSize 50 gives
    // a 70 px disc at x 15, and the glyph drawn at offset 10 sits in its middle.
    const QRectF badge((size.width() - glyphSize) / 2.0 - 10, size.height() * 0.12, glyphSize + 20, glyphSize + 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(badge);
    if (kind == WizardPictureKind::Start) {
        p.drawImage(badge.topLeft() + QPointF(10, 10), DrawToolGlyph(ToolGlyph::ExportHtml, glyphSize));
    } else {
        QPainterPath tick;
        const QPointF c = badge.center();
        const qreal r = badge.width() / 2;
        tick.moveTo(c + QPointF(-0.5 * r, 0.02 * r));
        tick.lineTo(c + QPointF(-0.12 * r, 0.4 * r));
        tick.lineTo(c + QPointF(0.55 * r, -0.38 * r));
        p.setPen(QPen(QColor(0x2a, 0x9a, 0x3a), r * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    p.end();
    return QPixmap::fromImage(image);
}
