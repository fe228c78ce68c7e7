#include "rendering/resample.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

Bitmap NoiseImage(int w, int h)
{
    std::mt19937 rng(42);
    Bitmap b(w, h);
    for (std::size_t i = 0; i < std::size_t(w) * std::size_t(h) * Bitmap::kBytesPerPixel; ++i)
        b.bits()[i] = std::uint8_t(rng());
    return b;
}

// The resampler as the nine-slice stretch calls it: Hermite, width 1. The
// destination is allocated once, as the renderer's scratch bitmap is.
void BM_StretchHermite(benchmark::State& state, int sw, int sh, int dw, int dh)
{
    const Bitmap src = NoiseImage(sw, sh);
    Bitmap dst(dw, dh);
    const ResampleFilter& hermite = ResampleFilters[kHermiteFilterIndex];
    for (auto _ : state) {
        const Status status = Stretch(src, dst, hermite.Filter, hermite.Width);
        benchmark::DoNotOptimize(dst.bits());
        if (!status.ok())
            state.SkipWithError("stretch failed");
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(dw) * dh);
}

} // namespace

// The common button: a 90 x 24 state image to 300 x 60.
BENCHMARK_CAPTURE(BM_StretchHermite, 90x24_to_300x60, 90, 24, 300, 60)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StretchHermite, 2048x2048_to_1024x1024, 2048, 2048, 1024, 1024)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StretchHermite, 2048x2048_to_4096x4096, 2048, 2048, 4096, 4096)->Unit(benchmark::kMillisecond);
