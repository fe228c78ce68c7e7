#include "rendering/resample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

Bitmap RowOf(const std::vector<int>& grey)
{
    Bitmap b(int(grey.size()), 1);
    for (int x = 0; x < int(grey.size()); ++x)
        b.setPixel(x, 0, RGBColor(grey[x], grey[x], grey[x]));
    return b;
}

std::vector<int> GreyRow(const Bitmap& b)
{
    std::vector<int> row;
    for (int x = 0; x < b.width(); ++x)
        row.push_back(RedOf(b.pixel(x, 0)));
    return row;
}

Bitmap Noise(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    Bitmap b(w, h);
    for (int i = 0; i < w * h * 3; ++i)
        b.bits()[i] = std::uint8_t(rng());
    return b;
}

// The resampler written out plainly, one sum per channel and pixel, with the
// vertical pass column by column. The fast passes must give the same bytes.
std::vector<std::pair<int, float>> ReferenceList(int i, int srcSize, int dstSize, TFilterProc f, float fw)
{
    const float scale = dstSize == 1  ? 1.0f / float(srcSize)
                        : srcSize == 1 ? float(dstSize)
                                       : float(dstSize - 1) / float(srcSize - 1);
    const float center = dstSize == 1 ? float(srcSize - 1) / 2.0f : float(i) / scale;
    const float w = scale < 1.0f ? fw / scale : fw;
    const float fscale = 1.0f / scale;
    std::vector<std::pair<int, float>> list;
    for (int j = int(std::floor(double(center) - w)); j <= int(std::ceil(double(center) + w)); ++j) {
        const float weight = scale < 1.0f ? f(float((double(center) - j) / fscale)) / fscale
                                          : f(float(double(center) - j));
        if (weight == 0.0f)
            continue;
        int p = j < 0 ? -j : j >= srcSize ? 2 * srcSize - 1 - j : j;
        p = std::min(std::max(p, 0), srcSize - 1);
        list.push_back({p, weight});
    }
    if (scale < 1.0f) {
        float sum = 0.0f;
        for (const auto& e : list)
            sum = sum + e.second;
        for (auto& e : list)
            e.second = e.second / sum;
    }
    return list;
}

std::uint8_t ReferenceRound(float s)
{
    return s > 255.0f ? 255 : s < 0.0f ? 0 : std::uint8_t(std::nearbyint(s));
}

Bitmap ReferenceStretch(const Bitmap& src, int dw, int dh, TFilterProc f, float fw)
{
    Bitmap work(dw, src.height());
    for (int i = 0; i < dw; ++i) {
        const auto list = ReferenceList(i, src.width(), dw, f, fw);
        for (int k = 0; k < src.height(); ++k)
            for (int c = 0; c < 3; ++c) {
                float sum = 0.0f;
                for (const auto& [p, weight] : list)
                    sum = sum + float(src.scanLine(k)[p * 3 + c]) * weight;
                work.scanLine(k)[i * 3 + c] = ReferenceRound(sum);
            }
    }
    Bitmap dst(dw, dh);
    for (int k = 0; k < dw; ++k)
        for (int i = 0; i < dh; ++i) {
            const auto list = ReferenceList(i, src.height(), dh, f, fw);
            for (int c = 0; c < 3; ++c) {
                float sum = 0.0f;
                for (const auto& [p, weight] : list)
                    sum = sum + float(work.scanLine(p)[k * 3 + c]) * weight;
                dst.scanLine(i)[k * 3 + c] = ReferenceRound(sum);
            }
        }
    return dst;
}

TEST(ResampleFilters, TableHoldsTheSevenKernelsInOrder)
{
    const char* names[] = {"Box", "Triangle", "Hermite", "Bell", "B-Spline", "Lanczos3", "Mitchell"};
    const float widths[] = {0.5f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 2.0f};
    for (std::size_t i = 0; i < ResampleFilters.size(); ++i) {
        EXPECT_STREQ(ResampleFilters[i].Name, names[i]);
        EXPECT_EQ(ResampleFilters[i].Width, widths[i]) << names[i];
    }
    EXPECT_EQ(ResampleFilters[kHermiteFilterIndex].Filter, &HermiteFilter);
}

