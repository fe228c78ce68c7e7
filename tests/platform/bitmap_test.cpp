#include "platform/bitmap.h"
#include "platform/color.h"

#include <gtest/gtest.h>

TEST(Bitmap, StoresPixelsAsBlueGreenRedRows)
{
    Bitmap b(2, 1);
    b.setPixel(1, 0, RGBColor(10, 20, 30));
    const std::uint8_t* row = b.scanLine(0);
    EXPECT_EQ(row[3], 30);
    EXPECT_EQ(row[4], 20);
    EXPECT_EQ(row[5], 10);
    EXPECT_EQ(b.pixel(1, 0), RGBColor(10, 20, 30));
}

TEST(Bitmap, RoundTripsThroughQImage)
{
    Bitmap b(3, 2, RGBColor(1, 2, 3));
    b.setPixel(2, 1, RGBColor(200, 100, 50));
    EXPECT_EQ(Bitmap::fromImage(b.toImage()), b);
}

TEST(Bitmap, ZeroOrNegativeSizeIsEmpty)
{
    EXPECT_TRUE(Bitmap(0, 5).isEmpty());
    EXPECT_TRUE(Bitmap(-3, 5).isEmpty());
    EXPECT_EQ(Bitmap(-3, 5).height(), 0);
}

TEST(Color, SystemColorsResolveThroughTheClassicTable)
{
    EXPECT_EQ(ColorToRGB(clBtnFace), RGBColor(0xEC, 0xE9, 0xD8));
    EXPECT_EQ(ColorToRGB(clWindow), clWhite);
    EXPECT_EQ(ColorToRGB(0x00123456u), 0x00123456u);
    EXPECT_EQ(ColorToRGB(0x02123456u), 0x00123456u);
}

TEST(Color, EveryNegativeValueIsASystemColorByItsLowByte)
{
    struct Case {
        std::int32_t stored;
        TColor rgb;
    };
    const Case cases[] = {
        {-2147483633, RGBColor(0xEC, 0xE9, 0xD8)}, // 0x8000000F: button face
        {std::int32_t(0xFF00000Fu), RGBColor(0xEC, 0xE9, 0xD8)},
        {std::int32_t(0x80123405u), clWhite}, // only the low byte counts
        {std::int32_t(0xC0000001u), RGBColor(0x00, 0x00, 0x00)},
        {std::int32_t(0x900000FFu), RGBColor(0x00, 0x00, 0x00)}, // past the table
        {0x7F0000FF, clRed},                                    // positive: plain RGB
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorToRGB(TColor(c.stored)), c.rgb) << c.stored;
}
