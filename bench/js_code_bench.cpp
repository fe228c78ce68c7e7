// The include file of a large bar: the previews and the export wizard
// generate it anew each time, reading each menu button's menu from its file.
#include "large_bar_fixture.h"
#include "web/js_code.h"

namespace {

// In "3 state toggle", written into a div. Argument 1 reads the menus from
// their files; 0 takes them from memory.
void BM_JsCodeOfLargeBar(benchmark::State& state)
{
    const LargeBarFixture fixture(state);
    const MenuLoader loader = fixture.loader(state.range(0) != 0);
    for (auto _ : state) {
        const BarSnapshot bar = TakeBarSnapshot(fixture.list, 3, 0, 2);
        benchmark::DoNotOptimize(MakeJsCode(bar, QStringLiteral("nav"), true, {}, loader));
    }
}
BENCHMARK(BM_JsCodeOfLargeBar)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
