#pragma once

#include "platform/color.h"
#include "platform/font.h"

#include <QString>

#include <cstdint>
#include <vector>

// One popup menu: the drop-down list of links a web button opens on the
// page. The field names are the keys of the menu file (menu_storage.h).
// Default values are the zero-filled record (flags false, numbers 0, strings
// empty); the file reader supplies its own defaults for missing keys.

// The words a menu file gives where it leaves one out. The generators fall
// back on them too, for a word that is no plain keyword.
inline const QString kMenuDefaultBorderStyle = QStringLiteral("solid");
inline const QString kMenuDefaultHorizontal = QStringLiteral("Center");
inline const QString kMenuDefaultVertical = QStringLiteral("Middle");

// The font a menu entry starts with: Verdana 8 points, black.
inline TFont MenuDefaultFont()
{
    TFont font;
    font.Name = QStringLiteral("Verdana");
    font.Size = 8;
    font.Color = clBlack;
    return font;
}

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
    std::int32_t IconAlign = 0; // a MenuIconPlace: 0 left of the text, 1 right, 2 above, 3 below

    TFont FontNormal = MenuDefaultFont();
    std::int32_t BrSizeNormal = 0;
    TColor BrColorNormal = 0;
    QString BrStyleNormal;
    bool bBgColorNormal = false;
    TColor BgColorNormal = 0;
    bool bBgImageNormal = false;
    QString BgImageNormal;

    TFont FontHot = MenuDefaultFont();
    std::int32_t BrSizeHot = 0;
    TColor BrColorHot = 0;
    QString BrStyleHot;
    bool bBgColorHot = false;
    TColor BgColorHot = 0;
    bool bBgImageHot = false;
    QString BgImageHot;

    bool operator==(const TBtnMenuItem&) const = default;
};

// Where an entry's picture stands beside its caption.
enum class MenuIconPlace { Left = 0, Right = 1, Above = 2, Below = 3 };

// The place item's IconAlign names. One the editor never writes puts the
// picture left, so that the caption never vanishes.
inline MenuIconPlace IconPlaceOf(const TBtnMenuItem& item)
{
    return item.IconAlign >= 0 && item.IconAlign <= 3 ? MenuIconPlace(item.IconAlign) : MenuIconPlace::Left;
}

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
