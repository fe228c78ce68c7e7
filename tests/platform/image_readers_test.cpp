/*
 * Checks the GIF, ICO and JPEG decoders against files built in memory, each decode giving a Result
 * whose ok() must hold before the QImage is read and whose message() explains a refusal. The GIF
 * tests cover a transparent palette entry and a frame placed on a larger logical screen. The ICO
 * tests cover every pixel depth, a bitfield header, choosing or scaling to a 16-pixel image, and a
 * damaged directory. The JPEG tests check colour within a tolerance, and every format gets empty,
 * cut and tampered input that must be refused.
 */
#include "platform/gif_reader.h"
#include "platform/ico_reader.h"
#include "platform/jpeg_reader.h"
#include "support/image_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace fixtures;

namespace {

// Opaque ARGB values, so an exact pixel() comparison also checks that alpha is 255.
constexpr QRgb kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu;

} // namespace

TEST(GifReader, ReadsTheFrameWithItsTransparentColour)
{
    // The six indexes run row by row over 3 x 2, so the top row is red, green, blue and the bottom
    // row is blue, green, red; index 1 (green) is transparent, so (1,0) and (1,1) must come out
    // with alpha 0.
    const QByteArray gif = MakeGif(3, 2, {kRed, kGreen, kBlue}, {0, 1, 2, 2, 1, 0}, /*transparent*/ 1);
    const Result<QImage> image = DecodeGif(gif);
    ASSERT_TRUE(image.ok()) << image.message().toStdString();
    ASSERT_EQ(image->size(), QSize(3, 2));
    EXPECT_EQ(image->pixel(0, 0), kRed);
    EXPECT_EQ(qAlpha(image->pixel(1, 0)), 0);
    EXPECT_EQ(image->pixel(2, 0), kBlue);
    EXPECT_EQ(qAlpha(image->pixel(1, 1)), 0);
    EXPECT_EQ(image->pixel(2, 1), kRed);
}

TEST(GifReader, PlacesTheFrameOnItsLogicalScreen)
{
    // A 2 x 2 green frame on a 5 x 4 screen; the assertions below show it at x 3..4, y 1..2, with
    // no transparent index (-1), and every screen pixel outside it left transparent.
    const QByteArray gif = MakeGif(2, 2, {kGreen}, {0, 0, 0, 0}, -1, 5, 4, 3, 1);
    const Result<QImage> image = DecodeGif(gif);
    ASSERT_TRUE(image.ok());
    ASSERT_EQ(image->size(), QSize(5, 4));
    EXPECT_EQ(qAlpha(image->pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image->pixel(2, 1)), 0);
    EXPECT_EQ(image->pixel(3, 1), kGreen);
    EXPECT_EQ(image->pixel(4, 2), kGreen);
    EXPECT_EQ(qAlpha(image->pixel(4, 3)), 0);
}

TEST(GifReader, RefusesDamagedAndOversizedFiles)
{
    // Decoding the untouched file first proves that each refusal below comes from the damage
    // alone.
    const QByteArray good = MakeSolidGif(8, 8, kRed);
    ASSERT_TRUE(DecodeGif(good).ok());
    EXPECT_FALSE(DecodeGif(QByteArray()).ok());
    EXPECT_FALSE(DecodeGif("GIF89a").ok());
    EXPECT_FALSE(DecodeGif(QByteArray("not a picture at all")).ok());
    // Cuts inside the header, inside the data and three bytes short of the end must all be
    // refused; the cut is printed so a failure names it.
    for (qsizetype cut : {qsizetype(10), qsizetype(20), qsizetype(30), good.size() - 3})
        EXPECT_FALSE(DecodeGif(good.left(cut)).ok()) << "cut at " << cut;

    QByteArray huge = good;
    // A file that claims a 65535 x 65535 screen but holds an 8 x 8 frame must be refused, not
    // given a screen that size.
    huge[6] = huge[7] = huge[8] = huge[9] = char(0xFF); // logical screen 65535 x 65535
    const Result<QImage> image = DecodeGif(huge);
    EXPECT_FALSE(image.ok());
}

