// Where the options window meets the popup menu manager.
#include "project/ui/form_options.h"

#include <QComboBox>

// The manager window has no menu list of its own yet. Until it has, the
// button keeps today's list: the copies this window holds, the shown one
// selected. When the manager lands, this is the one place to wire it:
// select the row named name in its list (ignoring case), show it modally,
// then hand back deep copies of its menus in row order with the index of
// its selected row.
TFormOptions::MenuManagerOutcome TFormOptions::runMenuManager(const QString& name)
{
    Q_UNUSED(name);
    MenuManagerOutcome outcome;
    for (int i = 0; i < MenuCount(); ++i)
        outcome.menus.push_back(*MenuOfItem(i));
    outcome.selected = CmbMenu->currentIndex();
    return outcome;
}
