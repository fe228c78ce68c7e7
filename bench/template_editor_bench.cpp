#include "templates/strip_cut.h"
#include "templates/template_draft.h"

#include <benchmark/benchmark.h>

namespace {

// A strip of three 90 x 25 button images, shaded top to bottom, each with a
// darker rim and magenta corners, the size of a typical template.
Bitmap ButtonStrip()
{
    Bitmap strip(90, 75);
    for (int y = 0; y < strip.height(); ++y) {
        const int row = y % 25;
        for (int x = 0; x < strip.width(); ++x) {
            const bool rim = x == 0 || row == 0 || x == 89 || row == 24;
            const int shade = rim ? 50 : 235 - 5 * row;
            strip.setPixel(x, y, RGBColor(std::uint8_t(shade / 3), std::uint8_t(shade / 2), std::uint8_t(shade)));
        }
    }
    for (int k = 0; k < 3; ++k) {
        for (const auto& [x, y] : {std::pair{0, 0}, {89, 0}, {0, 24}, {89, 24}})
            strip.setPixel(x, k * 25 + y, clFuchsia);
    }
    return strip;
}

TemplateDraft Draft()
{
    const StripChoice choice{3, {1, 2, 3}};
    return DraftFromStrip(*CutStrip(ButtonStrip(), choice), choice);
}

// What the editor redraws after every change: the three state boxes and the
// live preview.
void DrawPreviews(const TemplateDraft& draft, const TemplateLook& look, QSize preview)
{
    for (int k = 1; k <= 3; ++k)
        benchmark::DoNotOptimize(DrawDraftState(draft, look, k, QSize(100, 28)).constBits());
    benchmark::DoNotOptimize(DrawDraftState(draft, look, 1, preview).constBits());
}

// A colour setting changed: the three states are recoloured from their
// originals, the transparent colour follows, every preview is redrawn.
void BM_EditorColourChange(benchmark::State& state)
{
    TemplateDraft draft = Draft();
    TemplateLook look;
    const QSize preview(int(state.range(0)), int(state.range(1)));
    int brightness = 0;
    for (auto _ : state) {
        look.Colors.Brightness = brightness;
        look.Colors.Tint = RGBColor(200, 220, 255);
        look.TransparentColor = RecolorDraft(draft, look.Colors);
        DrawPreviews(draft, look, preview);
        brightness = (brightness + 7) % 100;
    }
}

// An edge changed: the previews are redrawn with the new edges.
void BM_EditorEdgeChange(benchmark::State& state)
{
    const TemplateDraft draft = Draft();
    TemplateLook look;
    look.TransparentColor = draft.BaseTransparentColor;
    const QSize preview(int(state.range(0)), int(state.range(1)));
    int edge = 0;
    for (auto _ : state) {
        look.HorEdge = {edge, edge, edge};
        DrawPreviews(draft, look, preview);
        edge = (edge + 1) % 20;
    }
}

} // namespace

// The preview's own size, and the largest the panel shows whole.
BENCHMARK(BM_EditorColourChange)->Args({90, 24})->Args({333, 233})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorEdgeChange)->Args({90, 24})->Args({333, 233})->Unit(benchmark::kMicrosecond);
