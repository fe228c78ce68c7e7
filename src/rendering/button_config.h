#pragma once

#include "platform/color.h"
#include "platform/font.h"
#include "rendering/color_adjust.h"

#include <QString>

#include <cstdint>

// All settings of one button. A value type: a copy owns its own strings and
// fonts. A default-constructed record is the "zero-filled" record: every
// number, flag and colour 0, every string empty; the fonts are default fonts.
// Flags hold -1 for true and 0 for false; readers test non-zero.
struct TButtonConfig {
    QString Text;                 // lines separated by CR LF
    std::int32_t VAlign = 0;      // 0 Top, 1 Middle, 2 Bottom
    std::int32_t HAlign = 0;      // 0 Left, 1 Center, 2 Right; also aligns the lines
    std::int32_t OffsetX = 0;     // added to every computed x position
    std::int32_t OffsetY = 0;     // added to every computed y position
    std::int32_t AutoSize = 0;    // Width/Height follow CalcButtonSize
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    QString Hint;                 // tooltip on the canvas, title on the page

    // Colour transform of the template images (see color_adjust.h).
    std::int32_t Invert = 0;
    // The colour settings start neutral (the identity channel map and a white
    // tint), so a fresh record shows its images unchanged.
    std::int32_t RedSource = 0;
    std::int32_t GreenSource = 1;
    std::int32_t BlueSource = 2;
    std::int32_t AdjustColor = 0;
    TColor AdjustColorValue = clWhite;
    std::int32_t Brightness = 0;
    std::int32_t Contrast = 0;

    // The normal image.
    TFont NormalFont;
    std::int32_t NormalShadow = 0;
    TColor NormalShadowColor = 0;
    std::int32_t NormalIconAlign = 0; // 0 left of the text, 1 right, 2 above, 3 below
    QString NormalIcon;               // relative to the program folder; empty = none
    std::int32_t NormalShadowDepth = 0;

    // The mouse-over and the pressed image.
    TFont HotFont;
    std::int32_t HotShadow = 0;
    TColor HotShadowColor = 0;
    std::int32_t HotIconAlign = 0;
    QString HotIcon;
    std::int32_t HotShadowDepth = 0;

    // Link and popup menu, read by the code generators.
    std::int32_t LinkEnabled = 0;
    std::int32_t MenuEnabled = 0;
    QString LinkAddress;
    QString LinkTarget;
    QString MenuName;
    std::int32_t MenuOnMouseOver = 0;
    std::int32_t MenuOffsetX = 0;
    std::int32_t MenuOffsetY = 0;
    std::int32_t MenuHorDirection = 0; // horizontal bar: 0 Down, 1 Up
    std::int32_t MenuHorPosition = 0;  // horizontal bar: 0 Left, 1 Center, 2 Right
    std::int32_t MenuVerDirection = 0; // vertical bar: 0 Right, 1 Left
    std::int32_t MenuVerPosition = 0;  // vertical bar: 0 Top, 1 Middle, 2 Bottom

    // Written by the main window into every button.
    TColor BackColor = 0;
    std::int32_t StateMode = 0; // a BarStateMode (bar_modes.h): 0 "1 state" .. 3 "3 state toggle"

    // Set before each rendering while "Size fit to largest" is on.
    std::int32_t FitToLargest = 0;
    std::int32_t FitWidth = 0;
    std::int32_t FitHeight = 0;

    // The eight colour fields as the colour transform takes them.
    ColorSettings colorSettings() const
    {
        return {Invert, RedSource, GreenSource, BlueSource, AdjustColor, AdjustColorValue, Brightness, Contrast};
    }
    void setColorSettings(const ColorSettings& s)
    {
        Invert = s.Invert;
        RedSource = s.RedSource;
        GreenSource = s.GreenSource;
        BlueSource = s.BlueSource;
        AdjustColor = s.AdjustColor;
        AdjustColorValue = s.Tint;
        Brightness = s.Brightness;
        Contrast = s.Contrast;
    }

    // The size the state images are rendered at.
    int renderWidth() const { return FitToLargest ? FitWidth : Width; }
    int renderHeight() const { return FitToLargest ? FitHeight : Height; }

    bool operator==(const TButtonConfig& other) const = default;
};

// The copy a canvas button takes of the settings it is created with: every
// field but the three "Size fit to largest" fields, which stay 0 until the
// main window sets them.
inline TButtonConfig ButtonConfigCopy(const TButtonConfig& source)
{
    TButtonConfig copy = source;
    copy.FitToLargest = 0;
    copy.FitWidth = 0;
    copy.FitHeight = 0;
    return copy;
}
