#pragma once

#include "platform/bitmap.h"
#include "platform/color.h"

#include <QString>

#include <cstdint>

struct TThemeListNode;

// One button template: up to three state images (1 normal, 2 mouse over,
// 3 pressed) with their nine-slice edges, the transparent colour and the
// colour settings that recolour the images when they are shown.
//
// Copying gives the "template copy" a canvas button keeps: the name, the
// settings, the sizes and copies of the three images, which share their
// pixels with the original until either is written to; the library's links
// (Theme, Prev, Next) stay empty in the copy.
struct TTemplateConfig {
    QString Name;

    // The settings block: 19 consecutive 32-bit values in files.
    std::int32_t ImageCount = 0;
    std::int32_t StateImage1 = 0;
    std::int32_t StateImage2 = 0;
    std::int32_t StateImage3 = 0;
    std::int32_t HorEdge1 = 0;
    std::int32_t VerEdge1 = 0;
    std::int32_t HorEdge2 = 0;
    std::int32_t VerEdge2 = 0;
    std::int32_t HorEdge3 = 0;
    std::int32_t VerEdge3 = 0;
    // The colour settings start neutral (the identity channel map and a white
    // tint), so a fresh record shows its images unchanged.
    std::int32_t RedSource = 0;
    std::int32_t GreenSource = 1;
    std::int32_t BlueSource = 2;
    TColor TransparentColor = 0;
    std::int32_t Invert = 0;
    std::int32_t AdjustColor = 0;
    TColor AdjustColorValue = clWhite;
    std::int32_t Brightness = 0;
    std::int32_t Contrast = 0;

    std::int32_t StateSize1 = 0;
    Bitmap StateBitmap1;
    std::int32_t StateSize2 = 0;
    Bitmap StateBitmap2;
    std::int32_t StateSize3 = 0;
    Bitmap StateBitmap3;

    // Links of the theme library; never copied. The template browser keeps
    // the thumbnail that shows a record.
    TThemeListNode* Theme = nullptr;
    TTemplateConfig* Prev = nullptr;
    TTemplateConfig* Next = nullptr;

    TTemplateConfig() = default;
    TTemplateConfig(const TTemplateConfig& other);
    TTemplateConfig& operator=(const TTemplateConfig& other);
    // Moving hands the images over without copying them; the links stay
    // behind as in a copy, and the moved-from record has no images.
    TTemplateConfig(TTemplateConfig&& other) noexcept;
    TTemplateConfig& operator=(TTemplateConfig&& other) noexcept;

    // State n (1..3) accessors, so loops need not spell out each field.
    std::int32_t& stateImage(int n);
    std::int32_t stateImage(int n) const;
    std::int32_t& horEdge(int n);
    std::int32_t horEdge(int n) const;
    std::int32_t& verEdge(int n);
    std::int32_t verEdge(int n) const;
    std::int32_t& stateSize(int n);
    std::int32_t stateSize(int n) const;
    Bitmap& stateBitmap(int n);
    const Bitmap& stateBitmap(int n) const;

    // A state is present when its number is above 0 and its image not empty.
    bool isStatePresent(int n) const { return stateImage(n) > 0 && !stateBitmap(n).isEmpty(); }
};

// Whether two templates draw the same: every setting, stored size and state
// image equal; the name and the library links do not count.
bool SameTemplateLook(const TTemplateConfig& a, const TTemplateConfig& b);
// The same without comparing the state images.
bool SameTemplateSettings(const TTemplateConfig& a, const TTemplateConfig& b);
