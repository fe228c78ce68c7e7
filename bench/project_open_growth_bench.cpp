// Opening projects of 100, 1,000 and 10,000 buttons the way the canvas does:
// read the file, size and render every button, put it in the bar's list.
// Time and peak memory should grow in step with the buttons.
#include "many_buttons_project.h"
#include "open_as_canvas.h"
#include "project/button_list.h"
#include "support/peak_memory.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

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
