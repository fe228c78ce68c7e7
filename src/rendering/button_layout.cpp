/*
 * Measures a button's text and places the text block and the icon on the button. Along places a
 * side-by-side group as a whole. Centred places each part on its own axis, and both helpers
 * truncate their divisions.
 */
#include "rendering/button_layout.h"

#include "platform/text_drawing.h"

namespace {

// Start of a run of the given length placed by an alignment in [0, extent).
int Along(int alignment, int extent, int length)
{
    switch (alignment) {
    case 1:
        return (extent - length) / 2;
    case 2:
        return extent - length;
    default:
        return 0;
    }
}

// Start of a run centred on its own: extent / 2 - length / 2 for the middle,
// which differs from (extent - length) / 2 by the rounding of odd sizes.
int Centred(int alignment, int extent, int length)
{
    switch (alignment) {
    case 1:
        // Example: for extent 10 and length 5, Along gives (10 - 5) / 2 = 2, while this gives 5 -
        // 2 = 3.
        return extent / 2 - length / 2;
    case 2:
        return extent - length;
    default:
        return 0;
    }
}

} // namespace

ButtonTextMetrics MeasureButtonText(const TFont& font, const QString& text)
{
    ButtonTextMetrics m;
    m.block = MeasureTextBlock(font, text);
    const QSize x = TextExtent(font, QStringLiteral("X"));
    // Example: an "X" of 12 x 18 gives a unit of 8 x 12 and a gap of 8 / 4 = 2.
    m.unit = QSize(2 * x.width() / 3, 2 * x.height() / 3);
    m.gap = m.unit.width() / 4;
    return m;
}

ContentPlacement PlaceButtonContent(QSize button, int iconAlign, int hAlign, int vAlign, QSize text, QSize icon,
                                    int gap, QPoint offset)
{
    const int W = button.width(), H = button.height();
    const int tw = text.width(), th = text.height();
    const int iw = icon.width(), ih = icon.height();
    const int ox = offset.x(), oy = offset.y();
    // b widens the group only when both parts have a width. The position steps below add gap only
    // when the part placed first has a width.
    const int b = iw > 0 && tw > 0 ? gap : 0;
    ContentPlacement p;

    switch (iconAlign) {
    case kIconRight: {
        const int tx = Along(hAlign, W, tw + iw + b) + ox;
        p.text = QPoint(tx, Centred(vAlign, H, th) + oy);
        p.icon = QPoint(tw > 0 ? tx + tw + gap : tx, Centred(vAlign, H, ih) + oy);
        break;
    }
    case kIconAbove: {
        // Stacked layouts centre the combined height th + ih as one group, then centre each part
        // across on its own.
        const int iy = Centred(vAlign, H, th + ih) + oy;
        p.icon = QPoint(Centred(hAlign, W, iw) + ox, iy);
        p.text = QPoint(Centred(hAlign, W, tw) + ox, iy + ih);
        break;
    }
    case kIconBelow: {
        const int ty = Centred(vAlign, H, th + ih) + oy;
        p.text = QPoint(Centred(hAlign, W, tw) + ox, ty);
        p.icon = QPoint(Centred(hAlign, W, iw) + ox, ty + th);
        break;
    }
    default: { // kIconLeft
        const int ix = Along(hAlign, W, tw + iw + b) + ox;
        p.icon = QPoint(ix, Centred(vAlign, H, ih) + oy);
        p.text = QPoint(iw > 0 ? ix + iw + gap : ix, Centred(vAlign, H, th) + oy);
        break;
    }
    }
    return p;
}
