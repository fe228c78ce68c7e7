/*
 * Recolours 3-byte blue-green-red pictures and single colours. Each output channel takes a chosen
 * source channel, then inversion, tint scaling, brightness and contrast in that order.
 * ChannelSteps turns the percentage settings into 8-bit steps. PixelTables folds every step after
 * the exchange into one 256-entry table per output channel; AdjustBitmapColors applies those
 * tables pixel by pixel, and LeavesColorsUnchanged compares them with the identity.
 * AdjustSingleColor runs the same steps without tables, and the preset functions number the 27
 * channel maps both ways.
 */
#include "rendering/color_adjust.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Byte offset inside a blue-green-red pixel of channel 0 red, 1 green, 2 blue.
int sourceByte(std::int32_t source) { return 2 - std::clamp(source, 0, 2); }

struct ChannelSteps {
    bool invert = false;
    int b = 0; // brightness on the 0..255 scale
    int c = 0; // contrast on the 0..128 scale

    ChannelSteps(const ColorSettings& s)
        : invert(s.Invert != 0),
          b(std::clamp(s.Brightness, -100, 100) * 255 / 100),
          c(std::clamp(s.Contrast, -100, 100) * 128 / 100)
    {
    }

    // Positive b moves v toward 255 by b/256 of the gap and negative b moves it toward 0. With b =
    // 127, v = 100 becomes 100 + 155 * 127 / 256 = 176, and b = 0 leaves v as it is.
    int brightness(int v) const
    {
        return b > 0 ? v + ((255 - v) * b) / 256 : v - (v * -b) / 256;
    }

    // Positive c pushes v away from 128, clamped to 0..255, and negative c pulls it toward 128
    // without crossing it. With c = 64, v = 200 gives d = 36 and 236, while c = 0 gives d = 0 and
    // v back.
    int contrast(int v) const
    {
        const int d = (std::abs(128 - v) * std::abs(c)) / 128;
        if (c > 0)
            return v >= 128 ? std::min(255, v + d) : std::max(0, v - d);
        return v >= 128 ? std::max(128, v - d) : std::min(128, v + d);
    }

    // Everything after the channel exchange, for one output channel whose
    // tint byte is tint.
    std::uint8_t apply(int v, int tint) const
    {
        // Inversion comes before the tint, so the tint scales the inverted value; a tint byte of
        // 255 leaves v unchanged.
        if (invert)
            v = 255 - v;
        v = tint * v / 255;
        return std::uint8_t(contrast(brightness(v)));
    }
};

} // namespace

ColorSettings TemplateColorSettings(const TTemplateConfig& tpl)
{
    ColorSettings s;
    s.Invert = tpl.Invert;
    s.RedSource = tpl.RedSource;
    s.GreenSource = tpl.GreenSource;
    s.BlueSource = tpl.BlueSource;
    s.AdjustColor = tpl.AdjustColor;
    s.Tint = tpl.AdjustColorValue;
    s.Brightness = tpl.Brightness;
    s.Contrast = tpl.Contrast;
    return s;
}

namespace {

// Every step after the channel exchange works on one channel alone, so the
// whole chain folds into one table per output channel.
struct PixelTables {
    std::uint8_t lut[3][256];
    // Output bytes blue, green, red take their value from these source bytes.
    int from[3];

    explicit PixelTables(const ColorSettings& settings)
        : from{sourceByte(settings.BlueSource), sourceByte(settings.GreenSource), sourceByte(settings.RedSource)}
    {
        const ChannelSteps steps(settings);
        const TColor tint = ColorToRGB(settings.Tint);
        const int tints[3] = {BlueOf(tint), GreenOf(tint), RedOf(tint)}; // in pixel byte order
        for (int ch = 0; ch < 3; ++ch)
            for (int v = 0; v < 256; ++v)
                lut[ch][v] = steps.apply(v, tints[ch]);
    }

    // This passes only when every table maps each byte to itself and each output byte reads its
    // own source byte. So the default sources (blue 2 to byte 0, green 1 to byte 1, red 0 to byte
    // 2) are needed as well as neutral steps.
    bool identity() const
    {
        for (int ch = 0; ch < 3; ++ch) {
            if (from[ch] != ch)
                return false;
            for (int v = 0; v < 256; ++v)
                if (lut[ch][v] != v)
                    return false;
        }
        return true;
    }
};

} // namespace

bool LeavesColorsUnchanged(const ColorSettings& settings)
{
    return PixelTables(settings).identity();
}

void AdjustBitmapColors(Bitmap& dest, const Bitmap& src, const ColorSettings& settings)
{
    if (dest.width() != src.width() || dest.height() != src.height())
        dest.setSize(src.width(), src.height());
    if (src.isEmpty())
        return;

    const PixelTables tables(settings);
    const auto& lut = tables.lut;
    const int* from = tables.from;
    const int width = src.width();
    for (int y = 0; y < src.height(); ++y) {
        const std::uint8_t* s = src.scanLine(y);
        std::uint8_t* d = dest.scanLine(y);
        // All three source bytes are read before any is written, so when dest is the same bitmap
        // as src the exchange still sees each pixel's old bytes.
        for (int x = 0; x < width; ++x, s += 3, d += 3) {
            const std::uint8_t b = lut[0][s[from[0]]];
            const std::uint8_t g = lut[1][s[from[1]]];
            const std::uint8_t r = lut[2][s[from[2]]];
            d[0] = b;
            d[1] = g;
            d[2] = r;
        }
    }
}

TColor AdjustSingleColor(TColor color, const ColorSettings& settings)
{
    const TColor rgb = ColorToRGB(color);
    const std::uint8_t pixel[3] = {BlueOf(rgb), GreenOf(rgb), RedOf(rgb)};
    const TColor tint = ColorToRGB(settings.Tint);
    const ChannelSteps steps(settings);
    const int r = steps.apply(pixel[sourceByte(settings.RedSource)], RedOf(tint));
    const int g = steps.apply(pixel[sourceByte(settings.GreenSource)], GreenOf(tint));
    const int b = steps.apply(pixel[sourceByte(settings.BlueSource)], BlueOf(tint));
    return RGBColor(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b));
}

// Identity (0,1,2) is preset 0, and (2,1,0) is 2 + 0 + 18 = 20, which PresetIndexToColorMap turns
// back into 2, kGreenSource[0] = 1 and 2 - 2 = 0.
int ColorMapToPresetIndex(int redSource, int greenSource, int blueSource)
{
    static constexpr int kGreenPart[3] = {3, 0, 6};
    return std::clamp(redSource, 0, 2) + kGreenPart[std::clamp(greenSource, 0, 2)] +
           9 * (2 - std::clamp(blueSource, 0, 2));
}

std::array<int, 3> PresetIndexToColorMap(int index)
{
    static constexpr int kGreenSource[3] = {1, 0, 2};
    index = std::clamp(index, 0, 26);
    const int r = index % 9;
    return {r % 3, kGreenSource[r / 3], 2 - index / 9};
}
