// One edit in the popup menu editor as the user waits for it: the field
// written into the entry, the preview page generated and written whole
// (the browser's own loading of the page is not ours to time).
#include "menus/menu_editing.h"
#include "menus/menu_preview_page.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

TBtnMenu menuOf(int entries)
{
    TBtnMenu menu;
    menu.Name = "bench";
    menu.bBgColor = true;
    menu.BgColor = clWhite;
    menu.BrSize = 1;
    menu.BrStyle = "solid";
    for (int i = 0; i < entries; ++i) {
        TBtnMenuItem item = NewMenuItem(i);
        item.Text = QString("Entry %1 with some words").arg(i);
        item.Link = QString("page%1.html").arg(i);
        item.Target = "_self";
        item.bAsDivision = i % 10 == 9;
        menu.Items.push_back(item);
    }
    return menu;
}

void BM_MenuEntryEditToPreviewPage(benchmark::State& state)
{
    QTemporaryDir home;
    qputenv("ZANDREL_HOME", home.path().toUtf8());
    TBtnMenu menu = menuOf(int(state.range(0)));
    bool bold = false;
    for (auto _ : state) {
        bold = !bold;
        EditMenuItems(menu, {int(state.range(0)) / 2}, [bold](TBtnMenuItem& item) { item.FontNormal.Bold = bold; });
        if (!WriteMenuPreviewPage(menu).ok())
            state.SkipWithError("the preview page could not be written");
    }
    qunsetenv("ZANDREL_HOME");
}
BENCHMARK(BM_MenuEntryEditToPreviewPage)->Arg(50)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MenuPreviewPageText(benchmark::State& state)
{
    const TBtnMenu menu = menuOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(MenuPreviewPage(menu));
}
BENCHMARK(BM_MenuPreviewPageText)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
