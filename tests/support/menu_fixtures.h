#pragma once

#include "menus/menu_manager_list.h"
#include "menus/menu_model.h"

// Menus as the program makes them: the menu manager's new blank menu and
// the menu editor's new entry.
namespace fixtures {

inline TBtnMenu BlankMenu()
{
    return NewBlankMenu();
}

inline TBtnMenuItem DefaultEntry(const QString& text)
{
    TBtnMenuItem e;
    e.Text = text;
    e.Vertical = "Middle";
    e.Horizontal = "Left";
    e.Padding = 5;
    e.FontNormal = {.Name = "Arial", .Size = 12, .Bold = false, .Italic = false, .Underline = false, .Color = clGray};
    e.BrSizeNormal = 1;
    e.BrColorNormal = clWhite;
    e.BrStyleNormal = "solid";
    e.BgColorNormal = clWhite;
    e.FontHot = {.Name = "Arial", .Size = 12, .Bold = false, .Italic = false, .Underline = false, .Color = clBlack};
    e.BrSizeHot = 1;
    e.BrColorHot = clGray;
    e.BrStyleHot = "solid";
    e.bBgColorHot = true;
    e.BgColorHot = clSilver;
    return e;
}

inline TBtnMenuItem Separator()
{
    TBtnMenuItem s = DefaultEntry(QString());
    s.bAsDivision = true;
    return s;
}

} // namespace fixtures
