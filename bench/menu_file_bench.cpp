// Reading and writing a large popup menu file: the code generators load
// every button's menu from its file on each preview refresh.
#include "menus/menu_storage.h"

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

void BM_ReadMenuFile(benchmark::State& state)
{
    const QByteArray bytes = MenuToIniBytes(largeMenu(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(MenuFromIniBytes(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadMenuFile)->Arg(10)->Arg(200);

void BM_WriteMenuFile(benchmark::State& state)
{
    const TBtnMenu menu = largeMenu(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(MenuToIniBytes(menu));
}
BENCHMARK(BM_WriteMenuFile)->Arg(10)->Arg(200);

} // namespace
