/*
 * Tests the colour transform behind ColorSettings in its two forms. AdjustSingleColor recolours
 * one colour, and AdjustBitmapColors writes a recoloured copy of a bitmap. throughGrey sends a
 * grey pixel through both and requires the channels to stay equal and the two forms to agree, so
 * each table row of worked channel values checks both. Other tests cover channel exchange, the
 * order of inversion and tint, resolving system colours, clamping settings outside their range,
 * and in-place use. They also cover the 27 preset channel maps and their indexes, copying template
 * settings, and LeavesColorsUnchanged, which must report exactly the settings that return every
 * byte as it was.
 */
#include "rendering/color_adjust.h"

#include <gtest/gtest.h>

namespace {

// One grey pixel of the given channel value through the settings.
int throughGrey(int value, const ColorSettings& s)
{
    Bitmap src(1, 1, RGBColor(std::uint8_t(value), std::uint8_t(value), std::uint8_t(value)));
    Bitmap dest;
    AdjustBitmapColors(dest, src, s);
    const TColor c = dest.pixel(0, 0);
    EXPECT_EQ(RedOf(c), GreenOf(c));
    EXPECT_EQ(RedOf(c), BlueOf(c));
    // Checks the bitmap path against the single-colour path for the same pixel.
    EXPECT_EQ(c, AdjustSingleColor(src.pixel(0, 0), s)) << "single colour and bitmap disagree";
    return RedOf(c);
}

ColorSettings withBrightness(int b)
{
    ColorSettings s;
    s.Brightness = b;
    return s;
}

ColorSettings withContrast(int c)
{
    ColorSettings s;
    s.Contrast = c;
    return s;
}

struct ChannelCase {
    const char* what;
    ColorSettings settings;
    int in;
    int out;
};

} // namespace

TEST(ColorAdjust, WorkedChannelValues)
{
    ColorSettings grey;
    grey.Tint = RGBColor(128, 128, 128);
    ColorSettings greyTintOn = grey;
    greyTintOn.AdjustColor = -1;
    // Contrast 50 keeps 127 and 128 as they are and pushes 200 up and 100 down, so the pivot lies
    // between those two values.
    const ChannelCase cases[] = {
        {"brightness 50", withBrightness(50), 200, 227},
        {"brightness 50", withBrightness(50), 100, 176},
        {"brightness 50", withBrightness(50), 0, 126},
        {"brightness -50", withBrightness(-50), 200, 101},
        {"brightness -50", withBrightness(-50), 255, 129},
        {"brightness 100", withBrightness(100), 0, 254},
        {"brightness 100", withBrightness(100), 255, 255},
        // The percentages scale with truncation toward zero: -1 gives -2, not
        // -3, and -99 gives a contrast of -126, not -127.
        {"brightness -1", withBrightness(-1), 200, 199},
        {"brightness -1", withBrightness(-1), 255, 254},
        {"contrast 50", withContrast(50), 200, 236},
        {"contrast 50", withContrast(50), 100, 86},
        {"contrast 50", withContrast(50), 127, 127},
        {"contrast 50", withContrast(50), 128, 128},
        {"contrast -50", withContrast(-50), 0, 64},
        {"contrast -50", withContrast(-50), 255, 192},
        {"contrast -50", withContrast(-50), 200, 164},
        {"contrast 100", withContrast(100), 200, 255},
        {"contrast 100", withContrast(100), 127, 126},
        {"contrast -99", withContrast(-99), 0, 126},
        {"contrast -99", withContrast(-99), 255, 130},
        {"grey tint, switch off", grey, 200, 100},
        {"grey tint, switch on", greyTintOn, 200, 100},
    };
    for (const ChannelCase& c : cases)
        EXPECT_EQ(throughGrey(c.in, c.settings), c.out) << c.what << " of " << c.in;
}

