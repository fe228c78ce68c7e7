/*
 * Times recolouring a generated picture with every colour step set, and an encode followed by a
 * budgeted decode of it as BMP, at a button size and at 1024 x 768.
 */
#include "platform/bmp_codec.h"
#include "rendering/color_adjust.h"

#include <benchmark/benchmark.h>

namespace {

Bitmap busyPicture(int w, int h)
{
    Bitmap b(w, h);
    // Values past 255 wrap in the casts, so the channels repeat across wide pictures.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y, RGBColor(std::uint8_t(x * 7), std::uint8_t(y * 5), std::uint8_t(x ^ y)));
    return b;
}

// A state image of a typical button, recoloured with every step active.
void BM_AdjustBitmapColors(benchmark::State& state)
{
    const Bitmap src = busyPicture(int(state.range(0)), int(state.range(1)));
    ColorSettings s;
    s.Invert = -1;
    s.RedSource = 2;
    s.Tint = RGBColor(200, 180, 90);
    s.Brightness = 30;
    s.Contrast = -20;
    // dest is reused by every iteration.
    Bitmap dest;
    for (auto _ : state) {
        AdjustBitmapColors(dest, src, s);
        benchmark::DoNotOptimize(dest.bits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_AdjustBitmapColors)->Args({120, 30})->Args({1024, 768});

void BM_BmpRoundTrip(benchmark::State& state)
{
    const Bitmap src = busyPicture(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        // Built inside the loop, so its set-up is timed with each round trip; it caps each side at
        // kMaxBmpSide and the pixel count at that side squared.
        PictureBudget budget(kMaxBmpSide, qint64(kMaxBmpSide) * kMaxBmpSide);
        const Result<Bitmap> back = DecodeBmp(EncodeBmp(src), budget);
        benchmark::DoNotOptimize(back.ok());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_BmpRoundTrip)->Args({120, 30})->Args({1024, 768});

} // namespace
