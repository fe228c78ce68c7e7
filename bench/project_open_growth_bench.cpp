// Opening projects of 100, 1,000 and 10,000 buttons the way the canvas does:
// read the file, size and render every button, put it in the bar's list.
// Time and peak memory should grow in step with the buttons.
#include "open_as_canvas.h"
#include "project/button_list.h"
#include "support/peak_memory.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Small states, as a long generated bar has them: 24 x 10 with a 4-pixel
// border, one template block of a few kilobytes per button.
TProject ManyButtons(int count)
{
    TTemplateConfig tpl;
    tpl.ImageCount = 3;
    for (int k = 1; k <= 3; ++k) {
        tpl.stateImage(k) = k;
        tpl.horEdge(k) = 4;
        tpl.verEdge(k) = 4;
        tpl.stateBitmap(k) = Bitmap(24, 10, RGBColor(std::uint8_t(40 * k), 90, 160));
    }
    TProject project;
    project.Buttons.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        TProjectButton b;
        b.Template = tpl;
        b.Config.Text = QStringLiteral("Item %1").arg(i + 1);
        b.Config.NormalFont.Name = QStringLiteral("Arial");
        b.Config.NormalFont.Size = 9;
        b.Config.HotFont = b.Config.NormalFont;
        b.Config.AutoSize = i % 2 == 0 ? -1 : 0;
        b.Config.Width = 80;
        b.Config.Height = 22;
        b.Config.LinkEnabled = -1;
        b.Config.LinkAddress = QStringLiteral("page%1.html").arg(i);
        project.Buttons.push_back(std::move(b));
    }
    return project;
}

void BM_OpenProjectButtons(benchmark::State& state)
{
    TProject source = ManyButtons(int(state.range(0)));
    const QByteArray bytes = WriteProject(source);
    source = {};
    qint64 peak = 0;
    for (auto _ : state) {
        TButtonList list;
        peak = std::max(peak, PeakMemoryGrowth([&] {
            OpenAsCanvasDoes(bytes, state, [&](std::unique_ptr<WebButtonModel> b) { list.append(std::move(b)); });
        }));
        benchmark::DoNotOptimize(list.tail());
    }
    state.counters["file_KB"] = double(bytes.size()) / 1024;
    state.counters["peak_KB"] = double(peak) / 1024;
}
BENCHMARK(BM_OpenProjectButtons)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
