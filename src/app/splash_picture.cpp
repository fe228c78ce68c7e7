/*
 * Paints the start-up splash on a kSplashWidth by kSplashHeight RGB32 image: a diagonal blue
 * gradient, a glow and two translucent bands, the name and tagline, a sample row of three glossy
 * buttons with a pointer over the middle one, and a version and loading line. The helpers draw
 * into the caller's painter and change its pen, brush and font, so DrawSplashPicture sets each of
 * these again before it draws text.
 */
#include "app/artwork.h"
#include "app/artwork_shapes.h"

#include <QFont>
#include <QRadialGradient>
#include <QStringList>

using namespace artwork;

namespace {

// Three families are listed so the first one installed is used, with the SansSerif style hint as
// the fallback; a pixel size keeps text the same size in image pixels on any screen.
QFont sansFont(int pixelSize, int weight)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// A sample bar of web buttons: what the program makes.
void buttonBar(QPainter& p, QPointF origin)
{
    const QStringList labels{QStringLiteral("Home"), QStringLiteral("Products"), QStringLiteral("Contact")};
    const qreal width = 78, height = 26, gap = 8;
    p.setFont(sansFont(12, QFont::DemiBold));
    for (int i = 0; i < labels.size(); ++i) {
        // Each button starts width + gap = 86 after the previous one, so from origin x 23 the
        // three start at 23, 109 and 195.
        const QRectF r(origin.x() + i * (width + gap), origin.y(), width, height);
        p.setPen(Qt::NoPen);
        // A translucent copy of the button, two pixels lower, is drawn first as its shadow.
        p.setBrush(QColor(0, 0, 0, 55));
        p.drawRoundedRect(r.translated(0, 2), 7, 7);
        // Only the middle button (i == 1) is lit, the one the pointer drawn by DrawSplashPicture
        // rests on.
        const bool lit = i == 1;
        if (lit)
            glossyButton(p, r, 7, QColor(0xff, 0xc8, 0x6a), QColor(0xe8, 0x84, 0x18), QColor(0xa8, 0x58, 0x08));
        else
            glossyButton(p, r, 7, QColor(0xfa, 0xfc, 0xff), QColor(0xb8, 0xca, 0xe2), QColor(0x4a, 0x62, 0x86));
        p.setPen(lit ? QColor(0x4a, 0x26, 0x00) : QColor(0x1f, 0x38, 0x5c));
        p.drawText(r, Qt::AlignCenter, labels[i]);
    }
}

// The mouse pointer resting on the lit button.
void pointer(QPainter& p, QPointF tip)
{
    const qreal x = tip.x(), y = tip.y();
    // Points are relative to the tip: the left edge runs 17 down, then the outline goes through
    // the notch and the tail out to the wing at (12.5, 12).
    QPolygonF arrow{{x, y}, {x, y + 17}, {x + 4.2, y + 13}, {x + 7.2, y + 19.5},
                    {x + 10, y + 18.3}, {x + 7.1, y + 12}, {x + 12.5, y + 12}};
    p.setPen(outline(QColor(0x10, 0x10, 0x10), 1.1));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
}

} // namespace

QImage DrawSplashPicture()
{
    // RGB32 has no alpha, so the gradient fill below has to cover every pixel.
    QImage image(kSplashWidth, kSplashHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, kSplashWidth, kSplashHeight);
    sky.setColorAt(0, QColor(0x16, 0x2e, 0x58));
    sky.setColorAt(1, QColor(0x3a, 0x74, 0xbe));
    p.fillRect(image.rect(), sky);

    // Soft light in the upper right and two sweeping bands.
    QRadialGradient glow(QPointF(250, 20), 190);
    // The glow fades to zero alpha at radius 190 around (250, 20), so filling the whole rectangle
    // only lightens that corner.
    glow.setColorAt(0, QColor(255, 255, 255, 70));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), glow);
    p.setPen(Qt::NoPen);
    for (int band = 0; band < 2; ++band) {
        QPainterPath wave;
        // The bands start at y 150 and 166. Each is a curve across the full width, closed down to
        // the bottom edge, so the second lies over the first and their overlap takes both alphas.
        const qreal y = 150 + band * 16;
        wave.moveTo(0, y);
        wave.cubicTo(90, y - 40, 200, y + 30, kSplashWidth, y - 30);
        wave.lineTo(kSplashWidth, kSplashHeight);
        wave.lineTo(0, kSplashHeight);
        wave.closeSubpath();
        p.setBrush(QColor(255, 255, 255, band == 0 ? 22 : 30));
        p.drawPath(wave);
    }

    p.setPen(Qt::white);
    p.setFont(sansFont(38, QFont::Bold));
    p.drawText(QRectF(22, 16, 260, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zandrel"));
    p.setPen(QColor(0xd4, 0xe4, 0xf8));
    p.setFont(sansFont(13, QFont::Normal));
    p.drawText(QRectF(24, 62, 260, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Web button bar designer"));

    buttonBar(p, QPointF(23, 100));
    // The tip (148, 116) falls inside the middle button, which spans x 109 to 187 and y 100 to
    // 126.
    pointer(p, QPointF(148, 116));

    p.setPen(QColor(0xe8, 0xf0, 0xfc));
    p.setFont(sansFont(11, QFont::Normal));
    p.drawText(QRectF(24, 170, 120, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version 3.2"));
    p.drawText(QRectF(156, 170, 120, 18), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Loading..."));

    // Antialiasing is turned off so the one-pixel border lands on whole pixels; the size is one
    // less than the image because a pen-drawn rect covers one pixel more than its width and
    // height.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0x0c, 0x1c, 0x38));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, kSplashWidth - 1, kSplashHeight - 1);
    return image;
}
