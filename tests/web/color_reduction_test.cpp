/*
 * Checks that a Bitmap is reduced to an indexed QImage as expected. The Stucki dither is checked
 * against hand-worked error diffusion, its rounding and its palette tie-breaking. ReduceColors
 * must reproduce a picture exactly when its colours fit the palette, and must add no noise to flat
 * areas. With many colours it must keep the static entries, stay close to the original and give
 * the same output each time. Empty input must give a null image. The helpers build grey rows and
 * gradients, read back per-pixel palette indices and turn a bitmap pixel into a QRgb for
 * comparison.
 */
#include "web/color_reduction.h"

#include "web/button_gifs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// Every row repeats the same grey levels from left to right, so GreyRow({100, 100, 100}, 2) is a 3
// x 2 bitmap of 100s.
Bitmap GreyRow(std::initializer_list<int> values, int rows = 1)
{
    Bitmap b(int(values.size()), rows);
    for (int y = 0; y < rows; ++y) {
        int x = 0;
        for (int v : values)
            b.setPixel(x++, y, RGBColor(std::uint8_t(v), std::uint8_t(v), std::uint8_t(v)));
    }
    return b;
}

// Indices are collected row by row, so a 3 x 2 image lists row 0's three indices, then row 1's.
std::vector<int> Indices(const QImage& image)
{
    std::vector<int> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.push_back(image.pixelIndex(x, y));
    return out;
}

// Converts a bitmap pixel to QRgb so it can be compared directly with a palette entry of the
// reduced image.
QRgb Original(const Bitmap& b, int x, int y)
{
    const TColor c = b.pixel(x, y);
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

// 1024 levels along a diagonal of the colour cube, with a second gradient
// across: over a thousand colours, none of them repeating a row's pattern.
Bitmap Gradient(int w, int h)
{
    // Each channel spans 0 to 255 across its axis: with w = 256, x = 255 gives 255 * 255 / 255 =
    // 255. Both w and h must exceed 1, or a divisor is zero.
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y,
                       RGBColor(std::uint8_t(x * 255 / (w - 1)), std::uint8_t(y * 255 / (h - 1)),
                                std::uint8_t((x + y) * 255 / (w + h - 2))));
    return b;
}

// Index 0 is black and index 1 is white, so each expected index reads as a threshold decision.
const QList<QRgb> kBlackWhite{qRgb(0, 0, 0), qRgb(255, 255, 255)};

} // namespace

// The 42 in the worked numbers is the sum of the weights: 8 and 4 go to the next two pixels in the
// row, and 2, 4, 8, 4, 2 go to the row below, e.g. 800 = 8 x 100 and 952 = 8 x 119.
TEST(StuckiDither, MatchesTheHandWorkedDiffusion)
{
    // Row 0: 100 -> black (error 100); 100 + 800/42 = 119 -> black (error
    // 119); 100 + (400 + 952)/42 = 132 -> white (error -123).
    // Row 1 starts with 800 + 476 - 246 = 1030 (+25: 125 -> black, error
    // 125), then 400 + 952 - 492 + 1000 = 1860 (+44: 144 -> white, error
    // -111), then 200 + 476 - 984 + 500 - 888 = -696 (-17: 83 -> black).
    EXPECT_EQ(Indices(DitherStucki(GreyRow({100, 100, 100}, 2), kBlackWhite)), (std::vector<int>{0, 0, 1, 0, 1, 0}));
}

TEST(StuckiDither, RoundsTheDiffusedErrorHalfAwayFromZero)
{
    // first and second are the grey levels of a two-pixel row; expected is the index the second
    // pixel must get.
    struct Case {
        int first, second, expected;
    } cases[] = {
        {50, 118, 1},  // 8 * 50 / 42 = 9.52 rounds to 10: 128 is nearer white
        {50, 117, 0},  // 127 stays black
        {205, 137, 0}, // 8 * -50 / 42 = -9.52 rounds to -10: 127 is nearer black
        {205, 138, 1},
    };
    // Only the second pixel is checked. The first goes to black with error +50 (from 50) or to
    // white with error -50 (from 205), so it pushes the second across 127.5 or not.
    for (const Case& c : cases)
        EXPECT_EQ(Indices(DitherStucki(GreyRow({c.first, c.second}), kBlackWhite))[1], c.expected)
            << c.first << ", " << c.second;
}

TEST(StuckiDither, NearestColourTiesGoToTheLowerEntry)
{
    // Entry 1 and entry 3 are both grey 10, and grey 11 lies as far from entry 1 as from entry 2
    // (grey 12).
    const QList<QRgb> palette{qRgb(9, 9, 9), qRgb(10, 10, 10), qRgb(12, 12, 12), qRgb(10, 10, 10)};
    // 11 is as near to 10 as to 12; 10 appears twice.
    EXPECT_EQ(Indices(DitherStucki(GreyRow({11}), palette)), std::vector<int>{1});
    // An exact match also picks the first of two equal entries.
    EXPECT_EQ(Indices(DitherStucki(GreyRow({10}), palette)), std::vector<int>{1});
}

