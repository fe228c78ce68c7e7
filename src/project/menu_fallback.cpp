/*
 * Turns each button whose menu name matches no current menu, ignoring case, from its menu to its
 * link, and counts the buttons changed.
 */
#include "project/menu_fallback.h"

int IndexOfNameIgnoringCase(const QStringList& names, const QString& wanted)
{
    if (wanted.isEmpty())
        return -1;
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int FallBackToLinkWithoutMenu(const std::vector<TButtonConfig*>& configs, const QStringList& menuNames)
{
    int changed = 0;
    for (TButtonConfig* config : configs) {
        // An empty MenuName never matches, so a button with its menu on but no menu name also
        // falls back.
        if (!config->MenuEnabled || IndexOfNameIgnoringCase(menuNames, config->MenuName) >= 0)
            continue;
        config->LinkEnabled = -1; // "on" as every other writer of the flag stores it
        config->MenuEnabled = 0;
        ++changed;
    }
    return changed;
}
