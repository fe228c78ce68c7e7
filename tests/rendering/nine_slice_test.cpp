/*
 * Checks nine-slice drawing of a template state image into a destination rectangle. horEdge and
 * verEdge set how wide the copied borders are, and the transparent key colour is replaced by a
 * back colour. The helpers build the expected pictures independently: WithBackColour replaces the
 * key, Resampled runs the Hermite Stretch, and Crop cuts out a region. The tests compare
 * StretchTemplateToBitmap, StretchTemplateToImage and StretchBrushedTemplateToBitmap against these
 * helpers and against each other.
 */
#include "rendering/nine_slice.h"

#include "rendering/resample.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr TColor kTransparent = clFuchsia;
constexpr TColor kBack = RGBColor(10, 120, 200);
constexpr TColor kOtherBrush = clYellow;
// kSentinel marks destination pixels that no drawing is allowed to touch.
constexpr TColor kSentinel = RGBColor(1, 2, 3);

// A 12 x 10 state image with a pattern that differs at every pixel and
// transparent pixels at the four corners and inside.
Bitmap TemplateImage()
{
    // The red channel is 20x+5 and the green is 20y+5, so every pixel differs from every other.
    // For example, (11, 9) gives (225, 185, 693 % 200 = 93), still within a byte.
    Bitmap b(12, 10);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            b.setPixel(x, y, RGBColor(std::uint8_t(20 * x + 5), std::uint8_t(20 * y + 5), std::uint8_t((x * y * 7) % 200)));
    // Transparent pixels sit in all four corners and in the centre, so both the directly copied
    // slices and the resampled slice meet the key colour.
    for (const auto& [x, y] : {std::pair{0, 0}, {11, 0}, {0, 9}, {11, 9}, {1, 4}, {6, 5}, {5, 1}})
        b.setPixel(x, y, kTransparent);
    return b;
}

QRect Whole(const Bitmap& b)
{
    return QRect(0, 0, b.width(), b.height());
}

Bitmap WithBackColour(const Bitmap& image, const QRect& part)
{
    Bitmap out(part.width(), part.height());
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) {
            const TColor p = image.pixel(part.x() + x, part.y() + y);
            out.setPixel(x, y, p == kTransparent ? kBack : p);
        }
    return out;
}

Bitmap Render(const Bitmap& image, int w, int h, int horEdge, int verEdge)
{
    // The destination starts in the back colour, so pixels the drawing leaves alone match the
    // expected pictures.
    Bitmap dest(w, h, kBack);
    StretchTemplateToBitmap(dest, QRect(0, 0, w, h), image, Whole(image), horEdge, verEdge, kTransparent, kBack);
    return dest;
}

Bitmap Resampled(const Bitmap& part, int w, int h)
{
    Bitmap out(w, h);
    // A failing Stretch is reported here, and the test that called the helper still goes on to
    // compare.
    EXPECT_TRUE(Stretch(part, out, HermiteFilter, 1.0f).ok());
    return out;
}

Bitmap Crop(const Bitmap& b, const QRect& r)
{
    Bitmap out(r.width(), r.height());
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            out.setPixel(x, y, b.pixel(r.x() + x, r.y() + y));
    return out;
}

TEST(NineSlice, SameSizeWithEdgesOfThreeOrMoreReproducesTheImage)
{
    const Bitmap image = TemplateImage();
    for (const auto& [h, v] : {std::pair{3, 3}, {4, 3}}) {
        // At the source's own size with edges of 3 or more, the output equals the image with its
        // transparent pixels turned into the back colour.
        EXPECT_EQ(Render(image, 12, 10, h, v), WithBackColour(image, Whole(image))) << h << "," << v;
    }
}

TEST(NineSlice, EdgesOfZeroStretchTheWholeImageAsTheCentre)
{
    const Bitmap image = TemplateImage();
    // With no edges, the whole image becomes the centre slice and is resampled to 30 x 17.
    EXPECT_EQ(Render(image, 30, 17, 0, 0), Resampled(WithBackColour(image, Whole(image)), 30, 17));
}

