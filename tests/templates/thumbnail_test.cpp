#include "templates/thumbnail.h"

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

} // namespace

TEST(Thumbnail, StatesAreRecolouredWithTheTemplatesOwnSettings)
{
    TTemplateConfig t = ThinEdged(RGBColor(200, 100, 50), 2);
    t.Invert = -1;
    const ThumbnailImages images = MakeThumbnailImages(t);
    ASSERT_TRUE(images.has(1));
    ASSERT_TRUE(images.has(2));
    EXPECT_FALSE(images.has(3));
    EXPECT_EQ(images.NormalImage.pixel(5, 5), RGBColor(55, 155, 205));
}

TEST(Thumbnail, AStateWithoutANumberOrAnImageIsAbsent)
{
    TTemplateConfig noNumber = ThinEdged(clRed);
    noNumber.StateImage2 = 0;
    TTemplateConfig noImage = ThinEdged(clRed);
    noImage.StateBitmap3 = Bitmap();
    EXPECT_FALSE(MakeThumbnailImages(noNumber).has(2));
    EXPECT_FALSE(MakeThumbnailImages(noImage).has(3));
    EXPECT_TRUE(DrawThumbnailState(noImage, MakeThumbnailImages(noImage), 3, kSize).isNull());
}

TEST(Thumbnail, ThePictureIsTransparentWhereTheTemplateIs)
{
    const TTemplateConfig t = ThinEdged(RGBColor(10, 120, 200));
    const QImage picture = DrawThumbnailState(t, MakeThumbnailImages(t), 1, kSize);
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
    const ThumbnailImages images = MakeThumbnailImages(t);
    EXPECT_EQ(DrawThumbnailState(t, images, 1, kSize).pixel(45, 12), qRgb(255, 0, 0));
    EXPECT_EQ(DrawThumbnailState(t, images, 2, kSize).pixel(45, 12), qRgb(0, 255, 0));
    EXPECT_EQ(DrawThumbnailState(t, images, 3, kSize).pixel(45, 12), qRgb(0, 0, 255));
}
