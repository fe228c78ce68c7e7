/*
 * Edits a menu record in place: entries are added, moved, dropped or restyled, popup settings are
 * copied, and each add or move gives back where the entry ended up. Copying a look or popup
 * settings assigns the whole source record and then puts back the fields that must stay, so every
 * other field comes from the source.
 */
#include "menus/menu_editing.h"

#include <utility>

namespace {

bool validIndex(const TBtnMenu& menu, int index)
{
    return index >= 0 && index < int(menu.Items.size());
}

TFont arial12(TColor color)
{
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 12;
    font.Color = color;
    return font;
}

} // namespace

QString MenuItemCaption(const TBtnMenuItem& item)
{
    return item.bAsDivision ? kSeparatorCaption : item.Text;
}

TBtnMenuItem NewMenuItem(int number)
{
    TBtnMenuItem item;
    item.Text = QStringLiteral("Menuitem") + QString::number(number);
    item.Vertical = QStringLiteral("Middle");
    item.Horizontal = QStringLiteral("Left");
    item.Padding = 5;

    item.FontNormal = arial12(clGray);
    item.BrSizeNormal = 1;
    item.BrColorNormal = clWhite;
    item.BrStyleNormal = QStringLiteral("solid");
    item.BgColorNormal = clWhite;

    item.FontHot = arial12(clBlack);
    item.BrSizeHot = 1;
    item.BrColorHot = clGray;
    item.BrStyleHot = QStringLiteral("solid");
    item.bBgColorHot = true;
    item.BgColorHot = clSilver;
    return item;
}

int AddMenuItem(TBtnMenu& menu, int number, int before)
{
    TBtnMenuItem item = NewMenuItem(number);
    // An index of -1 or past the end appends the entry with its default look and gives the last
    // index.
    if (!validIndex(menu, before)) {
        menu.Items.push_back(std::move(item));
        return int(menu.Items.size()) - 1;
    }
    // Copy brings the neighbour's link and target along; the fresh text "MenuitemN" and the fresh
    // separator flag stay.
    CopyMenuItemLook(item, menu.Items[size_t(before)], LinkCopy::Copy);
    menu.Items.insert(menu.Items.begin() + before, std::move(item));
    return before;
}

int MoveMenuItemUp(TBtnMenu& menu, int index)
{
    if (!validIndex(menu, index) || index == 0)
        return index;
    std::swap(menu.Items[size_t(index)], menu.Items[size_t(index - 1)]);
    return index - 1;
}

int MoveMenuItemDown(TBtnMenu& menu, int index)
{
    if (!validIndex(menu, index) || index + 1 >= int(menu.Items.size()))
        return index;
    std::swap(menu.Items[size_t(index)], menu.Items[size_t(index + 1)]);
    return index + 1;
}

int DropMenuItem(TBtnMenu& menu, int from, int target)
{
    if (!validIndex(menu, from) || !validIndex(menu, target) || from == target)
        return from;
    TBtnMenuItem moved = std::move(menu.Items[size_t(from)]);
    menu.Items.erase(menu.Items.begin() + from);
    // Taking the entry out shifts every later one up by one.
    const int to = target > from ? target - 1 : target;
    menu.Items.insert(menu.Items.begin() + to, std::move(moved));
    return to;
}

void CopyMenuItemLook(TBtnMenuItem& to, const TBtnMenuItem& from, LinkCopy link)
{
    // An entry given its own look is left untouched.
    if (&to == &from)
        return;
    const bool division = to.bAsDivision;
    QString text = std::move(to.Text);
    QString address = std::move(to.Link);
    QString target = std::move(to.Target);
    // The text, link and target were moved out first, so assigning the whole source does not lose
    // them.
    to = from;
    to.bAsDivision = division;
    to.Text = std::move(text);
    if (link == LinkCopy::Keep) {
        to.Link = std::move(address);
        to.Target = std::move(target);
    }
}

void ApplyMenuItemToOthers(TBtnMenu& menu, int source)
{
    if (!validIndex(menu, source))
        return;
    const TBtnMenuItem look = menu.Items[size_t(source)];
    // Every entry except source receives the look, so a menu with one entry does not change.
    for (int i = 0; i < int(menu.Items.size()); ++i)
        if (i != source)
            CopyMenuItemLook(menu.Items[size_t(i)], look, LinkCopy::Keep);
}

void CopyPopupSettings(TBtnMenu& to, const TBtnMenu& from)
{
    if (&to == &from)
        return;
    QString name = std::move(to.Name);
    std::vector<TBtnMenuItem> items = std::move(to.Items);
    // The name and entries are moved out before and put back after, so only popup-level fields
    // change.
    to = from;
    to.Name = std::move(name);
    to.Items = std::move(items);
}

void ApplyMenuTemplate(TBtnMenu& menu, const TBtnMenu& tpl)
{
    // The template may be the menu itself or share nothing with it; copy the
    // first entry before the popup settings replace anything.
    const bool withEntries = !tpl.Items.empty() && !menu.Items.empty();
    // Without entries on both sides, the default record is never used, because the same flag stops
    // the loop.
    const TBtnMenuItem look = withEntries ? tpl.Items.front() : TBtnMenuItem{};
    CopyPopupSettings(menu, tpl);
    if (withEntries)
        for (TBtnMenuItem& item : menu.Items)
            CopyMenuItemLook(item, look, LinkCopy::Keep);
}