TEST(IcoReader, ReadsAlphaAndMaskTransparency)
{
    QImage picture = SolidImage(16, 16, kBlue);
    // One fully transparent pixel; at 32 bits it is carried by alpha, at 24 bits only by the AND
    // mask, and both depths must decode it the same.
    picture.setPixel(0, 0, 0x00000000u);
    for (int bitCount : {32, 24}) {
        const Result<QImage> image = DecodeIco(MakeIco({{picture, bitCount}}));
        ASSERT_TRUE(image.ok()) << bitCount << ": " << image.message().toStdString();
        ASSERT_EQ(image->size(), QSize(16, 16));
        EXPECT_EQ(qAlpha(image->pixel(0, 0)), 0) << bitCount;
        EXPECT_EQ(image->pixel(5, 7), kBlue) << bitCount;
        EXPECT_EQ(image->pixel(15, 15), kBlue) << bitCount;
    }
}

namespace {

// A one-image icon with a colour table: indexes row by row from the top,
// the mask set where transparent is true.
QByteArray PaletteIco(int bitCount, int width, int height, const std::vector<QRgb>& palette,
                      const std::vector<int>& indexes, const std::vector<bool>& transparent)
{
    // The DIB starts with a 40-byte information header: size, width, height, planes, bit count,
    // then six zero fields that fill it to 40 bytes.
    QByteArray dib;
    PutU32(dib, 40);
    PutU32(dib, quint32(width));
    // The height is doubled because the DIB holds the colour rows followed by the mask rows.
    PutU32(dib, quint32(2 * height));
    PutU16(dib, 1);
    PutU16(dib, bitCount);
    for (int i = 0; i < 6; ++i)
        PutU32(dib, 0);
    for (QRgb c : palette)
        PutU32(dib, c & 0xFFFFFFu);
    // Rows are padded to whole 32-bit words; for width 16 at 4 bits that is (64 + 31) / 32 * 4 = 8
    // bytes, and the 1-bit mask row is (16 + 31) / 32 * 4 = 4 bytes.
    const int xorStride = ((width * bitCount + 31) / 32) * 4;
    const int andStride = ((width + 31) / 32) * 4;
    // Rows are stored bottom-up, so the last row of indexes is written first.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(xorStride, '\0');
        for (int x = 0; x < width; ++x) {
            const int bit = x * bitCount;
            // Pixels fill each byte from the high bits down; at 4 bits x = 0 gets shift 4 and x =
            // 1 shift 0, and at 8 bits the shift is always 0.
            const int shift = 8 - bitCount - bit % 8;
            row[bit / 8] = char(quint8(row[bit / 8]) | (indexes[std::size_t(y * width + x)] << shift));
        }
        dib += row;
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(andStride, '\0');
        for (int x = 0; x < width; ++x)
            if (transparent[std::size_t(y * width + x)])
                row[x / 8] = char(quint8(row[x / 8]) | (0x80 >> (x % 8)));
        dib += row;
    }
    QByteArray ico;
    PutU16(ico, 0);
    PutU16(ico, 1);
    PutU16(ico, 1);
    ico.append(char(width));
    ico.append(char(height));
    // The entry's colour count byte: 2 for 1 bit, 16 for 4 bits, and 0 for 8 bits because 256 does
    // not fit in a byte.
    ico.append(char(bitCount == 8 ? 0 : 1 << bitCount));
    ico.append('\0');
    PutU16(ico, 1);
    PutU16(ico, bitCount);
    PutU32(ico, quint32(dib.size()));
    // The image starts after the 6-byte header and the single 16-byte directory entry.
    PutU32(ico, 22);
    return ico + dib;
}

} // namespace

