// The main window's way into the popup menu manager, and what the buttons
// and the options window's menu list make of the menus afterwards.
#include "project/ui/form_main.h"

#include "menus/ui/form_mmanager.h"
#include "project/menu_fallback.h"
#include "project/ui/form_options.h"
#include "platform/ui/user_input_widgets.h"

#include <QComboBox>

void TFormMain::TbnMenuClick()
{
    if (!FormMManager || !FormOptions)
        return;
    FormMManager->SelectRow(0);
    // However it is closed, the menus may have changed.
    FormMManager->exec();

    const bool menuChosen = FormOptions->ChkMenu->isChecked();
    const QString previous = menuChosen ? FormOptions->ChosenMenuName() : QString();
    std::vector<TBtnMenu> menus = FormMManager->Menus();
    QStringList names;
    for (const TBtnMenu& menu : menus)
        names << menu.Name;
    const int selected = menuChosen ? IndexOfNameIgnoringCase(names, previous) : -1;
    FormOptions->SetMenuList(std::move(menus), selected);
    if (selected < 0)
        FormOptions->CmbMenu->setCurrentIndex(-1);

    // The options about to be applied would give the selected buttons an
    // empty menu name with the menu switched on, undoing their fall-back.
    if (menuChosen && selected < 0) {
        FormOptions->ChkMenu->setChecked(false);
        FormOptions->ChkAddress->setChecked(true);
    }
    // The fall-back and the options are one change of the bar: refused, it
    // leaves every button as it was.
    ChangeBarOrShowWhy(BarChange([&] {
                           std::vector<TButtonConfig*> configs;
                           for (WebButtonModel* button : ButtonList.buttons())
                               configs.push_back(&button->Config);
                           FallBackToLinkWithoutMenu(configs, names);
                           for (WebButtonModel* button : ButtonList.buttons()) {
                               if (button->Selected)
                                   FormOptions->ApplyOptionsTo(button->Config);
                           }
                       })
                           .refreshingPreview(AutoRefreshPreview())
                           .markingModified());
}
