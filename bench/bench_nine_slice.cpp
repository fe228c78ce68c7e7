#include "rendering/nine_slice.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr TColor kTransparent = clFuchsia;
constexpr TColor kBack = RGBColor(236, 233, 216);

// A 90 x 24 rounded-looking state image: a shaded face, a darker rim and
// transparent corner pixels, tinted per state.
Bitmap StateImage(int tint)
{
    Bitmap b(90, 24);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const bool rim = x == 0 || y == 0 || x == b.width() - 1 || y == b.height() - 1;
            const int shade = rim ? 60 : 230 - 4 * y;
            b.setPixel(x, y, RGBColor(std::uint8_t(shade), std::uint8_t(shade - tint), std::uint8_t(shade / 2 + tint)));
        }
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {89, 0}, {88, 0}, {89, 1}, {0, 23}, {89, 23}})
        b.setPixel(x, y, kTransparent);
    return b;
}

// What a canvas button does at each re-render: fill three 120 x 30 state
// bitmaps with the back colour and draw each state's template into it.
void BM_NineSliceThreeStates120x30(benchmark::State& state)
{
    const std::array<Bitmap, 3> templates = {StateImage(0), StateImage(20), StateImage(40)};
    std::array<Bitmap, 3> rendered;
    const QRect destRect(0, 0, 120, 30);
    const QRect srcRect(0, 0, 90, 24);
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            rendered[i].setSize(120, 30);
            rendered[i].fill(kBack);
            StretchTemplateToBitmap(rendered[i], destRect, templates[i], srcRect, 4, 4, kTransparent, kBack);
            benchmark::DoNotOptimize(rendered[i].bits());
        }
    }
}

} // namespace

BENCHMARK(BM_NineSliceThreeStates120x30)->Unit(benchmark::kMicrosecond);
