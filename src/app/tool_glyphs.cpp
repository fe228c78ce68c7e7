/*
 * Paints the toolbar glyphs. Each draw helper draws one picture in a 32 by 32 unit space, and
 * DrawToolGlyph scales the painter to the requested size before it picks the helper for the
 * ToolGlyph value. Shared pieces (the page, the round badge with a plus or cross, the export arrow
 * and the small canvas button) are reused across glyphs, and each piece sets its own pen and brush
 * before it draws. GreyedGlyph makes a disabled look from a finished glyph by washing it to light
 * grey and lowering its opacity.
 */
#include "app/artwork.h"
#include "app/artwork_shapes.h"

#include <QPolygonF>

#include <cmath>

using namespace artwork;

namespace {

// Every glyph is drawn on a 32 x 32 design grid and scaled to the size asked.

const QColor kInk(0x3a, 0x4a, 0x5e);

// A dog-eared sheet: the path cuts the top right corner from (19, 3) to (25, 9), and the fold
// triangle drawn afterwards fills that cut in a darker shade.
void page(QPainter& p)
{
    QPainterPath sheet;
    sheet.moveTo(7, 3);
    sheet.lineTo(19, 3);
    sheet.lineTo(25, 9);
    sheet.lineTo(25, 29);
    sheet.lineTo(7, 29);
    sheet.closeSubpath();
    p.setPen(outline(kInk));
    p.setBrush(vertical(QRectF(7, 3, 18, 26), QColor(0xff, 0xff, 0xff), QColor(0xdc, 0xe6, 0xf2)));
    p.drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(19, 3);
    fold.lineTo(19, 9);
    fold.lineTo(25, 9);
    fold.closeSubpath();
    p.setBrush(QColor(0xc8, 0xd4, 0xe4));
    p.drawPath(fold);
}

void badge(QPainter& p, QPointF centre, qreal radius, const QColor& light, const QColor& dark)
{
    // r is the square of side 2 * radius around centre; the rim uses the dark colour darkened
    // further, so it shows against the gradient.
    QRectF r(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.setPen(outline(dark.darker(130)));
    p.setBrush(vertical(r, light, dark));
    p.drawEllipse(r);
}

// Draws white strokes 2.2 wide, reaching arm units either side of c; the callers pass arms well
// inside their badge radius, e.g. 3.2 inside 6.5.
void plusSign(QPainter& p, QPointF c, qreal arm)
{
    p.setPen(outline(Qt::white, 2.2));
    p.drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
}

// The diagonal arms reach arm * sqrt(2) from c, about 3.8 for the 2.7 the delete glyph uses, which
// is still inside its badge of radius 7.
void crossSign(QPainter& p, QPointF c, qreal arm)
{
    p.setPen(outline(Qt::white, 2.2));
    p.drawLine(QPointF(c.x() - arm, c.y() - arm), QPointF(c.x() + arm, c.y() + arm));
    p.drawLine(QPointF(c.x() - arm, c.y() + arm), QPointF(c.x() + arm, c.y() - arm));
}

// A short green arrow pointing right, for the export commands.
void exportArrow(QPainter& p, QPointF tip)
{
    const qreal x = tip.x(), y = tip.y();
    // Points are relative to the tip: the head is 7 long and 13 tall and the shaft is 7 long and 6
    // tall, so the arrow spans x from tip - 14 to the tip; for tip (30.5, 24.5) that is 16.5 to
    // 30.5.
    QPolygonF arrow{{x, y}, {x - 7, y - 6.5}, {x - 7, y - 3}, {x - 14, y - 3},
                    {x - 14, y + 3}, {x - 7, y + 3}, {x - 7, y + 6.5}};
    p.setPen(outline(QColor(0x2a, 0x6e, 0x1e)));
    p.setBrush(vertical(arrow.boundingRect(), QColor(0x8d, 0xd8, 0x5a), QColor(0x3c, 0x9a, 0x2a)));
    p.drawPolygon(arrow);
}

void drawNew(QPainter& p)
{
    page(p);
    // Centred at (23.5, 23.5) with radius 6.5, the badge covers the page's lower right corner and
    // reaches 30 on both axes, inside the grid.
    badge(p, {23.5, 23.5}, 6.5, QColor(0x8d, 0xd8, 0x5a), QColor(0x3c, 0x9a, 0x2a));
    plusSign(p, {23.5, 23.5}, 3.2);
}

void drawOpen(QPainter& p)
{
    QPainterPath back;
    back.moveTo(3, 7);
    back.lineTo(11, 7);
    back.lineTo(13.5, 10);
    back.lineTo(27, 10);
    back.lineTo(27, 26);
    back.lineTo(3, 26);
    back.closeSubpath();
    const QColor edge(0x9a, 0x66, 0x10);
    p.setPen(outline(edge));
    p.setBrush(vertical(QRectF(3, 7, 24, 19), QColor(0xf0, 0xc0, 0x50), QColor(0xd4, 0x96, 0x26)));
    p.drawPath(back);
    // The white strip from y 12 to 18 is a sheet in the folder; the flap drawn next covers it from
    // y 14.5, so only its top edge stays in view.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawRect(QRectF(6, 12, 18, 6));
    // The flap's top edge runs out to x 30, past the back's 27, and slants in to 26.5 at the
    // bottom, so the front leans out from the back.
    QPolygonF flap{{6.5, 14.5}, {30, 14.5}, {26.5, 26}, {3, 26}};
    p.setPen(outline(edge));
    p.setBrush(vertical(flap.boundingRect(), QColor(0xff, 0xe0, 0x80), QColor(0xf0, 0xb4, 0x3c)));
    p.drawPolygon(flap);
}

void drawSave(QPainter& p)
{
    const QRectF body(4, 4, 24, 24);
    p.setPen(outline(QColor(0x1e, 0x3d, 0x66)));
    p.setBrush(vertical(body, QColor(0x5a, 0x8f, 0xd2), QColor(0x2a, 0x58, 0x96)));
    p.drawRoundedRect(body, 2.5, 2.5);
    // The shutter at the top with its dark slot, then the label below with two ruled lines; each
    // is drawn over the blue body.
    p.setPen(outline(QColor(0x6a, 0x74, 0x80), 1));
    p.setBrush(vertical(QRectF(10, 4, 12, 8), QColor(0xee, 0xf1, 0xf5), QColor(0xb8, 0xc0, 0xca)));
    p.drawRect(QRectF(10, 4, 12, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x44, 0x52));
    p.drawRect(QRectF(17.5, 5.5, 2.5, 5));
    p.setPen(outline(QColor(0x9a, 0xa6, 0xb4), 1));
    p.setBrush(QColor(0xfb, 0xfb, 0xfb));
    p.drawRoundedRect(QRectF(8, 16, 16, 12), 1, 1);
    p.setPen(outline(QColor(0x9a, 0xb4, 0xd4), 1.2));
    p.drawLine(QPointF(11, 20), QPointF(21, 20));
    p.drawLine(QPointF(11, 24), QPointF(21, 24));
}

void drawPopupMenu(QPainter& p)
{
    // The drop-down list under a button, with its first entry lit.
    const QRectF list(9, 12, 20, 17);
    // The shadow is the list shifted 1.5 right and down and drawn before it, so only its edge
    // shows.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRoundedRect(list.translated(1.5, 1.5), 1.5, 1.5);
    p.setPen(outline(QColor(0x7a, 0x88, 0x9a), 1));
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawRoundedRect(list, 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(QRectF(10, 14, 18, 4.5), QColor(0xff, 0xc8, 0x6a), QColor(0xf2, 0x9a, 0x2a)));
    p.drawRoundedRect(QRectF(10.5, 13.5, 17, 5), 1, 1);
    p.setPen(outline(QColor(0x8a, 0x98, 0xaa), 1.4));
    p.drawLine(QPointF(12.5, 22.5), QPointF(25, 22.5));
    p.drawLine(QPointF(12.5, 26), QPointF(22, 26));
    // The button spans y 3 to 12, so its bottom meets the list's top at 12 and the list hangs from
    // it.
    glossyButton(p, QRectF(2.5, 3, 21, 9), 3.5, QColor(0x6f, 0xa8, 0xec), QColor(0x2f, 0x66, 0xb8),
                 QColor(0x1f, 0x48, 0x86));
    // A small down-pointing caret on the button's right, and a white stroke on its left standing
    // for the label.
    QPolygonF caret{{16, 6.5}, {20.5, 6.5}, {18.25, 9}};
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(caret);
    p.setPen(outline(Qt::white, 1.4));
    p.drawLine(QPointF(6, 7.5), QPointF(12.5, 7.5));
}

void drawExportImages(QPainter& p)
{
    const QRectF frame(2.5, 4, 22, 18);
    p.setPen(outline(QColor(0x55, 0x60, 0x70)));
    p.setBrush(QColor(0xfa, 0xfa, 0xfa));
    p.drawRoundedRect(frame, 1.5, 1.5);
    const QRectF view(5, 6.5, 17, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(view, QColor(0x8c, 0xc8, 0xf4), QColor(0xd8, 0xee, 0xfc)));
    p.drawRect(view);
    // save and restore limit the clip to the view rectangle, so the hills and sun are cut at its
    // edges and the export arrow drawn afterwards is not clipped.
    p.save();
    p.setClipRect(view);
    QPainterPath hills;
    hills.moveTo(5, 19.5);
    hills.lineTo(5, 16);
    hills.quadTo(10, 10.5, 15, 15.5);
    hills.quadTo(19, 12.5, 22, 15);
    hills.lineTo(22, 19.5);
    hills.closeSubpath();
    p.setBrush(vertical(QRectF(5, 11, 17, 9), QColor(0x7c, 0xc8, 0x4a), QColor(0x3a, 0x8a, 0x2a)));
    p.drawPath(hills);
    p.setBrush(QColor(0xff, 0xd0, 0x3a));
    p.drawEllipse(QPointF(17.5, 10), 2.3, 2.3);
    p.restore();
    // The arrow covers x 16.5 to 30.5 and y 18 to 31, over the frame's lower right corner at
    // (24.5, 22).
    exportArrow(p, {30.5, 24.5});
}

void drawExportHtml(QPainter& p)
{
    page(p);
    p.setPen(outline(QColor(0x2a, 0x62, 0xb4), 2));
    p.setBrush(Qt::NoBrush);
    // Two angle brackets with a slash between them, drawn over the page.
    p.drawPolyline(QPolygonF{{13, 12}, {10, 15.5}, {13, 19}});
    p.drawPolyline(QPolygonF{{19, 12}, {22, 15.5}, {19, 19}});
    p.setPen(outline(QColor(0xe0, 0x78, 0x1c), 2));
    p.drawLine(QPointF(17.3, 11), QPointF(14.7, 20));
    exportArrow(p, {30.5, 24.5});
}

void drawPreview(QPainter& p)
{
    const QRectF window(2.5, 4, 24, 20);
    p.setPen(outline(QColor(0x3c, 0x4c, 0x62)));
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawRoundedRect(window, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(QRectF(3, 4.5, 23, 4.5), QColor(0x6f, 0xa8, 0xec), QColor(0x2f, 0x66, 0xb8)));
    p.drawRoundedRect(QRectF(3.1, 4.6, 22.8, 4.4), 1.5, 1.5);
    p.setBrush(QColor(0xc8, 0xd6, 0xe8));
    p.drawRoundedRect(QRectF(5.5, 11.5, 6, 3), 1, 1);
    p.drawRoundedRect(QRectF(12.5, 11.5, 6, 3), 1, 1);
    p.setBrush(QColor(0xe2, 0xe8, 0xf0));
    p.drawRect(QRectF(5.5, 16.5, 10, 1.6));
    p.drawRect(QRectF(5.5, 19.5, 8, 1.6));
    // The magnifier over the lower right corner.
    p.setPen(outline(QColor(0x5a, 0x3a, 0x1c), 3.6));
    // The handle is drawn before the lens, whose rim passes near (24.4, 24.4), so the lens outline
    // covers the handle's inner end.
    p.drawLine(QPointF(24.5, 24.5), QPointF(29.5, 29.5));
    const QPointF lens(20.5, 20.5);
    // The highlight centre is 1.5 up and to the left of the lens centre, so the lens brightens
    // toward its top left.
    QRadialGradient glass(lens + QPointF(-1.5, -1.5), 6);
    glass.setColorAt(0, QColor(0xff, 0xff, 0xff, 235));
    glass.setColorAt(1, QColor(0xa8, 0xd4, 0xf4, 220));
    p.setPen(outline(QColor(0x44, 0x50, 0x60), 2));
    p.setBrush(glass);
    p.drawEllipse(lens, 5.5, 5.5);
}

void canvasButton(QPainter& p)
{
    // The button spans x 1.5 to 25.5 and y 12 to 26; the add and delete glyphs put a radius 7
    // badge at (24, 10) over its top right corner.
    glossyButton(p, QRectF(1.5, 12, 24, 14), 4.5, QColor(0xe8, 0xee, 0xf6), QColor(0xa8, 0xb8, 0xcc),
                 QColor(0x5a, 0x6a, 0x80));
    p.setPen(outline(QColor(0x5a, 0x6a, 0x80), 1.4));
    p.drawLine(QPointF(6.5, 19), QPointF(15, 19));
}

void drawAddButton(QPainter& p)
{
    canvasButton(p);
    badge(p, {24, 10}, 7, QColor(0x8d, 0xd8, 0x5a), QColor(0x3c, 0x9a, 0x2a));
    plusSign(p, {24, 10}, 3.5);
}

void drawDeleteButton(QPainter& p)
{
    canvasButton(p);
    badge(p, {24, 10}, 7, QColor(0xf4, 0x7a, 0x6a), QColor(0xc4, 0x26, 0x1e));
    crossSign(p, {24, 10}, 2.7);
}

void drawArrow(QPainter& p, bool forward)
{
    // The arrow is drawn pointing left. For forward, moving the origin to x 32 and flipping x
    // mirrors it across x 16, so x maps to 32 - x; restore keeps the flip away from later drawing.
    p.save();
    if (forward) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    QPolygonF arrow{{3.5, 16}, {15, 5}, {15, 11.5}, {28.5, 11.5}, {28.5, 20.5}, {15, 20.5}, {15, 27}};
    p.setPen(outline(QColor(0x1f, 0x48, 0x86)));
    p.setBrush(vertical(arrow.boundingRect(), QColor(0x7c, 0xb4, 0xf2), QColor(0x2a, 0x62, 0xb4)));
    p.drawPolygon(arrow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    // A translucent white band over the arrow's upper half as a highlight; it is mirrored along
    // with the arrow.
    p.drawPolygon(QPolygonF{{6, 15.2}, {14, 7.4}, {14, 12.5}, {27.5, 12.5}, {27.5, 15.2}});
    p.restore();
}

} // namespace

QImage DrawToolGlyph(ToolGlyph glyph, int size)
{
    QImage image = transparentCanvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by size / 32 maps the design grid onto the image, e.g. 0.75 for a 24 pixel glyph, so
    // the helpers work only in grid units.
    p.scale(size / 32.0, size / 32.0);
    // A value outside the listed cases matches no case, and the canvas is returned as created.
    switch (glyph) {
    case ToolGlyph::NewProject: drawNew(p); break;
    case ToolGlyph::OpenProject: drawOpen(p); break;
    case ToolGlyph::SaveProject: drawSave(p); break;
    case ToolGlyph::PopupMenu: drawPopupMenu(p); break;
    case ToolGlyph::ExportImages: drawExportImages(p); break;
    case ToolGlyph::ExportHtml: drawExportHtml(p); break;
    case ToolGlyph::Preview: drawPreview(p); break;
    case ToolGlyph::AddButton: drawAddButton(p); break;
    case ToolGlyph::DeleteButton: drawDeleteButton(p); break;
    case ToolGlyph::MoveBack: drawArrow(p, false); break;
    case ToolGlyph::MoveForward: drawArrow(p, true); break;
    }
    return image;
}

QImage GreyedGlyph(const QImage& image)
{
    // Converting to ARGB32 gives a new image whose scan lines can be read as QRgb values with
    // straight alpha; the input is not changed.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb c = row[x];
            // Maps grey 0 to 255 onto 120 to 247, so black turns mid grey and white light grey,
            // and keeps three quarters of the alpha: a grey of 100 becomes 170, and alpha 255
            // becomes 191.
            const int light = 120 + qGray(c) / 2;
            row[x] = qRgba(light, light, light, qAlpha(c) * 3 / 4);
        }
    }
    return grey;
}
