/*
 * Builds the plain-value bar snapshot that generators read and answers the questions they ask of
 * it. The menu helpers work in two steps: MissingMenus asks a loader for each menu named by an
 * enabled button. MissingMenusReport then asks a problem finder, so that names whose files exist
 * but cannot be read are reported apart from menus that are simply missing. The folder variants
 * bind both to MenuFolder().
 */
#include "project/bar_snapshot.h"

#include "menus/menu_storage.h"
#include "project/button_list.h"

#include <algorithm>

BarSnapshot TakeBarSnapshot(const TButtonList& list, int stateMode, int orientationIndex, int spacing)
{
    BarSnapshot bar;
    bar.StateMode = StateModeOfIndex(stateMode);
    bar.Orientation = OrientationOfIndex(orientationIndex);
    bar.Spacing = spacing;
    // Takes the rendered size, which is the common size under fit-to-largest, and turns the Down
    // latch into a bool.
    for (const WebButtonModel* b : list.buttons())
        bar.Buttons.push_back({b->Config, b->Config.renderWidth(), b->Config.renderHeight(), b->Down != 0});
    return bar;
}

int PressedIndex(const BarSnapshot& bar)
{
    // Scanning backwards makes the last latched button win. An empty bar also yields 0, so callers
    // must check for buttons before indexing.
    for (int i = int(bar.Buttons.size()) - 1; i >= 0; --i) {
        if (bar.Buttons[std::size_t(i)].Down)
            return i;
    }
    return 0;
}

int MenuButtonCount(const BarSnapshot& bar)
{
    return int(std::count_if(bar.Buttons.begin(), bar.Buttons.end(),
                             [](const BarButtonSnapshot& b) { return b.Config.MenuEnabled != 0; }));
}

bool HasMenuButton(const BarSnapshot& bar)
{
    return MenuButtonCount(bar) > 0;
}

std::optional<TBtnMenu> LoadMenuFromMenuFolder(const QString& name)
{
    TBtnMenu menu;
    if (!LoadMenuFromIni(MenuFolder(), name, &menu))
        return std::nullopt;
    return menu;
}

QStringList MissingMenus(const BarSnapshot& bar, const MenuLoader& loadMenu)
{
    QStringList missing;
    for (const BarButtonSnapshot& button : bar.Buttons) {
        const QString& name = button.Config.MenuName;
        // The name is checked before loading, so each menu is loaded at most once; the first
        // spelling seen is the one kept.
        if (!button.Config.MenuEnabled || missing.contains(name, Qt::CaseInsensitive))
            continue;
        // With no loader, every enabled menu counts as missing.
        if (!loadMenu || !loadMenu(name))
            missing << name;
    }
    return missing;
}

QString MenuProblemInMenuFolder(const QString& name)
{
    return MenuFileProblem(MenuFolder(), name);
}

QString MissingMenusReport(const QStringList& names, const MenuProblemFinder& problemOf)
{
    QStringList missing;
    QStringList unreadable;
    for (const QString& name : names) {
        // With no finder, every name is listed as missing rather than unreadable.
        const QString problem = problemOf ? problemOf(name) : QString();
        if (!problem.isEmpty())
            unreadable << problem;
        else
            missing << (name.isEmpty() ? QStringLiteral("(no name)") : QLatin1Char('"') + name + QLatin1Char('"'));
    }
    QStringList parts;
    if (!unreadable.isEmpty())
        parts << QStringLiteral("These popup menus cannot be read: their buttons open an empty menu.\n\n%1\n\n"
                                "Choose another menu for these buttons, or put a readable menu file in the place "
                                "of each one named above.")
                     .arg(unreadable.join(QLatin1Char('\n')));
    if (!missing.isEmpty())
        parts << QStringLiteral("These popup menus are missing: their buttons open an empty menu.\n\n%1\n\n"
                                "Choose another menu for these buttons, or create the menus again in the menu manager.")
                     .arg(missing.join(QLatin1Char('\n')));
    // The unreadable list comes first, separated from the missing list by a blank line; the result
    // is empty when both lists are.
    return parts.join(QStringLiteral("\n\n"));
}
