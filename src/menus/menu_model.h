#pragma once

#include "platform/color.h"

#include <QString>

#include <cstdint>
#include <vector>

// One popup menu: the drop-down list of links a web button opens on the
// page. The field names are the keys of the menu file (menu_storage.h).
// Default values are the zero-filled record (flags false, numbers 0, strings
// empty); the file reader supplies its own defaults for missing keys.

// Font of one state of a menu entry: name, size in points, style, colour.
struct TMenuFont {
    QString Name = QStringLiteral("Verdana");
    std::int32_t Size = 8;
    bool Italic = false;
    bool Bold = false;
    bool Underline = false;
    TColor Color = clBlack;

    bool operator==(const TMenuFont&) const = default;
};

// One entry of a popup menu; a separator line when bAsDivision is set.
struct TBtnMenuItem {
    bool bAsDivision = false;
    QString Text; // may hold markup and line breaks; emitted into pages as it stands
    QString Vertical; // "Top", "Middle", "Bottom"
    QString Horizontal; // "Left", "Center", "Right"
    std::int32_t Padding = 0;
    QString Link;
    QString Target; // "" = none
    QString Icon; // bare file name in "preview/"; "" = none
    std::int32_t IconAlign = 0; // 0 left of the text, 1 right, 2 above, 3 below

    TMenuFont FontNormal;
    std::int32_t BrSizeNormal = 0;
    TColor BrColorNormal = 0;
    QString BrStyleNormal;
    bool bBgColorNormal = false;
    TColor BgColorNormal = 0;
    bool bBgImageNormal = false;
    QString BgImageNormal;

    TMenuFont FontHot;
    std::int32_t BrSizeHot = 0;
    TColor BrColorHot = 0;
    QString BrStyleHot;
    bool bBgColorHot = false;
    TColor BgColorHot = 0;
    bool bBgImageHot = false;
    QString BgImageHot;

    bool operator==(const TBtnMenuItem&) const = default;
};

struct TBtnMenu {
    QString Name; // the file name without ".ini"; buttons refer to the menu by it
    bool bAutosize = false;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t CellSpacing = 0;
    bool bBgColor = false;
    TColor BgColor = 0;
    bool bBgImage = false;
    QString BgImage; // bare file name in "preview/"
    TColor SeperateColor = 0;

    // One border for the whole table, or one per side when bBrSetParts is set.
    bool bBrSetParts = false;
    std::int32_t BrSize = 0;
    TColor BrColor = 0;
    QString BrStyle; // style sheet word: "solid", "dashed", ...
    bool bBrLeft = false;
    bool bBrRight = false;
    bool bBrTop = false;
    bool bBrBottom = false;
    std::int32_t BrSizeLeft = 0;
    std::int32_t BrSizeRight = 0;
    std::int32_t BrSizeTop = 0;
    std::int32_t BrSizeBottom = 0;
    TColor BrColorLeft = 0;
    TColor BrColorRight = 0;
    TColor BrColorTop = 0;
    TColor BrColorBottom = 0;
    QString BrStyleLeft;
    QString BrStyleRight;
    QString BrStyleTop;
    QString BrStyleBottom;

    // The entries in display order; separators count like any other entry.
    std::vector<TBtnMenuItem> Items;

    bool operator==(const TBtnMenu&) const = default;
};

using PBtnMenu = TBtnMenu*;
using PBtnMenuItem = TBtnMenuItem*;

// Deep copy of Src into Dest; nothing when either is null. The records are
// values, so this is plain assignment; it stays for the callers that copy
// through pointers.
void CopyMenu(TBtnMenu* Dest, const TBtnMenu* Src);

// Removes every entry of Menu; nothing when Menu is null.
void FreeMenuItems(TBtnMenu* Menu);
