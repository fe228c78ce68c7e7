#pragma once

#include "platform/bitmap.h"
#include "platform/color.h"
#include "rendering/template_config.h"

#include <array>
#include <cstdint>

// The colour settings that recolour a template image when it is shown:
// channel exchange, inversion, tint, brightness and contrast.
struct ColorSettings {
    std::int32_t Invert = 0;
    std::int32_t RedSource = 0;
    std::int32_t GreenSource = 1;
    std::int32_t BlueSource = 2;
    std::int32_t AdjustColor = 0; // accepted, never consulted: the tint always applies
    TColor Tint = clWhite;
    std::int32_t Brightness = 0;
    std::int32_t Contrast = 0;

    bool operator==(const ColorSettings&) const = default;
};

// A template's own colour settings.
ColorSettings TemplateColorSettings(const TTemplateConfig& tpl);

// Writes the transformed image of src into dest, which is resized to src's
// size. Works on whole scan lines with integer arithmetic only. Channel
// sources outside 0..2 count as the nearest of them; brightness and contrast
// outside -100..100 as the nearest bound (the 8-bit arithmetic holds only
// within them).
void AdjustBitmapColors(Bitmap& dest, const Bitmap& src, const ColorSettings& settings);
// Whether AdjustBitmapColors with these settings gives every pixel back as
// it was (the neutral settings, and any others that come to the same), so
// the source itself may stand for its adjusted picture.
bool LeavesColorsUnchanged(const ColorSettings& settings);
// The same transform on one colour value; system colours are resolved first.
// The result is a plain RGB value (highest byte 0).
TColor AdjustSingleColor(TColor color, const ColorSettings& settings);

// The 27 channel maps, each named by a preset index 0..26.
int ColorMapToPresetIndex(int redSource, int greenSource, int blueSource);
// {RedSource, GreenSource, BlueSource} of a preset index (taken into 0..26).
std::array<int, 3> PresetIndexToColorMap(int index);
