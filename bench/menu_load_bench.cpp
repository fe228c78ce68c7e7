// Loading a menu by its name, as the code generators do for every menu
// button on each preview refresh: find the file, read it, parse it.
#include "menus/menu_file_cache.h"
#include "menus/menu_storage.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

TBtnMenu menuOfEntries(int entries)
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

// The file unchanged since the last load: the preview refresh case.
void BM_LoadMenuFromIni(benchmark::State& state)
{
    QTemporaryDir dir;
    const TBtnMenu menu = menuOfEntries(int(state.range(0)));
    if (!SaveMenuToIni(dir.path(), &menu)) {
        state.SkipWithError("cannot write the menu file");
        return;
    }
    TBtnMenu loaded;
    for (auto _ : state) {
        if (!LoadMenuFromIni(dir.path(), menu.Name, &loaded))
            state.SkipWithError("cannot read the menu file");
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_LoadMenuFromIni)->Arg(200)->Unit(benchmark::kMicrosecond);

// The file changed before every load (rewritten outside the timing), so
// every load reads and parses it.
void BM_LoadChangedMenuFromIni(benchmark::State& state)
{
    QTemporaryDir dir;
    const TBtnMenu menu = menuOfEntries(int(state.range(0)));
    TBtnMenu loaded;
    for (auto _ : state) {
        state.PauseTiming();
        ClearMenuFileCache();
        const bool saved = SaveMenuToIni(dir.path(), &menu);
        state.ResumeTiming();
        if (!saved || !LoadMenuFromIni(dir.path(), menu.Name, &loaded))
            state.SkipWithError("cannot write or read the menu file");
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_LoadChangedMenuFromIni)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