TEST(ResampleFilters, KernelValuesAtTheirEdgesAndCentres)
{
    struct Case {
        TFilterProc filter;
        float t;
        float expected;
    };
    const Case cases[] = {
        {BoxFilter, -0.5f, 0.0f},     {BoxFilter, 0.5f, 1.0f},          {BoxFilter, 0.0f, 1.0f},
        {BoxFilter, 0.51f, 0.0f},     {TriangleFilter, 1.0f, 0.0f},     {TriangleFilter, -1.0f, 0.0f},
        {TriangleFilter, 0.25f, 0.75f}, {HermiteFilter, 1.0f, 0.0f},    {HermiteFilter, -1.0f, 0.0f},
        {HermiteFilter, 0.0f, 1.0f},  {HermiteFilter, 0.5f, 0.5f},      {HermiteFilter, 0.25f, 0.84375f},
        {BellFilter, 0.0f, 0.75f},    {BellFilter, 0.5f, 0.5f},         {BellFilter, 1.5f, 0.0f},
        {SplineFilter, 0.0f, float(2.0L / 3.0L)}, {SplineFilter, 1.0f, float(1.0L / 6.0L)},
        {SplineFilter, 2.0f, 0.0f},   {Lanczos3Filter, 0.0f, 1.0f},     {Lanczos3Filter, 3.0f, 0.0f},
        {MitchellFilter, 0.0f, float(8.0L / 9.0L)}, {MitchellFilter, 1.0f, float(1.0L / 18.0L)},
        {MitchellFilter, 2.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const auto it = std::find_if(ResampleFilters.begin(), ResampleFilters.end(),
                                     [&](const ResampleFilter& f) { return f.Filter == c.filter; });
        EXPECT_EQ(c.filter(c.t), c.expected) << it->Name << " at " << c.t;
    }
    // Lanczos3 has a negative lobe between 1 and 2.
    EXPECT_LT(Lanczos3Filter(1.5f), 0.0f);
    EXPECT_LT(MitchellFilter(1.5f), 0.0f);
}

TEST(Stretch, WorkedRows)
{
    struct Case {
        const char* what;
        std::vector<int> source;
        int width;
        int filter;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // Middle pixel: 0.5 of each; 100.5 and 127.5 round to even.
        {"close greys", {100, 101}, 5, kHermiteFilterIndex, {100, 100, 100, 101, 101}},
        {"black to white", {0, 255}, 5, kHermiteFilterIndex, {0, 40, 128, 215, 255}},
        {"same size", {3, 250, 17, 0, 99, 255, 128}, 7, kHermiteFilterIndex, {3, 250, 17, 0, 99, 255, 128}},
        {"one pixel spreads", {77}, 6, kHermiteFilterIndex, {77, 77, 77, 77, 77, 77}},
        // Ringing past a step: the sums at 3 and 7 are about -28 and 282
        // (Lanczos3) and -9 and 264 (Mitchell); they saturate instead of
        // wrapping round to 228 and 26.
        {"Lanczos3 step", {0, 0, 0, 255, 255, 255}, 11, 5, {0, 6, 0, 0, 0, 127, 255, 255, 255, 247, 255}},
        {"Mitchell step", {0, 0, 0, 255, 255, 255}, 11, 6, {0, 0, 0, 0, 14, 127, 241, 255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        const Bitmap src = RowOf(c.source);
        Bitmap dst(c.width, 1);
        ASSERT_TRUE(Stretch(src, dst, ResampleFilters[c.filter].Filter, ResampleFilters[c.filter].Width).ok()) << c.what;
        EXPECT_EQ(GreyRow(dst), c.expected) << c.what;
    }
}

TEST(Stretch, SameSizeIsTheIdentityForInterpolatingKernels)
{
    const Bitmap src = Noise(19, 13, 7);
    for (int f : {0, 1, kHermiteFilterIndex}) {
        Bitmap dst(19, 13);
        ASSERT_TRUE(Stretch(src, dst, ResampleFilters[f].Filter, ResampleFilters[f].Width).ok());
        EXPECT_EQ(dst, src) << ResampleFilters[f].Name;
    }
}

TEST(Stretch, OnePixelWideSourceFillsTheWidthInEveryChannel)
{
    Bitmap src(1, 2);
    src.setPixel(0, 0, RGBColor(10, 200, 77));
    src.setPixel(0, 1, RGBColor(10, 200, 77));
    Bitmap dst(9, 4);
    ASSERT_TRUE(Stretch(src, dst, HermiteFilter, 1.0f).ok());
    EXPECT_EQ(dst, Bitmap(9, 4, RGBColor(10, 200, 77)));
}

// Every sum of the fast passes equals the sum taken plainly in list order,
// for every kernel, enlarging and shrinking, with row lengths that do not
// fill whole vectors.
TEST(Stretch, MatchesThePlainAlgorithmByteForByte)
{
    struct Size {
        int sw, sh, dw, dh;
    };
    const Size sizes[] = {{90, 24, 300, 60}, {37, 29, 11, 7}, {5, 40, 23, 3}, {64, 64, 33, 129}, {2, 2, 17, 5}, {13, 1, 7, 9}};
    unsigned seed = 1;
    for (const Size& s : sizes) {
        const Bitmap src = Noise(s.sw, s.sh, seed++);
        for (const ResampleFilter& f : ResampleFilters) {
            Bitmap dst(s.dw, s.dh);
            ASSERT_TRUE(Stretch(src, dst, f.Filter, f.Width).ok());
            EXPECT_EQ(dst, ReferenceStretch(src, s.dw, s.dh, f.Filter, f.Width))
                << f.Name << " " << s.sw << "x" << s.sh << " to " << s.dw << "x" << s.dh;
        }
    }
}

TEST(Stretch, EmptySourceFailsAndLeavesTheDestination)
{
    Bitmap dst(4, 4, clRed);
    const Status status = Stretch(Bitmap(0, 3), dst, HermiteFilter, 1.0f);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.message(), "Source bitmap too small");
    EXPECT_EQ(dst, Bitmap(4, 4, clRed));
}

TEST(Stretch, RejectsAFilterWithoutAUsableWidth)
{
    Bitmap dst(4, 4, clRed);
    EXPECT_FALSE(Stretch(Bitmap(2, 2), dst, HermiteFilter, -1.0f).ok());
    EXPECT_FALSE(Stretch(Bitmap(2, 2), dst, HermiteFilter, std::nanf("")).ok());
    EXPECT_FALSE(Stretch(Bitmap(2, 2), dst, nullptr, 1.0f).ok());
    EXPECT_EQ(dst, Bitmap(4, 4, clRed));
}

// A destination one pixel across would give a scale of 0; it samples the
// middle of the source instead, with the shrinking window over the whole
// row. (The reflection skips pixel 0 on the left and repeats the last pixel
// on the right, so [0, 255] weighs 255 a little more.)
TEST(Stretch, OnePixelDestinationSamplesTheMiddle)
{
    Bitmap single(1, 1);
    ASSERT_TRUE(Stretch(RowOf({0, 255}), single, HermiteFilter, 1.0f).ok());
    EXPECT_EQ(GreyRow(single), std::vector<int>{147});

}

// Shrinking keeps a flat colour flat: the window's weights are divided by
// their sum, so no stripes appear on a button drawn lower than its template.
TEST(Stretch, ShrinkingKeepsAFlatColourFlat)
{
    const Bitmap uniform(90, 26, RGBColor(90, 140, 190));
    for (const auto& [w, h] : {std::pair{1, 1}, {1, 17}, {23, 1}, {80, 24}, {60, 20}, {89, 25}}) {
        Bitmap dst(w, h);
        ASSERT_TRUE(Stretch(uniform, dst, HermiteFilter, 1.0f).ok());
        EXPECT_EQ(dst, Bitmap(w, h, RGBColor(90, 140, 190))) << w << "x" << h;
    }
}

// Kernels wider than a tiny source reach past one reflection; those pixels
// are clamped to the edge (and the sanitizer build checks no read strays).
TEST(Stretch, KernelsWiderThanTheSourceStayInside)
{
    const Bitmap uniform(2, 1, RGBColor(100, 100, 100));
    for (const ResampleFilter& f : ResampleFilters) {
        for (const auto& [w, h] : {std::pair{9, 9}, {1, 1}, {2, 3}}) {
            Bitmap dst(w, h);
            ASSERT_TRUE(Stretch(uniform, dst, f.Filter, f.Width).ok());
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    EXPECT_NEAR(RedOf(dst.pixel(x, y)), 100, 3) << f.Name << " " << w << "x" << h;
        }
    }
}

TEST(Stretch, EmptyDestinationIsLeftEmpty)
{
    Bitmap dst;
    EXPECT_TRUE(Stretch(Noise(3, 3, 1), dst, HermiteFilter, 1.0f).ok());
    EXPECT_TRUE(dst.isEmpty());
}

} // namespace

// Pictures of millions of pixels are shared out over threads by rows; the
// bytes must stay those of the plain algorithm, also where one thread's rows
// meet the next one's.
TEST(Stretch, LargePicturesMatchThePlainAlgorithmByteForByte)
{
    struct Size {
        int sw, sh, dw, dh;
    };
    const Size sizes[] = {{2048, 1100, 97, 31}, {1500, 2900, 7, 300}, {1800, 1300, 1, 1}};
    unsigned seed = 11;
    for (const Size& s : sizes) {
        const Bitmap src = Noise(s.sw, s.sh, seed++);
        Bitmap dst(s.dw, s.dh);
        ASSERT_TRUE(Stretch(src, dst, HermiteFilter, 1.0f).ok());
        EXPECT_EQ(dst, ReferenceStretch(src, s.dw, s.dh, HermiteFilter, 1.0f))
            << s.sw << "x" << s.sh << " to " << s.dw << "x" << s.dh;
    }
}

// A part of a picture stretches as that part copied out would; a part
// reaching outside the picture is refused.
TEST(Stretch, PartOfAPictureStretchesAsTheCopiedPart)
{
    const Bitmap src = Noise(41, 33, 5);
    const QRect parts[] = {{0, 0, 41, 33}, {3, 4, 20, 9}, {40, 32, 1, 1}, {0, 10, 41, 2}, {17, 0, 2, 33}};
    for (const QRect& part : parts) {
        Bitmap copied(part.width(), part.height());
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                copied.setPixel(x, y, src.pixel(part.x() + x, part.y() + y));
        Bitmap fromPart(29, 13), fromCopy(29, 13);
        ASSERT_TRUE(Stretch(src, part, fromPart, MitchellFilter, 2.0f).ok());
        ASSERT_TRUE(Stretch(copied, fromCopy, MitchellFilter, 2.0f).ok());
        EXPECT_EQ(fromPart, fromCopy) << part.x() << "," << part.y() << " " << part.width() << "x" << part.height();
    }
    Bitmap dst(5, 5, clWhite);
    for (const QRect& outside : {QRect(30, 0, 12, 5), QRect(-1, 0, 5, 5), QRect(0, 0, 0, 5)}) {
        EXPECT_FALSE(Stretch(src, outside, dst, HermiteFilter, 1.0f).ok());
        EXPECT_EQ(dst, Bitmap(5, 5, clWhite));
    }
}
