/*
 * Computes the smallest button size that fits the content in both the normal and the hot look. The
 * content size is found per look, and the larger width and larger height of the two are kept.
 */
#include "rendering/button_size.h"

#include "rendering/icon_files.h"

#include <algorithm>

QSize StateContentSize(const ButtonTextMetrics& text, QSize icon, int iconAlign)
{
    const int tw = text.block.width(), th = text.block.height();
    const int iw = icon.width(), ih = icon.height();
    const int mx = text.unit.width(), my = text.unit.height();
    switch (iconAlign) {
    case kIconLeft:
    case kIconRight:
        // Side by side, the widths add, plus 3 units and the gap when there is an icon. Example:
        // text 40 x 14, icon 16 x 16, unit 8 x 12 and gap 2 give 82 x 28.
        return {tw + iw + 3 * mx + (iw > 0 ? text.gap : 0), std::max(th, ih) + my};
    case kIconAbove:
    case kIconBelow:
        return {std::max(tw, iw) + 3 * mx, th + ih + my};
    default:
        return {tw, th};
    }
}

QSize CalcButtonSize(const QString& text, const TFont& normalFont, const TFont& hotFont, const QString& normalIcon,
                     int normalIconAlign, const QString& hotIcon, int hotIconAlign)
{
    const QSize normal =
        StateContentSize(MeasureButtonText(normalFont, text), LoadButtonIcon(normalIcon).size(), normalIconAlign);
    const QSize hot = StateContentSize(MeasureButtonText(hotFont, text), LoadButtonIcon(hotIcon).size(), hotIconAlign);
    return {std::max(normal.width(), hot.width()), std::max(normal.height(), hot.height())};
}