TEST(IcoReader, ReadsColourTablesOfEveryDepth)
{
    // 16 x 2: index x % colours on the top row, reversed on the bottom row;
    // the last pixel of the top row is masked out.
    for (int bitCount : {1, 4, 8}) {
        // Only the first 2 or 16 entries get distinct colours, so at 8 bits the other 240 stay
        // opaque black and are never used.
        const int colours = 1 << std::min(bitCount, 4);
        std::vector<QRgb> palette(std::size_t(1) << bitCount, 0xFF000000u);
        for (int i = 0; i < colours; ++i)
            palette[std::size_t(i)] = qRgb(i * 16, 255 - i * 16, i * 7);
        std::vector<int> indexes(32);
        std::vector<bool> transparent(32, false);
        for (int x = 0; x < 16; ++x) {
            indexes[std::size_t(x)] = x % colours;
            indexes[std::size_t(16 + x)] = (15 - x) % colours;
        }
        transparent[15] = true;
        // The expected 16 x 2 size is passed, as the icon is not 16 x 16.
        const Result<QImage> image = DecodeIco(PaletteIco(bitCount, 16, 2, palette, indexes, transparent), QSize(16, 2));
        ASSERT_TRUE(image.ok()) << bitCount << ": " << image.message().toStdString();
        ASSERT_EQ(image->size(), QSize(16, 2));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 16; ++x) {
                // The masked pixel must be transparent however its colour index was decoded.
                if (y == 0 && x == 15) {
                    EXPECT_EQ(qAlpha(image->pixel(x, y)), 0) << bitCount;
                    continue;
                }
                EXPECT_EQ(image->pixel(x, y), palette[std::size_t(indexes[std::size_t(y * 16 + x)])])
                    << bitCount << " at " << x << "," << y;
            }
    }
}

TEST(IcoReader, SkipsTheChannelMasksOfABitfieldImage)
{
    QImage picture = SolidImage(16, 16, kBlue);
    picture.setPixel(0, 15, kRed);
    QByteArray ico = MakeIco({{picture, 32}});
    // The DIB of a one-image icon starts at 22: a 6-byte header plus one 16-byte entry.
    const int dibAt = 22;
    QByteArray masks;
    for (quint32 mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu})
        PutU32(masks, mask);
    // The three channel masks go right after the 40-byte header, where a bitfield DIB keeps them,
    // pushing the pixels 12 bytes later.
    ico.insert(dibAt + 40, masks);
    ico[dibAt + 16] = char(3); // BI_BITFIELDS
    // Byte 14 is the low byte of the entry's size field (entry at 6, size at +8), grown by the 12
    // inserted bytes.
    ico[14] = char(quint8(ico[14]) + 12); // entry size
    const Result<QImage> image = DecodeIco(ico);
    ASSERT_TRUE(image.ok()) << image.message().toStdString();
    // The one red pixel sits at the bottom-left, so it proves the masks are skipped and that rows
    // are still flipped from bottom-up.
    EXPECT_EQ(image->pixel(0, 15), kRed);
    EXPECT_EQ(image->pixel(1, 15), kBlue);
    EXPECT_EQ(image->pixel(15, 0), kBlue);

    // Changing the first byte of the red mask gives channel masks that differ from the usual
    // layout, which the reader must refuse rather than misread.
    ico[dibAt + 40] = char(0x1F); // a channel layout of its own
    EXPECT_FALSE(DecodeIco(ico).ok());
}

TEST(IcoReader, TakesTheSixteenPixelImageOfAMultiSizeIcon)
{
    // Sizes 32, 16 and 48 are present, and the exact 16-pixel entry must be chosen, not the first
    // or the largest.
    const QByteArray ico = MakeIco({{SolidImage(32, 32, kRed), 32}, {SolidImage(16, 16, kGreen), 32},
                                    {SolidImage(48, 48, kBlue), 24}});
    const Result<QImage> image = DecodeIco(ico);
    ASSERT_TRUE(image.ok());
    EXPECT_EQ(image->size(), QSize(16, 16));
    EXPECT_EQ(image->pixel(8, 8), kGreen);
}

