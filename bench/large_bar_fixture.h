#pragma once

// The large bar the code generator benchmarks share: 100 linked buttons;
// every tenth opens its own menu of 20 entries, stored in the program
// folder's "menu/" (ZANDREL_HOME points at a temporary folder meanwhile).

#include "bench_menus.h"
#include "menus/menu_storage.h"
#include "project/button_list.h"
#include "project/bar_snapshot.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <map>

class LargeBarFixture {
public:
    explicit LargeBarFixture(benchmark::State& state)
    {
        qputenv("ZANDREL_HOME", home_.path().toUtf8());
        for (int i = 0; i < 100; ++i) {
            TButtonConfig config;
            config.Text = config.Hint = QStringLiteral("Button %1").arg(i + 1);
            config.Width = 96;
            config.Height = 28;
            config.LinkEnabled = -1;
            config.LinkAddress = QStringLiteral("page%1.html").arg(i);
            if (i % 10 == 0) {
                const TBtnMenu menu = LargeBenchMenu(QStringLiteral("menu%1").arg(i), 20);
                inMemory_[menu.Name] = menu;
                if (!SaveMenuToIni(MenuFolder(), &menu))
                    state.SkipWithError("cannot write the menu files");
                config.MenuEnabled = -1;
                config.MenuOnMouseOver = -1;
                config.MenuName = menu.Name;
            }
            list.append(std::make_unique<WebButtonModel>(TTemplateConfig{}, config));
        }
    }
    ~LargeBarFixture() { qunsetenv("ZANDREL_HOME"); }

    // fromFiles: the menus read from their files, as the main window does;
    // else from memory, which shows the generator's own share.
    MenuLoader loader(bool fromFiles) const
    {
        if (fromFiles)
            return LoadMenuFromMenuFolder;
        return [this](const QString& name) -> std::optional<TBtnMenu> { return inMemory_.at(name); };
    }

    TButtonList list;

private:
    QTemporaryDir home_;
    std::map<QString, TBtnMenu> inMemory_;
};
