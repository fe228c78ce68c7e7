/*
 * Colour helpers, outline paths and the final flattening step for button art. MixColor blends two
 * colours, and StateColor uses it to derive the hover and pressed shades. The outline functions
 * build closed paths that a theme fills and strokes. FlattenOntoKeyColor turns the finished ARGB
 * drawing into a Bitmap whose see-through pixels hold the key colour.
 */
#include "app/button_art.h"

#include <cmath>

QColor MixColor(const QColor& a, const QColor& b, double t)
{
    // Each channel moves the fraction t from x towards y and is rounded to nearest; a red of 45
    // mixed 0.18 towards white gives 45 + 210 * 0.18 = 82.8, which rounds to 83.
    auto channel = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
                  channel(a.alpha(), b.alpha()));
}

QColor StateColor(const QColor& base, ButtonState state)
{
    // Normal breaks out to return base unchanged, and any value outside the three cases reaches
    // that same return.
    switch (state) {
    case ButtonState::Hover:
        return MixColor(base, Qt::white, 0.18);
    case ButtonState::Pressed:
        return MixColor(base, Qt::black, 0.16);
    case ButtonState::Normal:
        break;
    }
    return base;
}

QPainterPath RoundedOutline(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath TopRoundedOutline(const QRectF& rect, double radius)
{
    QPainterPath path;
    const double d = radius * 2;
    // The path starts at the bottom left and closes along the bottom, so only the two top corners
    // are rounded; each arcTo takes the d-by-d square of its corner and sweeps 90 degrees from the
    // side point to the top point.
    path.moveTo(rect.left(), rect.bottom());
    path.lineTo(rect.left(), rect.top() + radius);
    path.arcTo(QRectF(rect.left(), rect.top(), d, d), 180, -90);
    path.lineTo(rect.right() - radius, rect.top());
    path.arcTo(QRectF(rect.right() - d, rect.top(), d, d), 90, -90);
    path.lineTo(rect.right(), rect.bottom());
    path.closeSubpath();
    return path;
}

QPainterPath ArrowOutline(const QRectF& rect, double pointWidth, double radius)
{
    QPainterPath path;
    const double d = radius * 2;
    const double tipX = rect.right();
    const double baseX = rect.right() - pointWidth;
    // The right side is a point running from baseX, pointWidth short of the right edge, to the tip
    // at mid-height, and only the two left corners are rounded; with a right edge of 95.5 and a
    // pointWidth of 10, baseX is 85.5.
    path.moveTo(rect.left() + radius, rect.top());
    path.lineTo(baseX, rect.top());
    path.lineTo(tipX, rect.center().y());
    path.lineTo(baseX, rect.bottom());
    path.lineTo(rect.left() + radius, rect.bottom());
    path.arcTo(QRectF(rect.left(), rect.bottom() - d, d, d), 270, -90);
    path.lineTo(rect.left(), rect.top() + radius);
    path.arcTo(QRectF(rect.left(), rect.top(), d, d), 180, -90);
    path.closeSubpath();
    return path;
}

Bitmap FlattenOntoKeyColor(const QImage& art, TColor key)
{
    // Converting to non-premultiplied ARGB32 lets the loop read each pixel's own colour whatever
    // format the input has.
    const QImage plain = art.convertToFormat(QImage::Format_ARGB32);
    Bitmap out(plain.width(), plain.height(), key);
    for (int y = 0; y < plain.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x) {
            // A pixel with alpha 127 is skipped and keeps the key colour; one with alpha 128 or
            // more keeps its own colour.
            if (qAlpha(row[x]) < 128)
                continue;
            TColor c = RGBColor(std::uint8_t(qRed(row[x])), std::uint8_t(qGreen(row[x])), std::uint8_t(qBlue(row[x])));
            // XOR with 1 flips the lowest bit, so the pixel no longer equals the key and is not
            // made transparent.
            if (c == key)
                c ^= 0x000001;
            out.setPixel(x, y, c);
        }
    }
    return out;
}
