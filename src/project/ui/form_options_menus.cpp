// The popup menu list of the options window: one owned copy of every menu
// behind the items of CmbMenu.
#include "project/ui/form_options.h"

#include "menus/menu_listing.h"
#include "menus/menu_storage.h"
#include "templates/theme_library.h"

#include <QComboBox>

void TFormOptions::ReloadMenuList()
{
    const QString folder = MenuFolder();
    const QStringList names = MenuFileNames(folder);
    std::vector<TBtnMenu> menus;
    for (const QString& name : names) {
        TBtnMenu menu;
        // A file that cannot be read still gets its item, as an empty menu
        // under the file's name, so the user sees it and can repair it.
        if (!LoadMenuFromIni(folder, name, &menu))
            menu.Name = name;
        menus.push_back(std::move(menu));
    }
    setMenuItems(std::move(menus), names, 0);
}

void TFormOptions::SetMenuList(std::vector<TBtnMenu> menus, int selectedIndex)
{
    QStringList names;
    for (const TBtnMenu& menu : menus)
        names << menu.Name;
    setMenuItems(std::move(menus), names, selectedIndex);
}

void TFormOptions::setMenuItems(std::vector<TBtnMenu> menus, const QStringList& names, int selectedIndex)
{
    CmbMenu->clear();
    menus_.clear();
    for (std::size_t i = 0; i < menus.size(); ++i) {
        menus_.push_back(std::make_unique<TBtnMenu>(std::move(menus[i])));
        CmbMenu->addItem(names[qsizetype(i)]);
    }
    if (CmbMenu->count() > 0)
        CmbMenu->setCurrentIndex(selectedIndex >= 0 && selectedIndex < CmbMenu->count() ? selectedIndex : 0);
}

const TBtnMenu* TFormOptions::MenuOfItem(int index) const
{
    return index >= 0 && std::size_t(index) < menus_.size() ? menus_[std::size_t(index)].get() : nullptr;
}

int TFormOptions::MenuCount() const
{
    return int(menus_.size());
}
