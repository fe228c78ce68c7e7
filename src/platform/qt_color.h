#pragma once

#include "platform/color.h"

#include <QColor>

// The colour Qt paints for a colour value; system colours are resolved first.
inline QColor ToQColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}
