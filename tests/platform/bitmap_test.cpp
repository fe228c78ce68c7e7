/*
 * Tests the Bitmap pixel store and colour conversion. Bitmap keeps rows of three bytes per pixel
 * in blue, green, red order, converts to and from QImage, treats zero or negative sizes as empty,
 * and shares pixel storage between copies until one copy writes: each writing call detaches only
 * the writer, and reads through a const reference detach nothing. ColorToRGB resolves negative
 * values as system colours by their low byte through a fixed table, and returns other values as
 * plain RGB with the top byte dropped.
 */
#include "platform/bitmap.h"
#include "platform/color.h"

#include <gtest/gtest.h>

TEST(Bitmap, StoresPixelsAsBlueGreenRedRows)
{
    Bitmap b(2, 1);
    b.setPixel(1, 0, RGBColor(10, 20, 30));
    const std::uint8_t* row = b.scanLine(0);
    // Pixel 1 starts at byte 1 * 3 = 3, so RGBColor(10, 20, 30) lays out as 30, 20, 10.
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
    // A positive value keeps its low three bytes: 0x02123456 becomes 0x00123456.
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

// Copies share their pixels until one is written to; whatever writes, the
// other copies keep what they showed.
TEST(Bitmap, CopiesSharePixelsUntilOneIsWritten)
{
    struct Case {
        const char* what;
        void (*write)(Bitmap&);
    };
    const Case cases[] = {
        {"setPixel", [](Bitmap& b) { b.setPixel(1, 1, clRed); }},
        {"fill", [](Bitmap& b) { b.fill(clBlue); }},
        {"scanLine", [](Bitmap& b) { b.scanLine(2)[0] = 7; }},
        {"bits", [](Bitmap& b) { b.bits()[5] = 9; }},
        {"setSize", [](Bitmap& b) { b.setSize(4, 4); }},
    };
    for (const Case& c : cases) {
        // A fresh original for each case, so an earlier write cannot leak into the next case.
        const Bitmap original(4, 3, RGBColor(10, 20, 30));
        Bitmap copy = original;
        Bitmap third = copy;
        EXPECT_TRUE(copy.sharesPixelsWith(original)) << c.what;
        EXPECT_EQ(copy.constBits(), original.constBits()) << c.what;

        // Writing through one copy must detach it alone; the original and third keep sharing and
        // keep their pixels.
        c.write(copy);
        EXPECT_FALSE(copy.sharesPixelsWith(original)) << c.what;
        EXPECT_TRUE(third.sharesPixelsWith(original)) << c.what << ": the untouched copies still share";
        EXPECT_EQ(original, Bitmap(4, 3, RGBColor(10, 20, 30))) << c.what << ": the write reached another copy";
        EXPECT_EQ(third, original) << c.what;
        EXPECT_NE(copy, original) << c.what;
    }
}

TEST(Bitmap, EqualityComparesPixelsWhetherSharedOrNot)
{
    const Bitmap a(3, 2, clRed);
    const Bitmap shared = a;
    const Bitmap separate(3, 2, clRed);
    EXPECT_EQ(a, shared);
    EXPECT_EQ(a, separate);
    EXPECT_FALSE(a.sharesPixelsWith(separate));
    EXPECT_NE(a, Bitmap(2, 3, clRed));
    // Any empty picture equals any other, whatever size it was asked for, and holds no pixel
    // storage.
    EXPECT_EQ(Bitmap(), Bitmap(0, 7)) << "empty pictures are equal";
    EXPECT_EQ(Bitmap().pixelsId(), nullptr);
    EXPECT_FALSE(Bitmap().sharesPixelsWith(Bitmap())) << "empty pictures hold no pixels to share";
}

// A picture read through a const reference never takes pixels of its own.
TEST(Bitmap, ReadingASharedPictureCopiesNothing)
{
    Bitmap a(5, 5, clLime);
    const Bitmap b = a;
    const Bitmap& readOnly = a;
    // Both pointers being equal shows that scanLine through a const reference did not detach a.
    EXPECT_EQ(readOnly.scanLine(2), b.scanLine(2));
    EXPECT_EQ(readOnly.pixel(3, 3), clLime);
    EXPECT_EQ(readOnly.toImage().pixelColor(1, 1), QColor(0, 255, 0));
    EXPECT_TRUE(a.sharesPixelsWith(b));
}
