// What every command pays before it changes the bar: the list keeps each
// button as it was (settings, template and pictures, shared not copied) so
// that a change the memory cannot finish is put back. A click that selects
// a button in the largest bar pays it too.
#include "project/button_fixtures.h"

#include <benchmark/benchmark.h>

namespace {

void BM_KeepBarForAChange(benchmark::State& state)
{
    TButtonList list;
    for (int i = 0; i < state.range(0); ++i)
        list.append(fixtures::MakeButton(QStringLiteral("Item %1").arg(i)));
    for (auto _ : state) {
        list.beginChange();
        list.keepChange();
    }
    state.SetLabel("buttons kept and let go per change");
}
BENCHMARK(BM_KeepBarForAChange)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
