/*
 * Tests how ThumbnailGridPositions lays thumbnails out left to right in rows, starting 4 pixels
 * in, with a 94-pixel column pitch and a 28-pixel row pitch, using (width - 4) / 94 columns and
 * never fewer than one. ThumbnailGridExtent gives the area those rows cover.
 */
#include "templates/thumbnail_grid.h"

#include <gtest/gtest.h>

TEST(ThumbnailGrid, ThreeColumnsInABrowser300PixelsWide)
{
    // For width 300, (300 - 4) / 94 is 3 columns, so the seventh thumbnail starts a third row at y
    // = 60.
    const auto p = ThumbnailGridPositions(300, 7);
    const std::vector<QPoint> expected = {{4, 4},  {98, 4},  {192, 4}, {4, 32},
                                          {98, 32}, {192, 32}, {4, 60}};
    EXPECT_EQ(p, expected);
    // Three columns and three rows plus the margin: 4 + 282 = 286 wide, 4 + 84 = 88 high.
    EXPECT_EQ(ThumbnailGridExtent(300, 7), QSize(4 + 3 * 94, 4 + 3 * 28));
}

TEST(ThumbnailGrid, ColumnsFollowTheWidth)
{
    // (width - 4) / 94 columns: 98 is the narrowest for one, 192 for two.
    struct Case {
        int width;
        int columns;
    };
    for (const Case c : {Case{98, 1}, Case{191, 1}, Case{192, 2}, Case{286, 3}, Case{1000, 10}}) {
        const auto p = ThumbnailGridPositions(c.width, 12);
        int columns = 0;
        // Counts the thumbnails in the first row, those at y = 4.
        while (columns < int(p.size()) && p[std::size_t(columns)].y() == 4)
            ++columns;
        EXPECT_EQ(columns, c.columns) << c.width;
    }
}

TEST(ThumbnailGrid, ABrowserNarrowerThan98GetsOneThumbnailPerRow)
{
    // Widths too narrow for even one column, including zero and negative ones, still get a single
    // column rather than none.
    for (int width : {97, 50, 4, 0, -20}) {
        const auto p = ThumbnailGridPositions(width, 3);
        const std::vector<QPoint> expected = {{4, 4}, {4, 32}, {4, 60}};
        EXPECT_EQ(p, expected) << width;
    }
}

TEST(ThumbnailGrid, NoThumbnailsNoArea)
{
    EXPECT_TRUE(ThumbnailGridPositions(300, 0).empty());
    // With no thumbnails the extent is zero, not just the 4-pixel margin.
    EXPECT_EQ(ThumbnailGridExtent(300, 0), QSize(0, 0));
}
