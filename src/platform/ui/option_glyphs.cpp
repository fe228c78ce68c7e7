/*
 * Paints the options window's small tool-button icons with QPainter on a 16 by 16 logical grid, so
 * each picture is drawing code rather than an image file. Every public function hands a drawing
 * lambda to drawnIcon, which runs it once per icon mode and pixel ratio with the ink that mode
 * should use. The palette is read at the moment the icon is made. The image blue and the cross's
 * red give way to the ink when it is light; the folder's yellows are fixed.
 */
#include "platform/ui/option_glyphs.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

#include <functional>

namespace {

// Logical edge of every glyph; the pixmaps are this size times the pixel ratio, so 16 or 32 device
// pixels.
constexpr int kSide = 16;

// Draws one picture per mode so that a disabled button looks disabled.
QIcon drawnIcon(const std::function<void(QPainter&, const QColor& ink)>& draw)
{
    QIcon icon;
    const QPalette palette = QApplication::palette();
    const struct {
        QIcon::Mode mode;
        QColor ink;
    } modes[] = {
        {QIcon::Normal, palette.color(QPalette::Active, QPalette::ButtonText)},
        {QIcon::Disabled, palette.color(QPalette::Disabled, QPalette::ButtonText)},
    };
    // Four pixmaps in all: normal and disabled, each at ratio 1 and 2, so a 2x screen gets a sharp
    // 32-pixel picture rather than a scaled one.
    for (const auto& m : modes) {
        for (const qreal ratio : {1.0, 2.0}) {
            QPixmap pixmap(QSize(kSide, kSide) * ratio);
            pixmap.setDevicePixelRatio(ratio);
            // The transparent fill lets the button show through everywhere outside the drawn
            // shape.
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            draw(painter, m.ink);
            // The painter must finish before the pixmap is handed to the icon.
            painter.end();
            icon.addPixmap(pixmap, m.mode);
        }
    }
    return icon;
}

// A light ink (lightness above 150) is returned unchanged, otherwise a fixed blue; DeleteFileIcon
// uses the same test for its red.
QColor accent(const QColor& ink)
{
    // Blue picture blocks read as "image"; greyed out with the ink.
    return ink.lightness() > 150 ? ink : QColor(52, 110, 190);
}

} // namespace

QIcon FontStyleIcon(FontStyleGlyph style)
{
    return drawnIcon([style](QPainter& p, const QColor& ink) {
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(13);
        font.setBold(style == FontStyleGlyph::Bold);
        font.setItalic(style == FontStyleGlyph::Italic);
        p.setFont(font);
        p.setPen(ink);
        const QString letter = style == FontStyleGlyph::Bold     ? QStringLiteral("B")
                               : style == FontStyleGlyph::Italic ? QStringLiteral("I")
                                                                 : QStringLiteral("U");
        // The text box sits one pixel high and two pixels short, leaving room below the letter for
        // the underline bar at y 13.5, which spans x 4 to 12 and so is centred in the 16-pixel
        // square.
        const QRectF box(0, -1, kSide, kSide - 2);
        p.drawText(box, Qt::AlignCenter, letter);
        if (style == FontStyleGlyph::Underline)
            p.fillRect(QRectF(4, 13.5, 8, 1.3), ink);
    });
}

QIcon IconAlignIcon(int position)
{
    return drawnIcon([position](QPainter& p, const QColor& ink) {
        QRectF picture;
        QRectF lines;
        switch (position) {
        // Any value other than 0, 1 or 2 falls to the default, which draws the picture below the
        // lines.
        case 0: picture = {1, 4.5, 6, 6}; lines = {9, 5, 6, 6}; break;
        case 1: picture = {9, 4.5, 6, 6}; lines = {1, 5, 6, 6}; break;
        case 2: picture = {5, 1, 6, 6}; lines = {2, 9.5, 12, 5}; break;
        default: picture = {5, 9, 6, 6}; lines = {2, 1.5, 12, 5}; break;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(accent(ink));
        p.drawRoundedRect(picture, 1, 1);
        // Two text lines, the second shorter.
        p.setBrush(ink);
        const qreal h = 1.4;
        // Bars are 1.4 high: one 0.5 below the top of lines, the other ending 0.5 above its bottom
        // at 70 percent width. For position 2 that gives bars at y 10 and y 12.6, 12 and 8.4 wide.
        p.drawRect(QRectF(lines.left(), lines.top() + 0.5, lines.width(), h));
        p.drawRect(QRectF(lines.left(), lines.bottom() - h - 0.5, lines.width() * 0.7, h));
    });
}

QIcon BrowseFileIcon()
{
    return drawnIcon([](QPainter& p, const QColor& ink) {
        // An open folder.
        QPainterPath back;
        back.moveTo(1.5, 3.5);
        back.lineTo(6, 3.5);
        back.lineTo(7.5, 5);
        back.lineTo(13.5, 5);
        back.lineTo(13.5, 13.5);
        back.lineTo(1.5, 13.5);
        back.closeSubpath();
        // Only the outline takes the ink, so only it changes in the disabled icon; the two yellow
        // fills are the same in both modes.
        p.setPen(QPen(ink, 1));
        p.setBrush(QColor(236, 196, 92));
        p.drawPath(back);
        QPainterPath front;
        front.moveTo(1.5, 13.5);
        front.lineTo(4, 7.5);
        front.lineTo(15, 7.5);
        front.lineTo(13.5, 13.5);
        front.closeSubpath();
        p.setBrush(QColor(250, 220, 130));
        p.drawPath(front);
    });
}

QIcon DeleteFileIcon()
{
    return drawnIcon([](QPainter& p, const QColor& ink) {
        // Same lightness test as accent: a light ink draws the cross in the ink itself.
        const QColor red = ink.lightness() > 150 ? ink : QColor(200, 45, 45);
        p.setPen(QPen(red, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
}

QIcon HelpIcon()
{
    return drawnIcon([](QPainter& p, const QColor& ink) {
        p.setPen(Qt::NoPen);
        p.setBrush(accent(ink));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        QFont font;
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        // White on the accent disc, in the application's default font at 11 pixels.
        p.setPen(Qt::white);
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
    });
}
