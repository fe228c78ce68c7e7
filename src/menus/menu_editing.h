#pragma once

#include "menus/menu_model.h"

#include <QString>

#include <vector>

// The structural edits and bulk copies of the popup menu editor, on the menu
// record itself. Entries are addressed by their index in Menu.Items; every
// operation keeps the indexes of the other entries meaningful by giving back
// where the moved or added entry ended up.

// The tree caption of an entry: twelve hyphens for a separator line.
inline const QString kSeparatorCaption = QStringLiteral("------------");
QString MenuItemCaption(const TBtnMenuItem& item);

// A fresh entry: "Menuitem" + number, Arial 12 grey on white, a silver
// mouse-over background.
TBtnMenuItem NewMenuItem(int number);

// Adds a fresh entry numbered number. With before a valid index the entry is
// inserted there (before that entry) and takes over its look, link and icon;
// otherwise it is appended with the defaults. Gives the new entry's index.
int AddMenuItem(TBtnMenu& menu, int number, int before);

// Gives the entry's index afterwards (unchanged when it could not move).
int MoveMenuItemUp(TBtnMenu& menu, int index);
int MoveMenuItemDown(TBtnMenu& menu, int index);
// Moves the entry at from to just before the entry at target: entries stay
// one flat list, a drop never puts one entry under another. A drop onto
// itself or with an index out of range moves nothing.
int DropMenuItem(TBtnMenu& menu, int from, int target);

// Everything of an entry but its text and separator flag: alignment,
// padding, icon and its place, both fonts, borders and backgrounds, and,
// when withLink, its link and target.
enum class LinkCopy { Keep, Copy };
void CopyMenuItemLook(TBtnMenuItem& to, const TBtnMenuItem& from, LinkCopy link);

// Gives every other entry the look of the entry at source; texts,
// separator flags, links and targets stay.
void ApplyMenuItemToOthers(TBtnMenu& menu, int source);

// The popup-level settings of from (not its name, not its entries).
void CopyPopupSettings(TBtnMenu& to, const TBtnMenu& from);

// Gives menu the template's popup settings and, when both have entries,
// every entry the look of the template's first entry. The user's texts,
// separator flags, links and targets stay: a template is a look, not a
// set of addresses.
void ApplyMenuTemplate(TBtnMenu& menu, const TBtnMenu& tpl);

// Runs edit on each listed entry; indexes out of range are skipped.
template <class Edit>
void EditMenuItems(TBtnMenu& menu, const std::vector<int>& indexes, Edit edit)
{
    for (int i : indexes)
        if (i >= 0 && i < int(menu.Items.size()))
            edit(menu.Items[size_t(i)]);
}
