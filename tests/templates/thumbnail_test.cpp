#include "templates/thumbnail.h"

#include "support/peak_memory.h"
#include "template_fixtures.h"
#include "templates/thumbnail_grid.h"

#include <gtest/gtest.h>

namespace {

const QSize kSize(kThumbnailWidth, kThumbnailHeight);

TTemplateConfig ThinEdged(TColor fill, int states = 3)
{
    TTemplateConfig t = MakeTemplate("t", fill, states);
    for (int k = 1; k <= states; ++k) {
        t.horEdge(k) = 1;
        t.verEdge(k) = 1;
    }
    return t;
}

// The colour a state pixel takes once recoloured with tpl's own settings.
QRgb AdjustedRgb(TColor c, const TTemplateConfig& tpl)
{
    const TColor adjusted = AdjustSingleColor(c, TemplateColorSettings(tpl));
    return qRgb(RedOf(adjusted), GreenOf(adjusted), BlueOf(adjusted));
}

} // namespace

TEST(Thumbnail, StatesAreRecolouredWithTheTemplatesOwnSettings)
{
    TTemplateConfig t = ThinEdged(RGBColor(200, 100, 50), 2);
    t.Invert = -1;
    const ThumbnailLooks looks = DrawThumbnailLooks(t, kSize);
    ASSERT_TRUE(looks.has(1));
    ASSERT_TRUE(looks.has(2));
    EXPECT_FALSE(looks.has(3));
    EXPECT_EQ(RecolouredState(t, 1).pixel(5, 5), RGBColor(55, 155, 205));
    EXPECT_EQ(looks.Normal.pixel(45, 12), qRgb(55, 155, 205));
}

TEST(Thumbnail, AStateWithoutANumberOrAnImageIsAbsent)
{
    TTemplateConfig noNumber = ThinEdged(clRed);
    noNumber.StateImage2 = 0;
    TTemplateConfig noImage = ThinEdged(clRed);
    noImage.StateBitmap3 = Bitmap();
    EXPECT_FALSE(DrawThumbnailLooks(noNumber, kSize).has(2));
    EXPECT_FALSE(DrawThumbnailLooks(noImage, kSize).has(3));
    EXPECT_TRUE(RecolouredState(noNumber, 2).isEmpty());
    EXPECT_TRUE(DrawThumbnailState(noImage, 3, kSize).isNull());
}

TEST(Thumbnail, ThePictureIsTransparentWhereTheTemplateIs)
{
    const TTemplateConfig t = ThinEdged(RGBColor(10, 120, 200));
    const QImage picture = DrawThumbnailState(t, 1, kSize);
    ASSERT_EQ(picture.size(), kSize);
    // The one-pixel white border is copied directly and stays the
    // transparent colour; the filtered centre is the fill, opaque.
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(89, 23)), 0);
    EXPECT_EQ(picture.pixel(45, 12), qRgb(10, 120, 200));
}

TEST(Thumbnail, EachStateShowsItsOwnImage)
{
    TTemplateConfig t = ThinEdged(clRed);
    t.StateBitmap2 = MakeTemplate("t", clLime).StateBitmap2;
    t.StateBitmap3 = MakeTemplate("t", clBlue).StateBitmap3;
    const ThumbnailLooks looks = DrawThumbnailLooks(t, kSize);
    EXPECT_EQ(looks.look(1).pixel(45, 12), qRgb(255, 0, 0));
    EXPECT_EQ(looks.look(2).pixel(45, 12), qRgb(0, 255, 0));
    EXPECT_EQ(looks.look(3).pixel(45, 12), qRgb(0, 0, 255));
    EXPECT_EQ(DrawThumbnailState(t, 2, kSize), looks.Hot);
}

// A template at the largest size one file may hold is drawn into thumbnail
// looks one state at a time: its recoloured copy and the nine-slice
// stretch's copy of its centre, some two states' worth. Recolouring all
// three first would hold four.
TEST(Thumbnail, TheLooksOfALargeTemplateAreDrawnOneStateAtATime)
{
    TTemplateConfig big;
    big.ImageCount = 3;
    big.TransparentColor = clWhite;
    big.Brightness = 20;
    for (int k = 1; k <= 3; ++k) {
        big.stateImage(k) = k;
        big.horEdge(k) = 8;
        big.verEdge(k) = 8;
        big.stateBitmap(k) = Bitmap(kMaxStateImageSide, kMaxStateImageSide, RGBColor(40 * k, 90, 200));
    }
    const qint64 stateBytes = qint64(kMaxStateImageSide) * kMaxStateImageSide * 3;

    ThumbnailLooks looks;
    const qint64 peak = PeakMemoryGrowth([&] { looks = DrawThumbnailLooks(big, kSize); });
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(looks.look(k).size(), kSize) << "state " << k;
    EXPECT_EQ(looks.Down.pixel(45, 12), AdjustedRgb(RGBColor(120, 90, 200), big));
    if (kMeasuresPeakMemory && peak >= 0) {
        EXPECT_LT(peak, stateBytes * 5 / 2) << "the memory rose by " << peak / (1024 * 1024) << " MB";
    }
}
