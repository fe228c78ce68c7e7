#pragma once

#include "menus/menu_model.h"

// The look of a menu entry in one of its two states, the fields of that
// state side by side, so that the code for either state is written once.
struct MenuEntryLook {
    const TFont& font;
    std::int32_t brSize;
    TColor brColor;
    const QString& brStyle;
    bool bBgColor;
    TColor bgColor;
    bool bBgImage;
    const QString& bgImage;
};

inline MenuEntryLook NormalLook(const TBtnMenuItem& i)
{
    return {i.FontNormal, i.BrSizeNormal, i.BrColorNormal, i.BrStyleNormal,
            i.bBgColorNormal, i.BgColorNormal, i.bBgImageNormal, i.BgImageNormal};
}

inline MenuEntryLook HotLook(const TBtnMenuItem& i)
{
    return {i.FontHot, i.BrSizeHot, i.BrColorHot, i.BrStyleHot, i.bBgColorHot, i.BgColorHot, i.bBgImageHot, i.BgImageHot};
}
