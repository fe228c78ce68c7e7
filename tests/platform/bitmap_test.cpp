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
