// A JPEG file of several scans (every progressive one) is taken in whole
// before its first row comes out, every coefficient of every component
// kept: what that costs follows from the file's components and their
// sampling, within one bound for every file.
#include "platform/jpeg_reader.h"
#include "platform/out_of_memory.h"
#include "support/image_fixtures.h"
#include "support/memory_limit.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace fixtures;

namespace {

// The budget an icon is read with: 4096 pixels on a side.
PictureBudget IconBudget()
{
    return PictureBudget(4096, 4096LL * 4096);
}

// The first colour scan of every component, then each component's details.
std::vector<jpeg_scan_info> ProgressiveColourScans()
{
    return {{3, {0, 1, 2}, 0, 0, 0, 0}, {1, {0}, 1, 63, 0, 0}, {1, {1}, 1, 63, 0, 0}, {1, {2}, 1, 63, 0, 0}};
}

// The file with the width and height of its frame header set to side: a
// file that claims a picture it does not hold.
QByteArray Claiming(QByteArray jpeg, int side)
{
    const qsizetype frame = jpeg.indexOf("\xFF\xC2");
    if (frame < 0)
        return {};
    // The frame header: marker, length, precision, then height and width.
    for (const int at : {5, 7}) {
        jpeg[frame + at] = char(side >> 8);
        jpeg[frame + at + 1] = char(side & 0xFF);
    }
    return jpeg;
}

bool Near(int a, int b)
{
    return std::abs(a - b) <= 8;
}

} // namespace

// 2048 x 2048 was refused as damaged: its four components keep 32 MB of
// coefficients, and the cap was 8 bytes a pixel with nothing to spare.
TEST(JpegWorkingMemory, ProgressiveCmykPicturesReadAtTheirSize)
{
    for (const int side : {1400, 2048}) {
        SCOPED_TRACE(side);
        const QByteArray file = MakeProgressiveCmykJpeg(side, side, 200);
        PictureBudget budget = IconBudget();
        const Result<QImage> image = DecodeJpeg(file, &budget);
        ASSERT_TRUE(image.ok()) << image.message().toStdString();
        ASSERT_EQ(image->size(), QSize(side, side));
        // Cyan runs across, magenta down; yellow 128; all scaled by black 200.
        const QRgb middle = image->pixel(side / 2, side / 4);
        EXPECT_TRUE(Near(qRed(middle), 127 * 200 / 255)) << qRed(middle);
        EXPECT_TRUE(Near(qGreen(middle), 63 * 200 / 255)) << qGreen(middle);
        EXPECT_TRUE(Near(qBlue(middle), 128 * 200 / 255)) << qBlue(middle);
    }
}

// Small files claiming 6000 x 6000: four full-size components would keep
// 288 MB of coefficients, more than any file may, and that is the reason
// given; three components with the colour at a quarter keep 108 MB, within
// the bound, so such a file is judged by what it holds (here: too little).
TEST(JpegWorkingMemory, AFileNeedingMoreThanTheBoundIsTooLargeToReadWithItsSize)
{
    const struct {
        const char* what;
        QByteArray file;
        bool tooLargeToRead;
    } cases[] = {
        {"CMYK", Claiming(MakeProgressiveCmykJpeg(16, 16), 6000), true},
        {"colour", Claiming(MakeJpeg(SolidImage(16, 16, 0xFF336699u), ProgressiveColourScans()), 6000), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.file.isEmpty()) << "no progressive frame header";
        for (const bool asIcon : {false, true}) {
            PictureBudget budget = IconBudget();
            const Result<QImage> image = DecodeJpeg(c.file, asIcon ? &budget : nullptr);
            ASSERT_FALSE(image.ok());
            const QString& message = image.message();
            EXPECT_EQ(message.contains(QStringLiteral("too large to read")), c.tooLargeToRead) << message.toStdString();
            if (c.tooLargeToRead) {
                EXPECT_TRUE(message.contains(QStringLiteral("6000 x 6000"))) << message.toStdString();
                EXPECT_FALSE(message.contains(QStringLiteral("damaged"))) << message.toStdString();
            }
        }
    }
}

// Running out of memory is no damage either, whether the library's own
// allocations fail or the picture's pixels do not fit.
TEST(JpegWorkingMemory, RunningShortOfMemoryIsAnErrorThatSaysSo)
{
    if (!kAddressSpaceCanBeLimited)
        GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        // Its coefficients take 32 MB.
        {"in the library", MakeProgressiveCmykJpeg(2048, 2048)},
        // Read row by row in little memory, but its pixels take 16 MB.
        {"for the pixels", MakeJpeg(SolidImage(2048, 2048, 0xFF336699u))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRunningShortOfMemory(4 << 20, [&] {
            const Result<QImage> image = DecodeJpeg(c.file);
            return image.ok() ? QString() : image.message();
        });
    }
}
