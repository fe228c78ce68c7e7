#include "platform/color.h"

#include <array>

namespace {

// The classic desktop scheme, so that a system colour stored in a file looks
// the same on every machine.
constexpr std::array<TColor, 31> kSystemColors = {
    RGBColor(0xC8, 0xC8, 0xC8), // scroll bar
    RGBColor(0x00, 0x00, 0x00), // desktop
    RGBColor(0x00, 0x54, 0xE3), // active caption
    RGBColor(0x7A, 0x96, 0xDF), // inactive caption
    RGBColor(0xFF, 0xFF, 0xFF), // menu
    RGBColor(0xFF, 0xFF, 0xFF), // window
    RGBColor(0x00, 0x00, 0x00), // window frame
    RGBColor(0x00, 0x00, 0x00), // menu text
    RGBColor(0x00, 0x00, 0x00), // window text
    RGBColor(0xFF, 0xFF, 0xFF), // caption text
    RGBColor(0xD4, 0xD0, 0xC8), // active border
    RGBColor(0xD4, 0xD0, 0xC8), // inactive border
    RGBColor(0x80, 0x80, 0x80), // application workspace
    RGBColor(0x31, 0x6A, 0xC5), // highlight
    RGBColor(0xFF, 0xFF, 0xFF), // highlight text
    RGBColor(0xEC, 0xE9, 0xD8), // button face
    RGBColor(0xAC, 0xA8, 0x99), // button shadow
    RGBColor(0xAC, 0xA8, 0x99), // grey text
    RGBColor(0x00, 0x00, 0x00), // button text
    RGBColor(0xD8, 0xE4, 0xF8), // inactive caption text
    RGBColor(0xFF, 0xFF, 0xFF), // button highlight
    RGBColor(0x71, 0x6F, 0x64), // 3-D dark shadow
    RGBColor(0xF1, 0xEF, 0xE2), // 3-D light
    RGBColor(0x00, 0x00, 0x00), // tooltip text
    RGBColor(0xFF, 0xFF, 0xE1), // tooltip background
    RGBColor(0xB5, 0xB5, 0xB5), // (unused index 25)
    RGBColor(0x00, 0x00, 0x80), // hot-tracked item
    RGBColor(0x3D, 0x95, 0xFF), // gradient active caption
    RGBColor(0x9D, 0xB9, 0xEB), // gradient inactive caption
    RGBColor(0x31, 0x6A, 0xC5), // menu highlight
    RGBColor(0xEC, 0xE9, 0xD8), // menu bar
};

} // namespace

TColor ColorToRGB(TColor c)
{
    if (IsSystemColor(c)) {
        const unsigned index = c & 0xFFu;
        return index < kSystemColors.size() ? kSystemColors[index] : RGBColor(0, 0, 0);
    }
    return c & 0x00FFFFFFu;
}
