/*
 * Copies and compares template records while leaving each record's place in the library alone. The
 * four copy and move members take only the name, values, stored sizes and state bitmaps, through
 * takeContent. Numbered accessors map a state number from 1 to 3 onto the three parallel fields.
 * The comparisons tell records apart by settings alone, or by settings and bitmaps.
 */
#include "rendering/template_config.h"

#include <cassert>
#include <tuple>
#include <utility>

namespace {

// The settings of a template: its name, the values and the stored sizes,
// without the images and the library's links.
void copySettings(TTemplateConfig& to, const TTemplateConfig& from)
{
    // Name is copied here, though SameTemplateSettings does not compare it.
    to.Name = from.Name;
    to.ImageCount = from.ImageCount;
    to.StateImage1 = from.StateImage1;
    to.StateImage2 = from.StateImage2;
    to.StateImage3 = from.StateImage3;
    to.HorEdge1 = from.HorEdge1;
    to.VerEdge1 = from.VerEdge1;
    to.HorEdge2 = from.HorEdge2;
    to.VerEdge2 = from.VerEdge2;
    to.HorEdge3 = from.HorEdge3;
    to.VerEdge3 = from.VerEdge3;
    to.RedSource = from.RedSource;
    to.GreenSource = from.GreenSource;
    to.BlueSource = from.BlueSource;
    to.TransparentColor = from.TransparentColor;
    to.Invert = from.Invert;
    to.AdjustColor = from.AdjustColor;
    to.AdjustColorValue = from.AdjustColorValue;
    to.Brightness = from.Brightness;
    to.Contrast = from.Contrast;
    to.StateSize1 = from.StateSize1;
    to.StateSize2 = from.StateSize2;
    to.StateSize3 = from.StateSize3;
}

// The value parts of a template (everything but the library's links).
// From is a const reference to copy the images, a plain record to move them.
template <class From>
void takeContent(TTemplateConfig& to, From&& from)
{
    copySettings(to, from);
    // On an rvalue From each member access is an xvalue, so the bitmaps are move-assigned.
    // Forwarding the same object three times works because each use reads a different member.
    to.StateBitmap1 = std::forward<From>(from).StateBitmap1;
    to.StateBitmap2 = std::forward<From>(from).StateBitmap2;
    to.StateBitmap3 = std::forward<From>(from).StateBitmap3;
}

template <class T>
T& pick(int n, T& a, T& b, T& c)
{
    // With assertions off, n below 1 gives the first field and any n above 3 the third.
    assert(n >= 1 && n <= 3);
    return n <= 1 ? a : n == 2 ? b : c;
}

} // namespace

TTemplateConfig::TTemplateConfig(const TTemplateConfig& other)
{
    // Members outside takeContent (the library's links) are not taken from other and keep what
    // default construction gives them.
    takeContent(*this, other);
}

// The target keeps its own place in the library (thumbnail, theme, chain).
TTemplateConfig& TTemplateConfig::operator=(const TTemplateConfig& other)
{
    if (this != &other)
        takeContent(*this, other);
    return *this;
}

TTemplateConfig::TTemplateConfig(TTemplateConfig&& other) noexcept
{
    // Only the state bitmaps are moved; the name and values are copied, so other keeps them.
    takeContent(*this, std::move(other));
}

TTemplateConfig& TTemplateConfig::operator=(TTemplateConfig&& other) noexcept
{
    if (this != &other)
        takeContent(*this, std::move(other));
    return *this;
}

std::int32_t& TTemplateConfig::stateImage(int n) { return pick(n, StateImage1, StateImage2, StateImage3); }
// The const versions reuse the non-const choice through const_cast and only read the field, never
// writing through it.
std::int32_t TTemplateConfig::stateImage(int n) const { return const_cast<TTemplateConfig*>(this)->stateImage(n); }
std::int32_t& TTemplateConfig::horEdge(int n) { return pick(n, HorEdge1, HorEdge2, HorEdge3); }
std::int32_t TTemplateConfig::horEdge(int n) const { return const_cast<TTemplateConfig*>(this)->horEdge(n); }
std::int32_t& TTemplateConfig::verEdge(int n) { return pick(n, VerEdge1, VerEdge2, VerEdge3); }
std::int32_t TTemplateConfig::verEdge(int n) const { return const_cast<TTemplateConfig*>(this)->verEdge(n); }
std::int32_t& TTemplateConfig::stateSize(int n) { return pick(n, StateSize1, StateSize2, StateSize3); }
std::int32_t TTemplateConfig::stateSize(int n) const { return const_cast<TTemplateConfig*>(this)->stateSize(n); }
Bitmap& TTemplateConfig::stateBitmap(int n) { return pick(n, StateBitmap1, StateBitmap2, StateBitmap3); }
const Bitmap& TTemplateConfig::stateBitmap(int n) const
{
    return const_cast<TTemplateConfig*>(this)->stateBitmap(n);
}

bool SameTemplateSettings(const TTemplateConfig& a, const TTemplateConfig& b)
{
    // Name is not in the tuple, so templates differing only in name count as having the same
    // settings.
    auto settings = [](const TTemplateConfig& t) {
        return std::tie(t.ImageCount, t.StateImage1, t.StateImage2, t.StateImage3, t.HorEdge1, t.VerEdge1, t.HorEdge2,
                        t.VerEdge2, t.HorEdge3, t.VerEdge3, t.RedSource, t.GreenSource, t.BlueSource,
                        t.TransparentColor, t.Invert, t.AdjustColor, t.AdjustColorValue, t.Brightness, t.Contrast,
                        t.StateSize1, t.StateSize2, t.StateSize3);
    };
    return settings(a) == settings(b);
}

bool SameTemplateLook(const TTemplateConfig& a, const TTemplateConfig& b)
{
    // The bitmaps are compared with Bitmap's own operator==, once the settings match.
    return SameTemplateSettings(a, b) && a.StateBitmap1 == b.StateBitmap1 && a.StateBitmap2 == b.StateBitmap2 &&
           a.StateBitmap3 == b.StateBitmap3;
}
