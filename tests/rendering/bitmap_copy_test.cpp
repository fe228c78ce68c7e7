/*
 * Tests CopyRect and BrushCopy on small bitmaps whose pixel values reveal where each copied pixel
 * came from. NumberedRow tags each source pixel with its index in the red channel, and
 * SourceIndexes reads those indexes back from a destination row. The tests cover nearest-neighbour
 * stretching in both directions, replacing only the exact key colour with the brush, clipping
 * against both the source and the destination, and rectangles of zero or negative width that must
 * leave the destination untouched.
 */
#include "rendering/bitmap_copy.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A row whose pixel x has red x + 1, so a copied pixel names its source.
Bitmap NumberedRow(int width)
{
    Bitmap b(width, 1);
    for (int x = 0; x < width; ++x)
        b.setPixel(x, 0, RGBColor(std::uint8_t(x + 1), 0, 0));
    return b;
}

std::vector<int> SourceIndexes(const Bitmap& b)
{
    std::vector<int> row;
    for (int x = 0; x < b.width(); ++x)
        row.push_back(int(RedOf(b.pixel(x, 0))) - 1);
    return row;
}

TEST(CopyRect, StretchesByNearestNeighbourFromPixelCentres)
{
    struct Case {
        int from, to;
        // For example, 7 to 3 at x = 1 gives floor(1.5 * 7 / 3) = floor(3.5) = 3.
        std::vector<int> expected; // floor((x + 0.5) * from / to)
    };
    const Case cases[] = {
        {3, 7, {0, 0, 1, 1, 1, 2, 2}},
        {7, 3, {1, 3, 5}},
        {4, 4, {0, 1, 2, 3}},
        {1, 3, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Bitmap dst(c.to, 1);
        CopyRect(dst, QRect(0, 0, c.to, 1), NumberedRow(c.from), QRect(0, 0, c.from, 1));
        EXPECT_EQ(SourceIndexes(dst), c.expected) << c.from << " to " << c.to;
    }
}

TEST(BrushCopy, OnlyTheExactTransparentColourTakesTheBrush)
{
    Bitmap src(3, 1);
    src.setPixel(0, 0, RGBColor(255, 0, 255));
    src.setPixel(1, 0, RGBColor(254, 0, 255));
    src.setPixel(2, 0, RGBColor(1, 2, 3));
    Bitmap dst(3, 1);
    // Pixel 0 holds the key colour and takes the brush. Pixel 1 is one step off in red and is
    // copied as it is. The brush is compared after ColorToRGB, so the system colour is resolved
    // before it is written.
    BrushCopy(dst, QRect(0, 0, 3, 1), src, QRect(0, 0, 3, 1), clFuchsia, clBtnFace);
    EXPECT_EQ(dst.pixel(0, 0), ColorToRGB(clBtnFace));
    EXPECT_EQ(dst.pixel(1, 0), RGBColor(254, 0, 255));
    EXPECT_EQ(dst.pixel(2, 0), RGBColor(1, 2, 3));
}

TEST(BrushCopy, WritesOnlyInsideTheDestination)
{
    const Bitmap src(4, 4, clGreen);
    Bitmap dst(6, 5, clWhite);
    // The 4x4 source is stretched onto 6x9 at (-3, 2), so only x 0..2 and y 2..4 of the 6x5
    // destination lie inside. Green is not the black key, so every pixel that lands there is
    // green.
    BrushCopy(dst, QRect(-3, 2, 6, 9), src, QRect(0, 0, 4, 4), clBlack, clRed);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(dst.pixel(x, y), (x < 3 && y >= 2) ? clGreen : clWhite) << x << "," << y;

    // Source pixels outside the source are not read; their targets stay.
    Bitmap partly(4, 1, clWhite);
    // With a one-to-one copy, only source x = 1 (red 2) exists, and it lands on destination x = 0.
    CopyRect(partly, QRect(0, 0, 4, 1), NumberedRow(2), QRect(1, 0, 4, 1));
    EXPECT_EQ(partly.pixel(0, 0), RGBColor(2, 0, 0));
    for (int x = 1; x < 4; ++x)
        EXPECT_EQ(partly.pixel(x, 0), clWhite) << x;

    // The same at equal sizes, shifted partly out of the destination.
    Bitmap shifted(5, 1, clWhite);
    // Source x 0 and 1 fall at destination -2 and -1 and are dropped. Source x 2 and 3 (red 3 and
    // 4) land at 0 and 1.
    CopyRect(shifted, QRect(-2, 0, 4, 1), NumberedRow(4), QRect(0, 0, 4, 1));
    EXPECT_EQ(shifted.pixel(0, 0), RGBColor(3, 0, 0));
    EXPECT_EQ(shifted.pixel(1, 0), RGBColor(4, 0, 0));
    EXPECT_EQ(shifted.pixel(2, 0), clWhite);

    Bitmap untouched(3, 3, clWhite);
    // A negative destination width here, and a zero source width on the next line, must each copy
    // nothing.
    CopyRect(untouched, QRect(1, 1, -2, 2), src, QRect(0, 0, 4, 4));
    CopyRect(untouched, QRect(0, 0, 3, 3), src, QRect(0, 0, 0, 4));
    EXPECT_EQ(untouched, Bitmap(3, 3, clWhite));
}

} // namespace