TEST(ColorAdjust, NeutralSettingsKeepEveryByte)
{
    Bitmap src(7, 3);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            src.setPixel(x, y, RGBColor(std::uint8_t(x * 37 + y), std::uint8_t(255 - x * 11), std::uint8_t(y * 90)));
    // The 1x1 destination must be replaced by a 7x3 copy for the comparison to hold.
    Bitmap dest(1, 1);
    AdjustBitmapColors(dest, src, ColorSettings{});
    EXPECT_EQ(dest, src);
    EXPECT_EQ(AdjustSingleColor(RGBColor(12, 34, 56), ColorSettings{}), RGBColor(12, 34, 56));
}

TEST(ColorAdjust, ChannelExchangeTakesTheNamedSources)
{
    ColorSettings s;
    s.RedSource = 2; // blue
    s.GreenSource = 0; // red
    s.BlueSource = 1; // green
    EXPECT_EQ(AdjustSingleColor(RGBColor(10, 20, 30), s), RGBColor(30, 10, 20));
    Bitmap src(2, 1, RGBColor(10, 20, 30));
    Bitmap dest;
    AdjustBitmapColors(dest, src, s);
    EXPECT_EQ(dest.pixel(1, 0), RGBColor(30, 10, 20));
}

TEST(ColorAdjust, InvertComesBeforeTheTint)
{
    ColorSettings s;
    s.Invert = -1;
    s.Tint = clRed;
    EXPECT_EQ(AdjustSingleColor(clWhite, s), clBlack);
    // Inverting first turns black into white, which the red tint turns red. White inverts to
    // black, which stays black.
    EXPECT_EQ(AdjustSingleColor(clBlack, s), clRed);
}

TEST(ColorAdjust, SystemColoursAreResolvedFirst)
{
    ColorSettings s;
    EXPECT_EQ(AdjustSingleColor(clBtnFace, s), ColorToRGB(clBtnFace));
    s.Tint = clBtnFace; // a system colour as tint too
    const TColor face = ColorToRGB(clBtnFace);
    // The system tint is resolved before use, so white tinted with it becomes the resolved button
    // face colour.
    EXPECT_EQ(AdjustSingleColor(clWhite, s), face);
    // The result's top byte is zero, so a system colour comes out as a plain RGB value.
    EXPECT_EQ(AdjustSingleColor(clBtnFace, ColorSettings{}) >> 24, 0u);
}

TEST(ColorAdjust, OutOfDomainSettingsStayInRange)
{
    ColorSettings s;
    s.RedSource = 7;
    s.GreenSource = -3;
    s.Brightness = 1000;
    s.Contrast = -1000;
    // Sources are taken to the nearest channel, brightness and contrast to
    // their bounds (100 and -100).
    ColorSettings bounded = s;
    bounded.RedSource = 2;
    bounded.GreenSource = 0;
    bounded.Brightness = 100;
    bounded.Contrast = -100;
    // Out-of-range settings must give exactly the colours of their clamped equivalents.
    for (TColor c : {clBlack, clWhite, RGBColor(1, 128, 250)})
        EXPECT_EQ(AdjustSingleColor(c, s), AdjustSingleColor(c, bounded));
}

TEST(ColorAdjust, DestTakesTheSourceSizeAndMayBeTheSource)
{
    Bitmap img(3, 2, RGBColor(200, 200, 200));
    Bitmap other(9, 9);
    AdjustBitmapColors(other, img, withBrightness(50));
    EXPECT_EQ(other.width(), 3);
    EXPECT_EQ(other.height(), 2);
    // Using the same bitmap as source and destination must give the same result as writing to a
    // separate one.
    AdjustBitmapColors(img, img, withBrightness(50));
    EXPECT_EQ(img, other);
}

TEST(ColorPresets, AllMapsRoundTrip)
{
    // 27 = 3 x 3 x 3: each output channel takes one of the three sources. Index and map must
    // convert both ways without loss.
    for (int index = 0; index < 27; ++index) {
        const auto map = PresetIndexToColorMap(index);
        EXPECT_EQ(ColorMapToPresetIndex(map[0], map[1], map[2]), index);
    }
    for (int r = 0; r < 3; ++r)
        for (int g = 0; g < 3; ++g)
            for (int b = 0; b < 3; ++b)
                EXPECT_EQ(PresetIndexToColorMap(ColorMapToPresetIndex(r, g, b)), (std::array<int, 3>{r, g, b}));
}

