#include "rendering/bitmap_copy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr int kBpp = Bitmap::kBytesPerPixel;

// The span of destination pixels [first, last) along one axis that lies
// both in the rectangle and in the bitmap, with the source index of each
// (-1 where that source pixel lies outside 0 .. srcLimit - 1).
struct AxisMap {
    int first = 0;
    int last = 0;
    std::vector<int> source;
};

AxisMap MapAxis(int destStart, int destSize, int destLimit, int srcStart, int srcSize, int srcLimit)
{
    AxisMap map;
    map.first = int(std::max<std::int64_t>(destStart, 0));
    map.last = int(std::min<std::int64_t>(std::int64_t(destStart) + destSize, destLimit));
    for (int x = map.first; x < map.last; ++x) {
        const std::int64_t offset = x - std::int64_t(destStart);
        const std::int64_t index = srcStart + (2 * offset + 1) * srcSize / (2 * std::int64_t(destSize));
        map.source.push_back((index >= 0 && index < srcLimit) ? int(index) : -1);
    }
    return map;
}

void StretchCopy(Bitmap& dest, const QRect& destRect, const Bitmap& src, const QRect& srcRect,
                 std::optional<std::pair<TColor, TColor>> transparentToBrush)
{
    if (destRect.isEmpty() || srcRect.isEmpty() || dest.isEmpty() || src.isEmpty())
        return;
    const AxisMap columns = MapAxis(destRect.x(), destRect.width(), dest.width(), srcRect.x(), srcRect.width(), src.width());
    const AxisMap rows = MapAxis(destRect.y(), destRect.height(), dest.height(), srcRect.y(), srcRect.height(), src.height());

    std::uint8_t transparent[kBpp] = {};
    std::uint8_t brush[kBpp] = {};
    if (transparentToBrush) {
        const TColor t = ColorToRGB(transparentToBrush->first);
        const TColor b = ColorToRGB(transparentToBrush->second);
        const std::uint8_t tb[kBpp] = {BlueOf(t), GreenOf(t), RedOf(t)};
        const std::uint8_t bb[kBpp] = {BlueOf(b), GreenOf(b), RedOf(b)};
        std::memcpy(transparent, tb, kBpp);
        std::memcpy(brush, bb, kBpp);
    }

    for (int y = rows.first; y < rows.last; ++y) {
        const int sy = rows.source[std::size_t(y - rows.first)];
        if (sy < 0)
            continue;
        const std::uint8_t* in = src.scanLine(sy);
        std::uint8_t* out = dest.scanLine(y);
        for (int x = columns.first; x < columns.last; ++x) {
            const int sx = columns.source[std::size_t(x - columns.first)];
            if (sx < 0)
                continue;
            const std::uint8_t* p = in + std::size_t(sx) * kBpp;
            if (transparentToBrush && std::memcmp(p, transparent, kBpp) == 0)
                p = brush;
            std::memcpy(out + std::size_t(x) * kBpp, p, kBpp);
        }
    }
}

} // namespace

void CopyRect(Bitmap& dest, const QRect& destRect, const Bitmap& src, const QRect& srcRect)
{
    StretchCopy(dest, destRect, src, srcRect, std::nullopt);
}

void BrushCopy(Bitmap& dest, const QRect& destRect, const Bitmap& src, const QRect& srcRect,
               TColor transparentColor, TColor brushColor)
{
    StretchCopy(dest, destRect, src, srcRect, std::pair{transparentColor, brushColor});
}
