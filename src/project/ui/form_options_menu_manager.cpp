// Where the options window meets the popup menu manager.
#include "project/ui/form_options.h"

#include "menus/ui/form_mmanager.h"

#include <QComboBox>

// Opens the manager on the menu named name (ignoring case; without one its
// selection stays) and hands back copies of its menus in row order with the
// index of the row selected when it closed. Without a manager the list
// stays as it is.
TFormOptions::MenuManagerOutcome TFormOptions::runMenuManager(const QString& name)
{
    MenuManagerOutcome outcome;
    if (!FormMManager) {
        for (int i = 0; i < MenuCount(); ++i)
            outcome.menus.push_back(*MenuOfItem(i));
        outcome.selected = CmbMenu->currentIndex();
        return outcome;
    }
    if (const int row = FormMManager->RowOfMenu(name); row >= 0)
        FormMManager->SelectRow(row);
    FormMManager->exec();
    outcome.menus = FormMManager->Menus();
    outcome.selected = FormMManager->SelectedRow();
    return outcome;
}
