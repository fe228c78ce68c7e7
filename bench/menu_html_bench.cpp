// The menu layer text: the previews regenerate it on every change in the
// menu editor, the pure HTML export once per menu button.
#include "menus/menu_html.h"

#include <benchmark/benchmark.h>

namespace {

// Builds an autosized, white-backed menu with a 1-pixel solid border; every tenth entry (indices
// 9, 19, ...) is a division, and every third (0, 3, ...) has an icon whose file name holds a
// space.
TBtnMenu menuWithEntries(int entries)
{
    TBtnMenu menu;
    menu.bAutosize = true;
    menu.bBgColor = true;
    menu.BgColor = clWhite;
    menu.BrSize = 1;
    menu.BrStyle = "solid";
    for (int i = 0; i < entries; ++i) {
        TBtnMenuItem item;
        item.bAsDivision = i % 10 == 9;
        item.Text = QString("Entry number %1").arg(i);
        item.Vertical = "Middle";
        item.Horizontal = "Left";
        item.Padding = 4;
        // The address already holds the entity "&amp;", so the generated text has to carry an
        // escaped ampersand in a link.
        item.Link = QString("page%1.html?a=1&amp;b=2").arg(i);
        item.Target = "_self";
        item.Icon = i % 3 == 0 ? QString("icon %1.gif").arg(i) : QString();
        item.FontNormal.Name = "Arial";
        item.FontHot.Name = "Arial";
        item.FontHot.Bold = true;
        item.BrStyleNormal = item.BrStyleHot = "solid";
        item.bBgColorHot = true;
        item.BgColorHot = clSilver;
        menu.Items.push_back(item);
    }
    return menu;
}

void BM_GetMenuHtml(benchmark::State& state)
{
    const TBtnMenu menu = menuWithEntries(int(state.range(0)));
    // The same menu and arguments on every pass, so each iteration generates identical text.
    for (auto _ : state)
        benchmark::DoNotOptimize(GetMenuHtml("images", "nav_", &menu, 3, false, QString()));
}
// With 50 entries the menu has 5 divisions and 17 icons.
BENCHMARK(BM_GetMenuHtml)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace
