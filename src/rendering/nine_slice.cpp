#include "rendering/nine_slice.h"

#include "rendering/bitmap_copy.h"
#include "rendering/resample.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Left, top, right, bottom; right and bottom exclusive. Slices are worked out
// in this form, where an inverted slice shows as right < left. Wide enough
// that edges read from a file cannot overflow it.
struct Sides {
    std::int64_t left, top, right, bottom;
};

Sides SidesOf(const QRect& r)
{
    return {r.x(), r.y(), std::int64_t(r.x()) + r.width(), std::int64_t(r.y()) + r.height()};
}

Sides Intersect(const Sides& a, const Sides& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Keeps a slice inside its image; an inverted slice stays empty.
QRect ClampedTo(const Sides& s, const Sides& bounds)
{
    const Sides c = Intersect(s, bounds);
    if (c.right <= c.left || c.bottom <= c.top)
        return {};
    return QRect(int(c.left), int(c.top), int(c.right - c.left), int(c.bottom - c.top));
}

// Centre first, then the corners and sides, each as (source, destination).
std::array<std::pair<Sides, Sides>, 9> Slices(const Sides& s, const Sides& d, std::int64_t h, std::int64_t v)
{
    const auto [L, T, R, B] = s;
    const auto [l, t, r, b] = d;
    return {{
        {{L + h, T + v, R - h, B - v}, {l + h, t + v, r - h, b - v}}, // centre
        {{L, T, L + h, T + v}, {l, t, l + h, t + v}},                 // top left
        {{R - h, T, R, T + v}, {r - h, t, r, t + v}},                 // top right
        {{L + h, T, R - h, T + v}, {l + h, t, r - h, t + v}},         // top
        {{L, T + v, L + h, B - v}, {l, t + v, l + h, b - v}},         // left
        {{R - h, T + v, R, B - v}, {r - h, t + v, r, b - v}},         // right
        {{L, B - v, L + h, B}, {l, b - v, l + h, b}},                 // bottom left
        {{R - h, B - v, R, B}, {r - h, b - v, r, b}},                 // bottom right
        {{L + h, B - v, R - h, B}, {l + h, b - v, r - h, b}},         // bottom
    }};
}

// How the source's transparent pixels are drawn: replaced as each slice is
// copied, or already replaced in the source (then slices are stretched
// straight from it).
struct Transparency {
    bool brushed;
    TColor transparentColor;
    TColor backColor;
    TColor directBrushColor;
};

void DrawNineSlices(Bitmap& dest, const QRect& destRect, const Bitmap& src, const QRect& srcRect, int horEdge,
                    int verEdge, const Transparency& transparency)
{
    const auto [brushed, transparentColor, backColor, directBrushColor] = transparency;
    const Sides srcBounds = Intersect(SidesOf(srcRect), Sides{0, 0, src.width(), src.height()});
    const Sides destBounds = Intersect(SidesOf(destRect), Sides{0, 0, dest.width(), dest.height()});

    // Shared by all slices, resized for each.
    Bitmap slice;
    Bitmap stretched;
    for (const auto& [srcSides, destSides] : Slices(SidesOf(srcRect), SidesOf(destRect), horEdge, verEdge)) {
        const QRect from = ClampedTo(srcSides, srcBounds);
        const QRect to = ClampedTo(destSides, destBounds);
        if (from.isEmpty() || to.isEmpty())
            continue;
        const int sw = from.width(), sh = from.height(), dw = to.width(), dh = to.height();
        if (sh >= 2 && sw >= 2 && dw >= 3 && dh >= 3) {
            // Transparent pixels take the back colour before filtering, so
            // the outline blends toward it.
            stretched.setSize(dw, dh);
            const float width = ResampleFilters[kHermiteFilterIndex].Width;
            if (!brushed) {
                slice.setSize(sw, sh);
                BrushCopy(slice, QRect(0, 0, sw, sh), src, from, transparentColor, backColor);
            }
            const Status stretchedOk = brushed ? Stretch(src, from, stretched, HermiteFilter, width)
                                               : Stretch(slice, stretched, HermiteFilter, width);
            Q_ASSERT(stretchedOk.ok()); // the slice is at least 2 x 2, inside src
            CopyRect(dest, to, stretched, QRect(0, 0, dw, dh));
        } else if (brushed) {
            CopyRect(dest, to, src, from);
        } else {
            // Too small to gain from filtering.
            BrushCopy(dest, to, src, from, transparentColor, directBrushColor);
        }
    }
}

} // namespace

void StretchTemplateToBitmap(Bitmap& dest, const QRect& destRect, const Bitmap& src, const QRect& srcRect,
                             int horEdge, int verEdge, TColor transparentColor, TColor backColor)
{
    DrawNineSlices(dest, destRect, src, srcRect, horEdge, verEdge, {false, transparentColor, backColor, backColor});
}

void StretchBrushedTemplateToBitmap(Bitmap& dest, const QRect& destRect, const Bitmap& brushed, const QRect& srcRect,
                                    int horEdge, int verEdge)
{
    DrawNineSlices(dest, destRect, brushed, srcRect, horEdge, verEdge, {true, 0, 0, 0});
}

void StretchTemplateToImage(Bitmap& dest, const QRect& destRect, const Bitmap& src, const QRect& srcRect,
                            int horEdge, int verEdge, TColor transparentColor, TColor backColor,
                            TColor canvasBrushColor)
{
    DrawNineSlices(dest, destRect, src, srcRect, horEdge, verEdge,
                   {false, transparentColor, backColor, canvasBrushColor});
}
