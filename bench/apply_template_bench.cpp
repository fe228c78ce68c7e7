// Double-clicking a thumbnail with 100 buttons selected: the template goes
// to every button, then the bar is drawn again. The buttons share the
// template's pictures, so the bar holds its drawn states and the pictures
// once, not 100 copies of them.
#include "project/bar_relayout.h"
#include "project/button_list.h"
#include "rendering/template_file.h"
#include "rendering/web_button_model.h"
#include "support/peak_memory.h"
#include "templates/apply_template.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A template of glossy pictures some 300 x 80, as a detailed theme has.
TTemplateConfig LargeTemplate(int seed)
{
    TTemplateConfig t;
    t.ImageCount = 3;
    for (int n = 1; n <= 3; ++n) {
        t.stateImage(n) = n;
        t.horEdge(n) = 12;
        t.verEdge(n) = 12;
        Bitmap b(300, 80);
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                b.setPixel(x, y, RGBColor(std::uint8_t(seed + n * 40 + y), std::uint8_t(x), std::uint8_t(x ^ y)));
        t.stateBitmap(n) = b;
    }
    return t;
}

// The largest template a file may hold: two states of the longest side,
// every pixel different, recoloured by its own settings as library themes
// are.
TTemplateConfig LargestTemplate()
{
    TTemplateConfig t;
    t.ImageCount = 2;
    t.Brightness = 10;
    t.AdjustColorValue = RGBColor(230, 240, 255);
    for (int n = 1; n <= 2; ++n) {
        t.stateImage(n) = n;
        t.horEdge(n) = 12;
        t.verEdge(n) = 12;
        Bitmap b(kMaxStateImageSide, kMaxStateImageSide);
        for (int y = 0; y < b.height(); ++y) {
            std::uint8_t* p = b.scanLine(y);
            for (int x = 0; x < b.width(); ++x, p += 3) {
                p[0] = std::uint8_t(x + n * 40);
                p[1] = std::uint8_t(y);
                p[2] = std::uint8_t(x ^ y);
            }
        }
        t.stateBitmap(n) = b;
    }
    return t;
}

// widthStep 0: buttons of one size; else each button that much wider than
// the one before, as buttons sized to their texts are.
void ApplyToSelectedButtons(benchmark::State& state, const TTemplateConfig& first, const TTemplateConfig& second,
                            int widthStep = 0)
{
    const int count = int(state.range(0));
    qint64 peak = 0;
    for (auto _ : state) {
        // The peak is taken from an empty bar, so it shows what the bar
        // holds: its template pictures and its drawn states. The time is
        // that of the double click alone.
        peak = std::max(peak, PeakMemoryGrowth([&] {
            state.PauseTiming();
            TButtonList list;
            for (int i = 0; i < count; ++i) {
                TButtonConfig config;
                config.Text = QStringLiteral("Item %1").arg(i + 1);
                config.Width = 120 + i * widthStep;
                config.Height = 32;
                auto button = std::make_unique<WebButtonModel>(first, config);
                button->Selected = -1;
                list.append(std::move(button));
            }
            RelayoutBar(list.buttons(), false, BarOrientation::Horizontal, 0);
            state.ResumeTiming();

            std::vector<ButtonTemplateTarget> targets;
            for (WebButtonModel* b : list.buttons())
                targets.push_back({b->Selected != 0, &b->Template, &b->Config});
            ApplyTemplateToSelected(second, targets);
            RelayoutBar(list.buttons(), false, BarOrientation::Horizontal, 0);
            state.PauseTiming();
        }));
        state.ResumeTiming();
    }
    state.counters["peak_KB"] = double(peak) / 1024;
}

void BM_ApplyTemplateToSelectedButtons(benchmark::State& state)
{
    const TTemplateConfig first = LargeTemplate(0); // the library's records
    const TTemplateConfig second = LargeTemplate(1);
    ApplyToSelectedButtons(state, first, second);
    state.counters["template_KB"] = double(3 * 300 * 80 * 3) / 1024;
}
BENCHMARK(BM_ApplyTemplateToSelectedButtons)->Arg(100)->Unit(benchmark::kMillisecond);

// The same with a template at the size cap: what the window waits for.
void BM_ApplyLargestTemplateToSelectedButtons(benchmark::State& state)
{
    const TTemplateConfig first = LargeTemplate(0);
    const TTemplateConfig largest = LargestTemplate();
    ApplyToSelectedButtons(state, first, largest);
    state.counters["template_KB"] = double(2LL * kMaxStateImageSide * kMaxStateImageSide * 3) / 1024;
}
BENCHMARK(BM_ApplyLargestTemplateToSelectedButtons)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

// Buttons of a hundred widths: each is stretched on its own.
void BM_ApplyLargestTemplateToButtonsOfManyWidths(benchmark::State& state)
{
    const TTemplateConfig first = LargeTemplate(0);
    const TTemplateConfig largest = LargestTemplate();
    ApplyToSelectedButtons(state, first, largest, 1);
    state.counters["template_KB"] = double(2LL * kMaxStateImageSide * kMaxStateImageSide * 3) / 1024;
}
BENCHMARK(BM_ApplyLargestTemplateToButtonsOfManyWidths)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
