// The pure HTML code of a large bar: the previews generate it anew on every
// refresh, reading each menu button's menu from its file each time.
#include "menus/menu_storage.h"
#include "project/button_list.h"
#include "web/bar_snapshot.h"
#include "web/html_code.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <map>

namespace {

TBtnMenu MenuOfEntries(const QString& name, int entries)
{
    TBtnMenu menu;
    menu.Name = name;
    menu.bAutosize = true;
    for (int i = 0; i < entries; ++i) {
        TBtnMenuItem item;
        item.Text = QStringLiteral("Entry %1").arg(i);
        item.Link = QStringLiteral("page%1.html").arg(i);
        menu.Items.push_back(item);
    }
    return menu;
}

// 100 linked buttons in "3 state toggle"; every tenth opens its own menu of
// 20 entries, stored in the program folder's "menu/". Argument 1 reads the
// menus from their files as the main window does; 0 takes them from memory,
// which shows the generators' own share.
void BM_HtmlCodeOfLargeBar(benchmark::State& state)
{
    const bool fromFiles = state.range(0) != 0;
    std::map<QString, TBtnMenu> inMemory;
    QTemporaryDir home;
    qputenv("ZANDREL_HOME", home.path().toUtf8());
    TButtonList list;
    for (int i = 0; i < 100; ++i) {
        TButtonConfig config;
        config.Text = config.Hint = QStringLiteral("Button %1").arg(i + 1);
        config.Width = 96;
        config.Height = 28;
        config.LinkEnabled = -1;
        config.LinkAddress = QStringLiteral("page%1.html").arg(i);
        if (i % 10 == 0) {
            const TBtnMenu menu = MenuOfEntries(QStringLiteral("menu%1").arg(i), 20);
            inMemory[menu.Name] = menu;
            if (!SaveMenuToIni(MenuFolder(), &menu))
                state.SkipWithError("cannot write the menu files");
            config.MenuEnabled = -1;
            config.MenuOnMouseOver = -1;
            config.MenuName = menu.Name;
        }
        list.append(std::make_unique<WebButtonModel>(TTemplateConfig{}, config));
    }

    const MenuLoader fromMemory = [&](const QString& name) -> std::optional<TBtnMenu> { return inMemory.at(name); };
    const MenuLoader loader = fromFiles ? MenuLoader(LoadMenuFromMenuFolder) : fromMemory;
    for (auto _ : state) {
        // The generator's own work, as the main window calls it.
        const BarSnapshot bar = TakeBarSnapshot(list, 3, 0, 2);
        benchmark::DoNotOptimize(
            MakeHtmlCode(bar, QStringLiteral("images"), QStringLiteral("nav"), {}, loader));
    }
    qunsetenv("ZANDREL_HOME");
}
BENCHMARK(BM_HtmlCodeOfLargeBar)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
