#include "rendering/selection_frame.h"

namespace {

void Invert(Bitmap& picture, int x, int y)
{
    std::uint8_t* p = picture.scanLine(y) + x * Bitmap::kBytesPerPixel;
    p[0] = std::uint8_t(~p[0]);
    p[1] = std::uint8_t(~p[1]);
    p[2] = std::uint8_t(~p[2]);
}

} // namespace

void DrawSelectionFrame(Bitmap& picture)
{
    const int w = picture.width(), h = picture.height();
    if (picture.isEmpty())
        return;
    int step = 0;
    auto visit = [&](int x, int y) {
        if (step++ % 2 == 0)
            Invert(picture, x, y);
    };
    // A picture one pixel wide or high has a path that folds back on
    // itself; its pixels are taken once.
    if (w == 1 || h == 1) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                visit(x, y);
        return;
    }
    for (int x = 0; x < w - 1; ++x)
        visit(x, 0);
    for (int y = 0; y < h - 1; ++y)
        visit(w - 1, y);
    for (int x = w - 1; x > 0; --x)
        visit(x, h - 1);
    for (int y = h - 1; y > 0; --y)
        visit(0, y);
}