TEST(IcoReader, ScalesTheNearestSizeToSixteen)
{
    QImage big = SolidImage(32, 32, kRed);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x)
            big.setPixel(x, y, 0x00000000u); // left half transparent
    // With 64 and 32 on offer, 32 is nearest to 16 and is halved; its left half, at 24 bits
    // transparent only through the mask, becomes x 0..7 of the result.
    const QByteArray ico = MakeIco({{SolidImage(64, 64, kBlue), 32}, {big, 24}});
    const Result<QImage> image = DecodeIco(ico);
    ASSERT_TRUE(image.ok());
    ASSERT_EQ(image->size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(image->pixel(2, 8)), 0);
    EXPECT_EQ(image->pixel(13, 8), kRed);
}

TEST(IcoReader, RefusesDamagedFiles)
{
    const QByteArray good = MakeIco({{SolidImage(16, 16, kRed), 24}});
    ASSERT_TRUE(DecodeIco(good).ok());
    EXPECT_FALSE(DecodeIco(QByteArray()).ok());
    // A header of reserved 0, type 1 and a count of 0 images.
    EXPECT_FALSE(DecodeIco(QByteArray("\0\0\1\0\0\0", 6)).ok()); // no image
    // A count of 65535 entries, whose directory cannot fit in a 6-byte file.
    EXPECT_FALSE(DecodeIco(QByteArray("\0\0\1\0\xFF\xFF", 6)).ok()); // directory beyond the file
    for (int cut : {10, 22, 40, 70, 200})
        EXPECT_FALSE(DecodeIco(good.left(cut)).ok()) << "cut at " << cut;

    QByteArray farOffset = good;
    // Bytes 18..20 are the low three bytes of the entry's image offset (entry at 6, offset at
    // +12).
    farOffset[18] = farOffset[19] = farOffset[20] = char(0x7F); // image offset beyond the file
    EXPECT_FALSE(DecodeIco(farOffset).ok());

    QByteArray hugeWidth = good;
    // The DIB width field starts 4 bytes into the DIB at 22.
    hugeWidth[22 + 4] = hugeWidth[22 + 5] = hugeWidth[22 + 6] = char(0x7F); // DIB width
    EXPECT_FALSE(DecodeIco(hugeWidth).ok());
}

TEST(JpegReader, ReadsColourAndSize)
{
    const Result<QImage> image = DecodeJpeg(MakeJpeg(SolidImage(20, 10, 0xFFC81E3Cu)));
    ASSERT_TRUE(image.ok()) << image.message().toStdString();
    ASSERT_EQ(image->size(), QSize(20, 10));
    const QRgb p = image->pixel(10, 5);
    // JPEG is lossy, so each channel of the C8 1E 3C colour may drift by up to 4.
    EXPECT_NEAR(qRed(p), 0xC8, 4);
    EXPECT_NEAR(qGreen(p), 0x1E, 4);
    EXPECT_NEAR(qBlue(p), 0x3C, 4);
    // Alpha is always opaque, since JPEG carries none.
    EXPECT_EQ(qAlpha(p), 255);
}

TEST(JpegReader, RefusesDamagedFilesWithoutEndingTheProgram)
{
    const QByteArray good = MakeJpeg(SolidImage(16, 16, kRed));
    EXPECT_FALSE(DecodeJpeg(QByteArray()).ok());
    // A start-of-image marker and an APP0 marker with garbage after them.
    EXPECT_FALSE(DecodeJpeg(QByteArray("\xFF\xD8\xFF\xE0 garbage garbage garbage")).ok());
    EXPECT_FALSE(DecodeJpeg(good.left(40)).ok());
    QByteArray wrongMarker = good;
    // Byte 3 is the code of the marker after the start of image; 0x01 is not a segment the decoder
    // can use, and a decode failure must come back as a Result rather than end the process.
    wrongMarker[3] = char(0x01);
    EXPECT_FALSE(DecodeJpeg(wrongMarker.left(30)).ok());
}