TEST(NineSlice, EdgesOfTwoCopyCornersAndSidesDirectly)
{
    const Bitmap image = TemplateImage();
    const Bitmap back = WithBackColour(image, Whole(image));
    const Bitmap out = Render(image, 25, 16, 2, 2);

    // Corners at their own size, unfiltered.
    for (const auto& [sx, sy, dx, dy] : {std::array{0, 0, 0, 0}, {10, 0, 23, 0}, {0, 8, 0, 14}, {10, 8, 23, 14}})
        EXPECT_EQ(Crop(out, QRect(dx, dy, 2, 2)), Crop(back, QRect(sx, sy, 2, 2))) << dx << "," << dy;
    // Sides by nearest neighbour: 8 inner source columns over 21, 6 inner
    // rows over 12.
    for (int x = 2; x < 23; ++x)
        for (int y : {0, 1, 14, 15}) {
            // The bottom destination rows 14 and 15 take the source rows 8 and 9.
            const int sy = y < 2 ? y : y - 6;
            // The centre of inner column i = x - 2 is mapped as (2i + 1) * 8 / 42. For example, x
            // = 2 gives 8 / 42 = 0, which is source column 2, and x = 22 gives 41 * 8 / 42 = 7,
            // which is source column 9.
            EXPECT_EQ(out.pixel(x, y), back.pixel(2 + (2 * (x - 2) + 1) * 8 / 42, sy)) << x << "," << y;
        }
    for (int y = 2; y < 14; ++y)
        for (int x : {0, 1, 23, 24}) {
            // The right destination columns 23 and 24 take the source columns 10 and 11.
            const int sx = x < 2 ? x : x - 13;
            // Six inner rows spread over twelve: i = 11 gives 23 * 6 / 24 = 5, which is source row
            // 7.
            EXPECT_EQ(out.pixel(x, y), back.pixel(sx, 2 + (2 * (y - 2) + 1) * 6 / 24)) << x << "," << y;
        }
    // The centre still goes through the resampler.
    EXPECT_EQ(Crop(out, QRect(2, 2, 21, 12)), Resampled(Crop(back, QRect(2, 2, 8, 6)), 21, 12));
}

TEST(NineSlice, BitmapAndImageAgreeWhenTheCanvasBrushIsTheBackColour)
{
    const Bitmap image = TemplateImage();
    // The cases cover copied sides (2, 2), exact edges (3, 3), no edges, and unequal edges (1, 4).
    for (const auto& [h, v] : {std::pair{2, 2}, {3, 3}, {0, 0}, {1, 4}}) {
        const Bitmap onBitmap = Render(image, 31, 19, h, v);
        Bitmap onImage(31, 19, kBack);
        StretchTemplateToImage(onImage, Whole(onImage), image, Whole(image), h, v, kTransparent, kBack, kBack);
        EXPECT_EQ(onImage, onBitmap) << h << "," << v;
    }
}

TEST(NineSlice, OtherCanvasBrushShowsOnlyInDirectlyCopiedSlices)
{
    const Bitmap image = TemplateImage();
    const Bitmap onBitmap = Render(image, 31, 19, 2, 2);
    Bitmap onImage(31, 19, kBack);
    StretchTemplateToImage(onImage, Whole(onImage), image, Whole(image), 2, 2, kTransparent, kBack, kOtherBrush);

    // The 27 x 15 centre is 31 - 4 by 19 - 4 once the two-pixel edges are taken off.
    const QRect centre(2, 2, 27, 15); // resampled: transparent pixels in the back colour
    int differing = 0;
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 31; ++x) {
            if (onImage.pixel(x, y) == onBitmap.pixel(x, y))
                continue;
            ++differing;
            // Any difference must lie in a corner or side slice, where the image drawing shows the
            // canvas brush and the bitmap drawing shows the back colour.
            EXPECT_FALSE(centre.contains(x, y)) << x << "," << y;
            EXPECT_EQ(onImage.pixel(x, y), kOtherBrush);
            EXPECT_EQ(onBitmap.pixel(x, y), kBack);
        }
    // The corners of TemplateImage are transparent, so at least one pixel has to show the other
    // brush.
    EXPECT_GT(differing, 0);
}

