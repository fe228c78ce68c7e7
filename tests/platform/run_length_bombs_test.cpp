// Run-length BMPs whose codes skip a huge picture for a few bytes, and the
// budget a reader charges each picture against before allocating it.
#include "platform/bmp_codec.h"
#include "support/bomb_files.h"
#include "support/peak_memory.h"

#include <gtest/gtest.h>

using namespace bomb_files;

namespace {

// Codes that walk down rows rows, each with runs runs of length white
// pixels, then an end-of-line code.
QByteArray SkippingCodes(int rows, int runs, int length = 255)
{
    QByteArray codes;
    for (int y = 0; y < rows; ++y) {
        for (int i = 0; i < runs; ++i) {
            codes.append(char(length));
            codes.append(char(1));
        }
        codes.append(2, '\0'); // end of line
    }
    return codes;
}

// Move codes: 255 columns and 255 rows for four bytes.
QByteArray MovingCodes(int moves)
{
    QByteArray codes;
    for (int i = 0; i < moves; ++i)
        codes.append("\x00\x02\x00\xFF", 4);
    return codes;
}

} // namespace

// A 1 MB file of zeros claiming 16384 x 16000 pixels took about 800 MB:
// its end-of-line codes bought the whole picture.
TEST(RunLengthBombs, CodesThatPaintAlmostNothingCannotClaimAHugePicture)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"RLE8 zero-filled", ZeroFilledRleBmp(Rle::Eight)},
        {"RLE4 zero-filled", ZeroFilledRleBmp(Rle::Four)},
        {"RLE8 one pixel a row", RleBmp(Rle::Eight, 16384, 16000, SkippingCodes(16000, 1, 1))},
        {"RLE4 moves down the picture", RleBmp(Rle::Four, 16384, 16000, MovingCodes(62))},
        // 1028 rows of 1020 pixels fall 16 pixels short of a sixteenth.
        {"RLE8 just under a sixteenth painted", RleBmp(Rle::Eight, 4096, 4096, SkippingCodes(1028, 4))},
    };
    for (const Case& c : cases) {
        Result<Bitmap> decoded = Bitmap();
        const qint64 growth = PeakMemoryGrowth([&] { decoded = DecodeAnyBmp(c.bytes); });
        ASSERT_FALSE(decoded.ok()) << c.what;
        EXPECT_TRUE(decoded.message().contains(QLatin1String("too short"))) << decoded.message().toStdString();
        EXPECT_TRUE(decoded.message().contains(QLatin1String(" pixels"))) << decoded.message().toStdString();
        if (kMeasuresPeakMemory && growth >= 0) {
            EXPECT_LT(growth, 8 << 20) << c.what;
        }
    }
}

TEST(RunLengthBombs, PicturesTheirCodesReallyPaintStillRead)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        int width, height;
    };
    const Case cases[] = {
        // A real picture of 4 million pixels in a few kilobytes.
        {"RLE8 solid", SolidRleBmp(Rle::Eight, 2048, 2048), 2048, 2048},
        {"RLE4 solid", SolidRleBmp(Rle::Four, 2048, 2048), 2048, 2048},
        // Mostly black, a sixteenth painted.
        {"RLE8 a sixteenth painted", RleBmp(Rle::Eight, 4096, 4096, SkippingCodes(1029, 4)), 4096, 4096},
        // Below the floor, undrawn pixels cost nothing to claim.
        {"RLE8 small and empty", ZeroFilledRleBmp(Rle::Eight, 1024, 1024, 64), 1024, 1024},
    };
    for (const Case& c : cases) {
        const Result<Bitmap> decoded = DecodeAnyBmp(c.bytes);
        ASSERT_TRUE(decoded.ok()) << c.what << ": " << decoded.message().toStdString();
        EXPECT_EQ(decoded->width(), c.width) << c.what;
        EXPECT_EQ(decoded->height(), c.height) << c.what;
    }
    // Runs paint white from the bottom row up; the rest stays black.
    const Result<Bitmap> partly = DecodeAnyBmp(RleBmp(Rle::Eight, 4096, 4096, SkippingCodes(1029, 4)));
    ASSERT_TRUE(partly.ok());
    EXPECT_EQ(partly->pixel(1019, 4095), clWhite);
    EXPECT_EQ(partly->pixel(1020, 4095), clBlack);
    EXPECT_EQ(partly->pixel(0, 0), clBlack);
}

TEST(PictureBudget, RefusesBeforeAllocatingAndNamesTheSize)
{
    const QByteArray wide = SolidRleBmp(Rle::Eight, 300, 2);
    const QByteArray square = SolidRleBmp(Rle::Eight, 100, 100);

    PictureBudget sides(256, 1 << 20);
    const Result<Bitmap> tooWide = DecodeBmp(wide, sides);
    ASSERT_FALSE(tooWide.ok());
    EXPECT_TRUE(tooWide.message().contains(QLatin1String("300 x 2 pixels"))) << tooWide.message().toStdString();
    EXPECT_TRUE(tooWide.message().contains(QLatin1String("256"))) << tooWide.message().toStdString();
    EXPECT_EQ(sides.pixelsLeft(), 1 << 20) << "a refused picture costs nothing";

    // Two pictures of 10,000 pixels fit in 25,000; the third does not.
    PictureBudget total(256, 25000);
    EXPECT_TRUE(DecodeBmp(square, total).ok());
    EXPECT_TRUE(DecodeBmp(square, total).ok());
    const Result<Bitmap> third = DecodeBmp(square, total);
    ASSERT_FALSE(third.ok());
    EXPECT_TRUE(third.message().contains(QLatin1String("100 x 100 pixels"))) << third.message().toStdString();
    EXPECT_EQ(total.pixelsLeft(), 5000);
}
