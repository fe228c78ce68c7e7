#pragma once

#include "platform/font.h"
#include "rendering/button_layout.h"

#include <QSize>
#include <QString>

// The content size of one state: text and icon side by side (icon left or
// right) take tw + iw + 3 mx (+ g with an icon) by max(th, ih) + my; above
// each other max(tw, iw) + 3 mx by th + ih + my; any other icon position
// the bare text block.
QSize StateContentSize(const ButtonTextMetrics& text, QSize icon, int iconAlign);

// The smallest button that fits text and icon in both the normal and the
// mouse-over state: the larger width and the larger height of the two. The
// icons are paths as stored in the button settings; an icon that cannot be
// read counts as 0 x 0.
QSize CalcButtonSize(const QString& text, const TFont& normalFont, const TFont& hotFont, const QString& normalIcon,
                     int normalIconAlign, const QString& hotIcon, int hotIconAlign);