TEST(NineSlice, NegativeEdgesDrawTheWholeImageAsTheCentre)
{
    const Bitmap image = TemplateImage();
    // Negative edges are expected to draw exactly as edges of 0.
    EXPECT_EQ(Render(image, 30, 17, -3, -3), Render(image, 30, 17, 0, 0));
}

TEST(NineSlice, OversizedEdgesWriteNothingOutsideTheDestination)
{
    const Bitmap image = TemplateImage();
    const QRect destRect(5, 4, 20, 15);
    // The edges include values wider than the source (12 x 10) and the destination (20 x 15), as
    // well as INT_MAX and INT_MIN, where sums and doubling would overflow.
    const std::pair<int, int> edges[] = {{-3, -3}, {-1, 4}, {7, 3}, {3, 6},     {6, 5},          {12, 12},
                                         {50, 2},  {2, 50}, {20, 15}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}};
    for (const auto& [h, v] : edges) {
        for (bool toImage : {false, true}) {
            Bitmap dest(40, 30, kSentinel);
            if (toImage)
                StretchTemplateToImage(dest, destRect, image, Whole(image), h, v, kTransparent, kBack, kOtherBrush);
            else
                StretchTemplateToBitmap(dest, destRect, image, Whole(image), h, v, kTransparent, kBack);
            for (int y = 0; y < dest.height(); ++y)
                for (int x = 0; x < dest.width(); ++x) {
                    if (!destRect.contains(x, y)) {
                        // ASSERT ends the test at the first pixel written outside destRect instead
                        // of reporting every one.
                        ASSERT_EQ(dest.pixel(x, y), kSentinel) << h << "," << v << " at " << x << "," << y;
                    }
                }
        }
    }

    // Edges wider than half the source invert the centre, which then draws
    // nothing.
    Bitmap dest(40, 30, kSentinel);
    // With 7 + 7 = 14 over a 12-pixel width the centre has no extent. The middle of destRect keeps
    // the sentinel while its top-left corner is drawn.
    StretchTemplateToBitmap(dest, destRect, image, Whole(image), 7, 3, kTransparent, kBack);
    EXPECT_EQ(dest.pixel(15, 10), kSentinel);
    EXPECT_NE(dest.pixel(5, 4), kSentinel);

    // A destination rectangle reaching outside the bitmap is cut at its edge.
    Bitmap small(10, 8, kSentinel);
    // These two calls carry no expectation: a destination rectangle partly outside the bitmap, and
    // a source rectangle larger than the image, only have to complete.
    StretchTemplateToBitmap(small, QRect(-6, 3, 30, 20), image, Whole(image), 3, 3, kTransparent, kBack);
    StretchTemplateToBitmap(small, QRect(0, 0, 10, 8), image, QRect(-4, -4, 40, 40), 3, 3, kTransparent, kBack);
}

} // namespace

// A picture brushed once draws what each drawing from the unbrushed picture
// gives, for edges of every kind and sizes that stretch, copy and shrink.
TEST(NineSlice, BrushedPictureDrawsWhatTheTemplateDraws)
{
    const Bitmap image = TemplateImage();
    // The brushed picture already has the back colour in place of the key, so the drawing that
    // takes it needs neither colour.
    const Bitmap brushed = WithBackColour(image, Whole(image));
    const struct {
        int w, h, horEdge, verEdge;
    } cases[] = {{12, 10, 3, 3}, {40, 17, 3, 2}, {7, 5, 3, 3}, {30, 30, 0, 0}, {30, 30, 2, 2},
                 {30, 4, 1, 4},  {25, 20, -2, 3}, {25, 20, 9, 8}, {2, 2, 3, 3}, {1, 60, 3, 3}};
    for (const auto& c : cases) {
        Bitmap dest(c.w, c.h, kBack);
        StretchBrushedTemplateToBitmap(dest, QRect(0, 0, c.w, c.h), brushed, Whole(brushed), c.horEdge, c.verEdge);
        EXPECT_EQ(dest, Render(image, c.w, c.h, c.horEdge, c.verEdge))
            << c.w << "x" << c.h << " edges " << c.horEdge << "," << c.verEdge;
    }
}
