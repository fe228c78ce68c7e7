// Reading and writing a large popup menu file: the code generators load
// every button's menu from its file on each preview refresh.
#include "menus/menu_storage.h"
#include "support/peak_memory.h"

#include <benchmark/benchmark.h>

namespace {

TBtnMenu largeMenu(int entries)
{
    TBtnMenu menu;
    menu.Name = "large";
    for (int i = 0; i < entries; ++i) {
        TBtnMenuItem item;
        item.Text = QString("Entry %1\r\nsecond line").arg(i);
        item.Link = QString("page%1.html").arg(i);
        item.FontHot.Bold = true;
        menu.Items.push_back(item);
    }
    return menu;
}

// Time per read, and the peak memory one read takes beyond the file's bytes
// (peak_KB) beside the file's size (file_KB).
void BM_ReadMenuFile(benchmark::State& state)
{
    const QByteArray bytes = MenuToIniBytes(largeMenu(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(MenuFromIniBytes(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
    const qint64 peak = PeakMemoryGrowth([&] { benchmark::DoNotOptimize(MenuFromIniBytes(bytes)); });
    state.counters["file_KB"] = double(bytes.size()) / 1024;
    state.counters["peak_KB"] = double(peak) / 1024;
}
BENCHMARK(BM_ReadMenuFile)->Arg(10)->Arg(200)->Arg(1000);

void BM_WriteMenuFile(benchmark::State& state)
{
    const TBtnMenu menu = largeMenu(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(MenuToIniBytes(menu));
}
BENCHMARK(BM_WriteMenuFile)->Arg(10)->Arg(200);

} // namespace
