#pragma once

#include "menus/menu_model.h"
#include "rendering/bar_modes.h"
#include "rendering/button_config.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class TButtonList;

// The bar as the code generators see it: plain values copied out of the
// main window at the moment of the call, so that a generator never reads a
// widget and is tested without one.

struct BarButtonSnapshot {
    TButtonConfig Config;
    int Width = 0;  // the size of its state images: the common size while
    int Height = 0; // "Size fit to largest" is on, else its own
    bool Down = false; // shown pressed in "3 state toggle"
};

struct BarSnapshot {
    BarStateMode StateMode = BarStateMode::OneState;
    BarOrientation Orientation = BarOrientation::Horizontal;
    int Spacing = 0; // pixels after every button
    std::vector<BarButtonSnapshot> Buttons; // in bar order
};

// A snapshot of list with the main window's tool-bar settings. A state mode
// outside the list's four items counts as "1 state".
BarSnapshot TakeBarSnapshot(const TButtonList& list, int stateMode, int orientationIndex, int spacing);

// The button shown pressed when the page opens in "3 state toggle": the last
// latched one in bar order, else the first.
int PressedIndex(const BarSnapshot& bar);
// The number of buttons that open a popup menu.
int MenuButtonCount(const BarSnapshot& bar);
bool HasMenuButton(const BarSnapshot& bar);

// How a generator gets the menu a button names: nothing when it cannot be
// loaded (the usual case is a missing file).
using MenuLoader = std::function<std::optional<TBtnMenu>(const QString& name)>;

// The menus of the program folder's "menu/" folder, read anew at each call.
std::optional<TBtnMenu> LoadMenuFromMenuFolder(const QString& name);

// The names of the menus the bar's buttons open that loadMenu cannot give
// (their layers come out empty), each once ignoring case, in bar order.
QStringList MissingMenus(const BarSnapshot& bar, const MenuLoader& loadMenu);

// Why a menu cannot be had although its file is there (the file and the
// reason); empty when the menu is simply missing.
using MenuProblemFinder = std::function<QString(const QString& name)>;
// The same for the menus of the program folder's "menu/" folder.
QString MenuProblemInMenuFolder(const QString& name);

// What an export or a preview tells the user about them; empty when no
// menu is missing. A menu whose file problemOf explains is told with that
// reason: creating it again is not what it needs.
QString MissingMenusReport(const QStringList& names, const MenuProblemFinder& problemOf = {});
