// The pure HTML code of a large bar: the previews generate it anew on every
// refresh, reading each menu button's menu from its file each time.
#include "large_bar_fixture.h"
#include "web/html_code.h"

namespace {

// In "3 state toggle". Argument 1 reads the menus from their files as the
// main window does; 0 takes them from memory, which shows the generators'
// own share.
void BM_HtmlCodeOfLargeBar(benchmark::State& state)
{
    const LargeBarFixture fixture(state);
    const MenuLoader loader = fixture.loader(state.range(0) != 0);
    for (auto _ : state) {
        // The generator's own work, as the main window calls it.
        const BarSnapshot bar = TakeBarSnapshot(fixture.list, 3, 0, 2);
        benchmark::DoNotOptimize(
            MakeHtmlCode(bar, QStringLiteral("images"), QStringLiteral("nav"), {}, loader));
    }
}
BENCHMARK(BM_HtmlCodeOfLargeBar)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
