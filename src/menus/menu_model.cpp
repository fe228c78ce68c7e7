/*
 * Null-checked pointer wrappers around plain assignment and clearing of entries.
 */
#include "menus/menu_model.h"

void CopyMenu(TBtnMenu* Dest, const TBtnMenu* Src)
{
    if (Dest && Src && Dest != Src)
        *Dest = *Src;
}

void FreeMenuItems(TBtnMenu* Menu)
{
    if (Menu)
        Menu->Items.clear();
}
