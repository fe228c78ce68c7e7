#pragma once

#include <QImage>

// Whether two ARGB pictures show the same: equal sizes, equal alpha
// everywhere and equal colour where a pixel's alpha is at least
// keptColourAlpha (below it our writers keep no colour: GIF none for a
// transparent pixel, ICO none below half opacity, which its mask hides).
inline bool SamePixels(const QImage& a, const QImage& b, int keptColourAlpha)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAlpha(p) != qAlpha(q) || (qAlpha(p) >= keptColourAlpha && p != q))
                return false;
        }
    return true;
}