TEST(ColorPresets, KnownIndexes)
{
    // Index 0 is the identity map, with red, green and blue each from itself.
    EXPECT_EQ(ColorMapToPresetIndex(0, 1, 2), 0);
    EXPECT_EQ(ColorMapToPresetIndex(0, 0, 0), 21);
    EXPECT_EQ(ColorMapToPresetIndex(2, 2, 0), 26);
    EXPECT_EQ(PresetIndexToColorMap(21), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(PresetIndexToColorMap(26), (std::array<int, 3>{2, 2, 0}));
    EXPECT_EQ(PresetIndexToColorMap(13), (std::array<int, 3>{1, 0, 1}));
}

TEST(ColorAdjust, TemplateSettingsFeedTheTransform)
{
    TTemplateConfig tpl;
    tpl.RedSource = 2;
    tpl.BlueSource = 0;
    tpl.Invert = -1;
    // The template's AdjustColorValue becomes the Tint of the settings.
    tpl.AdjustColorValue = RGBColor(1, 2, 3);
    tpl.Brightness = 5;
    tpl.Contrast = -6;
    const ColorSettings s = TemplateColorSettings(tpl);
    EXPECT_EQ(s.RedSource, 2);
    EXPECT_EQ(s.BlueSource, 0);
    EXPECT_EQ(s.Invert, -1);
    EXPECT_EQ(s.Tint, RGBColor(1, 2, 3));
    EXPECT_EQ(s.Brightness, 5);
    EXPECT_EQ(s.Contrast, -6);
}

// Settings said to change nothing must give every byte back, so a picture
// may stand for its own recoloured picture; any other setting must be seen.
TEST(ColorAdjust, SettingsThatChangeNothingAreKnown)
{
    ColorSettings flaggedOnly; // the tint applies whatever its flag says
    flaggedOnly.AdjustColor = -1;
    ColorSettings systemWhite;
    systemWhite.Tint = clWindow; // white in the fixed table
    ColorSettings nearWhite;
    nearWhite.Tint = RGBColor(255, 255, 254);
    ColorSettings inverted;
    inverted.Invert = -1;
    ColorSettings swapped;
    swapped.RedSource = 2;
    swapped.BlueSource = 0;
    ColorSettings oneChannel;
    oneChannel.GreenSource = 0;
    const struct {
        const char* what;
        ColorSettings settings;
        bool unchanged;
    } cases[] = {
        {"neutral", {}, true},
        {"flag only", flaggedOnly, true},
        {"system white tint", systemWhite, true},
        {"tint", nearWhite, false},
        {"inverted", inverted, false},
        {"swapped", swapped, false},
        {"one channel twice", oneChannel, false},
        {"brightness", withBrightness(1), false},
        {"darker", withBrightness(-1), false},
        {"contrast too little to show", withContrast(1), true},
        {"contrast", withContrast(2), false},
        {"less contrast", withContrast(-1), false},
    };
    // Every value in every channel, each channel different from the others.
    Bitmap all(256, 1);
    // Each channel sees every value and the channels differ at each pixel, so a swap, a copied
    // channel or any shift of one value shows.
    for (int v = 0; v < 256; ++v)
        all.setPixel(v, 0, RGBColor(std::uint8_t(v), std::uint8_t(255 - v), std::uint8_t(v * 7)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The predicate and the actual result on every value must agree. A contrast of 1 is
        // reported unchanged because no byte moves.
        EXPECT_EQ(LeavesColorsUnchanged(c.settings), c.unchanged);
        Bitmap dest;
        AdjustBitmapColors(dest, all, c.settings);
        EXPECT_EQ(dest == all, c.unchanged);
    }
}
