/*
 * Copies a rectangle of one bitmap into another, either pixel for pixel or stretched by nearest
 * neighbour, and can swap one exact colour for another on the way. Both public calls hand a
 * PixelRule to StretchCopy. StretchCopy sends equal-size rectangles to ShiftedCopy; otherwise it
 * builds one source index table per axis with NearestSources. Destination indexes are clipped to
 * the destination bitmap first, and pixels are compared in blue, green, red byte order.
 */
#include "rendering/bitmap_copy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kBpp = Bitmap::kBytesPerPixel;

// What becomes of a source pixel on its way: unchanged, or the transparent
// colour replaced by the brush colour.
struct PixelRule {
    bool replaces = false;
    std::uint8_t transparent[kBpp] = {};
    std::uint8_t brush[kBpp] = {};

    static PixelRule Replacing(TColor transparentColor, TColor brushColor)
    {
        const TColor t = ColorToRGB(transparentColor);
        const TColor b = ColorToRGB(brushColor);
        // Colours become byte triples in the order the pixels store them, blue first, so a pixel
        // can be compared byte by byte.
        return {true, {BlueOf(t), GreenOf(t), RedOf(t)}, {BlueOf(b), GreenOf(b), RedOf(b)}};
    }

    void copy(std::uint8_t* out, const std::uint8_t* p) const
    {
        // Only a match of all three bytes is replaced. p is redirected to the brush bytes, so the
        // same three assignments serve both cases.
        if (replaces && p[0] == transparent[0] && p[1] == transparent[1] && p[2] == transparent[2])
            p = brush;
        out[0] = p[0];
        out[1] = p[1];
        out[2] = p[2];
    }

    void copyRun(std::uint8_t* out, const std::uint8_t* in, int count) const
    {
        // Without replacement a whole run is one memcpy; with replacement each pixel has to be
        // tested.
        if (!replaces) {
            std::memcpy(out, in, std::size_t(count) * kBpp);
            return;
        }
        for (int i = 0; i < count; ++i, out += kBpp, in += kBpp)
            copy(out, in);
    }
};

// Destination indexes along one axis that lie in the rectangle and in the
// bitmap: [first, last).
struct Span {
    std::int64_t first, last;
};

Span Clip(std::int64_t start, std::int64_t size, std::int64_t limit)
{
    // Computed in 64 bits so that start + size cannot overflow int. A rectangle wholly outside
    // gives last <= first, an empty span. Example: start -3, size 10, limit 5 gives [0, 5).
    return {std::max<std::int64_t>(start, 0), std::min<std::int64_t>(start + size, limit)};
}

// Equal sizes: a shifted copy, row by row, of the part whose source lies in
// src.
void ShiftedCopy(Bitmap& dest, const QRect& destRect, const Bitmap& src, const QRect& srcRect, const PixelRule& rule)
{
    // dx and dy map a destination index back to the source: source x = x - dx.
    const std::int64_t dx = std::int64_t(destRect.x()) - srcRect.x();
    const std::int64_t dy = std::int64_t(destRect.y()) - srcRect.y();
    const Span xs = Clip(destRect.x(), destRect.width(), dest.width());
    const Span ys = Clip(destRect.y(), destRect.height(), dest.height());
    // The range is narrowed again so that its source lies inside src. Example: destRect x 10 and
    // srcRect x -2 give dx 12, so x0 is at least 12 and x1 at most 12 + src.width().
    const std::int64_t x0 = std::max(xs.first, dx), x1 = std::min(xs.last, dx + src.width());
    const std::int64_t y0 = std::max(ys.first, dy), y1 = std::min(ys.last, dy + src.height());
    for (std::int64_t y = y0; y < y1; ++y) {
        // An empty column range is the same for every row, so the loop stops at once.
        if (x1 <= x0)
            break;
        rule.copyRun(dest.scanLine(int(y)) + x0 * kBpp, src.scanLine(int(y - dy)) + (x0 - dx) * kBpp, int(x1 - x0));
    }
}

// The source index of each destination index in span; -1 where it lies
// outside 0 .. srcLimit - 1.
std::vector<int> NearestSources(const Span& span, std::int64_t destStart, std::int64_t destSize,
                                std::int64_t srcStart, std::int64_t srcSize, std::int64_t srcLimit)
{
    std::vector<int> sources;
    sources.reserve(std::size_t(std::max<std::int64_t>(span.last - span.first, 0)));
    for (std::int64_t x = span.first; x < span.last; ++x) {
        // Samples the source at the centre of each destination pixel. Example: destSize 4, srcSize
        // 2 and srcStart 0 give the sources 0, 0, 1, 1. x - destStart is never negative here, so
        // the division truncates like floor.
        const std::int64_t index = srcStart + (2 * (x - destStart) + 1) * srcSize / (2 * destSize);
        sources.push_back((index >= 0 && index < srcLimit) ? int(index) : -1);
    }
    return sources;
}

void StretchCopy(Bitmap& dest, const QRect& destRect, const Bitmap& src, const QRect& srcRect, const PixelRule& rule)
{
    // The emptiness check also keeps destSize, the divisor in NearestSources, away from zero.
    if (destRect.isEmpty() || srcRect.isEmpty() || dest.isEmpty() || src.isEmpty())
        return;
    if (destRect.size() == srcRect.size()) {
        ShiftedCopy(dest, destRect, src, srcRect, rule);
        return;
    }
    const Span xs = Clip(destRect.x(), destRect.width(), dest.width());
    const Span ys = Clip(destRect.y(), destRect.height(), dest.height());
    const std::vector<int> columns = NearestSources(xs, destRect.x(), destRect.width(), srcRect.x(), srcRect.width(), src.width());
    const std::vector<int> rows = NearestSources(ys, destRect.y(), destRect.height(), srcRect.y(), srcRect.height(), src.height());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Rows whose source lies outside src leave their destination row untouched; columns of -1
        // do the same below.
        if (rows[r] < 0)
            continue;
        const std::uint8_t* in = src.scanLine(rows[r]);
        // Entry r of rows is destination row ys.first + r, and entry 0 of columns is destination
        // column xs.first.
        std::uint8_t* out = dest.scanLine(int(ys.first) + int(r)) + xs.first * kBpp;
        for (std::size_t c = 0; c < columns.size(); ++c, out += kBpp)
            if (columns[c] >= 0)
                rule.copy(out, in + std::size_t(columns[c]) * kBpp);
    }
}

} // namespace

void CopyRect(Bitmap& dest, const QRect& destRect, const Bitmap& src, const QRect& srcRect)
{
    StretchCopy(dest, destRect, src, srcRect, PixelRule{});
}

void BrushCopy(Bitmap& dest, const QRect& destRect, const Bitmap& src, const QRect& srcRect,
               TColor transparentColor, TColor brushColor)
{
    StretchCopy(dest, destRect, src, srcRect, PixelRule::Replacing(transparentColor, brushColor));
}