TEST(ColorReduction, PictureOfFewColoursComesBackExactly)
{
    // 236 colours besides the static ones, plus every static colour: a full
    // palette with nothing to spare.
    Bitmap b(64, 8);
    // n counts pixels, 64 x 8 = 512, so k = n % 256 takes every value from 0 to 255 twice.
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x, ++n) {
            const int k = n % 256;
            // Values below kStaticColorCount reuse static colour k, so every static colour appears
            // in the picture.
            if (k < kStaticColorCount) {
                const QRgb s = StaticPaletteColors()[std::size_t(k)];
                b.setPixel(x, y, RGBColor(qRed(s), qGreen(s), qBlue(s)));
            } else {
                // Red equals k, so each k from kStaticColorCount to 255 gives a different colour.
                b.setPixel(x, y, RGBColor(std::uint8_t(k), std::uint8_t(255 - k), std::uint8_t((k * 7) % 256 | 1)));
            }
        }
    const QImage reduced = ReduceColors(b);
    ASSERT_EQ(reduced.format(), QImage::Format_Indexed8);
    // The palette is always full size, even though the picture only needs the colours it has.
    ASSERT_EQ(reduced.colorCount(), kPaletteSize);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            ASSERT_EQ(reduced.color(reduced.pixelIndex(x, y)), Original(b, x, y)) << x << "," << y;
    // The same pixels through the dithering path: no error to spread.
    EXPECT_EQ(DitherStucki(b, BuildReductionPalette(b)), reduced);
}

TEST(ColorReduction, FlatButtonFaceHasNoDitherNoise)
{
    // A flat face with one light horizontal line: two colours, each spread over a wide area.
    Bitmap face(120, 30, RGBColor(51, 102, 153));
    for (int x = 10; x < 110; ++x)
        face.setPixel(x, 15, RGBColor(250, 250, 250));
    const QImage reduced = ReduceColors(face);
    const std::vector<int> indices = Indices(reduced);
    const std::set<int> used(indices.begin(), indices.end());
    // Exactly two indices in use means no dither pattern was mixed into either area.
    EXPECT_EQ(used.size(), 2u);
    EXPECT_EQ(reduced.color(reduced.pixelIndex(0, 0)), qRgb(51, 102, 153));
}

TEST(ColorReduction, ManyColoursKeepStaticEntriesAndStayClose)
{
    const Bitmap b = Gradient(256, 64);
    const QImage reduced = ReduceColors(b);
    ASSERT_EQ(reduced.colorCount(), kPaletteSize);
    // Static colours sit at both ends of the palette: static 0 to 9 at indices 0 to 9, and static
    // 10 to 19 at 246 to 255.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(reduced.color(i), StaticPaletteColors()[std::size_t(i)]);
        EXPECT_EQ(reduced.color(246 + i), StaticPaletteColors()[std::size_t(10 + i)]);
    }
    std::set<QRgb> adaptive;
    for (int i = kFirstAdaptiveIndex; i < kFirstAdaptiveIndex + kAdaptiveColorCount; ++i)
        adaptive.insert(reduced.color(i));
    // Over 200 distinct adaptive entries shows the adaptive range was filled from the picture, not
    // left as repeats.
    EXPECT_GT(adaptive.size(), 200u);

    // Each pixel stays near its colour, and dithering keeps the colour of
    // every small area: the mean over 4 x 4 blocks is nearer still.
    double pixelError = 0, blockError = 0;
    // Sums the absolute per-channel difference over every pixel.
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QRgb a = Original(b, x, y), r = reduced.color(reduced.pixelIndex(x, y));
            pixelError += std::abs(qRed(a) - qRed(r)) + std::abs(qGreen(a) - qGreen(r)) + std::abs(qBlue(a) - qBlue(r));
        }
    // 256 x 64 divides evenly into 4 x 4 blocks, so no block reaches past the edge.
    for (int by = 0; by < b.height(); by += 4)
        for (int bx = 0; bx < b.width(); bx += 4) {
            int diff[3] = {0, 0, 0};
            for (int y = by; y < by + 4; ++y)
                for (int x = bx; x < bx + 4; ++x) {
                    const QRgb a = Original(b, x, y), r = reduced.color(reduced.pixelIndex(x, y));
                    diff[0] += qRed(a) - qRed(r);
                    diff[1] += qGreen(a) - qGreen(r);
                    diff[2] += qBlue(a) - qBlue(r);
                }
            // Differences are summed with their signs within a block, so errors that dithering
            // spreads and cancels do not count; dividing by 16 gives the block's mean error.
            blockError += (std::abs(diff[0]) + std::abs(diff[1]) + std::abs(diff[2])) / 16.0;
        }
    // samples is the number of channel values; samples / 16 is the number of channel values per
    // block mean, which turns both sums into per-channel averages.
    const double samples = 3.0 * b.width() * b.height();
    EXPECT_LT(pixelError / samples, 6.0);
    EXPECT_LT(blockError / (samples / 16), 1.5);

    // Reducing again must give an identical image, and two GIF encodings must give identical
    // bytes.
    EXPECT_EQ(ReduceColors(b), reduced);
    const Result<QByteArray> gif = StateImageGif(b);
    ASSERT_TRUE(gif.ok());
    EXPECT_EQ(*StateImageGif(b), *gif);
    // The bytes 0x21 0xF9 begin a GIF graphic control extension, which is where transparency would
    // be written.
    EXPECT_FALSE(gif->contains("\x21\xF9")) << "a graphic control block (transparency) was written";
}

TEST(ColorReduction, EmptyPictureGivesNoImage)
{
    // A default Bitmap has no pixels; both entry points return a null QImage instead of a
    // zero-sized one.
    EXPECT_TRUE(ReduceColors(Bitmap()).isNull());
    EXPECT_TRUE(DitherStucki(Bitmap(), kBlackWhite).isNull());
}
