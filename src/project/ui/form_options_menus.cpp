// The popup menu list of the options window: one owned copy of every menu
// behind the items of CmbMenu.
#include "project/ui/form_options.h"

#include "menus/menu_listing.h"
#include "menus/menu_storage.h"
#include "platform/ui/option_control_values.h"
#include "templates/theme_library.h"

#include <QComboBox>

namespace {

// The data of the item that stands for a menu the list lacks: its name.
constexpr int kMissingNameRole = Qt::UserRole + 1;

} // namespace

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

void TFormOptions::ShowMenuName(const QString& name, bool menuOn)
{
    for (int i = CmbMenu->count() - 1; i >= int(menus_.size()); --i)
        CmbMenu->removeItem(i);
    for (int i = 0; i < CmbMenu->count(); ++i) {
        if (CmbMenu->itemText(i).compare(name, Qt::CaseInsensitive) == 0) {
            CmbMenu->setCurrentIndex(i);
            return;
        }
    }
    if (name.isEmpty() || !menuOn) {
        CmbMenu->setCurrentIndex(CmbMenu->count() > 0 ? 0 : -1);
        return;
    }
    CmbMenu->addItem(QStringLiteral("%1 (missing)").arg(name));
    const int missing = CmbMenu->count() - 1;
    CmbMenu->setItemData(missing, name, kMissingNameRole);
    CmbMenu->setItemData(missing, QStringLiteral("The menu file of \"%1\" is no longer in the menu folder.").arg(name),
                         Qt::ToolTipRole);
    CmbMenu->setCurrentIndex(missing);
}

QString TFormOptions::ChosenMenuName() const
{
    const QVariant missing = CmbMenu->currentData(kMissingNameRole);
    return missing.isValid() ? missing.toString() : TrimmedText(CmbMenu->currentText());
}
