/*
 * Checks the GIF, ICO and JPEG encoders by reading their bytes back, either through Qt's own image
 * readers or field by field in little-endian order. GIF and JPEG output must be byte-for-byte the
 * same for the same input, and the decoded pixels must match exactly (GIF) or within a tolerance
 * (JPEG). The ICO test walks the directory and the DIB of each entry, including the AND mask. Each
 * encoder must also refuse input its format cannot hold, with a message.
 */
#include "platform/gif_writer.h"
#include "platform/ico_writer.h"
#include "platform/jpeg_writer.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Fills an 8-bit paletted image with index (x + y) mod the palette size, so every entry appears
// and a pixel's expected colour follows from its position.
QImage Paletted(int w, int h, const QList<QRgb>& table)
{
    QImage image(w, h, QImage::Format_Indexed8);
    image.setColorTable(table);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, uint((x + y) % table.size()));
    return image;
}

QImage Decode(const QByteArray& bytes, const char* format)
{
    // Converted to ARGB32 so pixel() returns values directly comparable with qRgb and qRgba
    // results.
    return QImage::fromData(bytes, format).convertToFormat(QImage::Format_ARGB32);
}

int U16(const QByteArray& b, int at)
{
    // Reads a little-endian 16-bit field at a byte offset; the caller keeps the offset inside the
    // array.
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 U32(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

}  // namespace

TEST(GifWriter, RoundTripsPaletteAndTransparency)
{
    const QImage image = Paletted(5, 3, {qRgb(255, 255, 255), qRgb(200, 10, 20), qRgb(0, 90, 250)});
    // Palette index 0 (white) is made the transparent one.
    Result<QByteArray> gif = EncodeGif(image, 0);
    ASSERT_TRUE(gif) << gif.message().toStdString();
    EXPECT_TRUE(gif->startsWith("GIF89a"));
    const QImage back = Decode(*gif, "GIF");
    ASSERT_EQ(back.size(), image.size());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const int index = (x + y) % 3;
            // Pixels with index 0 must decode transparent; the others must keep their exact
            // palette colour.
            if (index == 0)
                EXPECT_EQ(qAlpha(back.pixel(x, y)), 0) << x << "," << y;
            else
                EXPECT_EQ(back.pixel(x, y), image.color(index)) << x << "," << y;
        }
    // Encoding twice must give identical bytes.
    EXPECT_EQ(*EncodeGif(image, 0), *gif) << "same picture, same bytes";
}

TEST(GifWriter, WritesOpaquePicturesAndPalettesOfAnySize)
{
    // Palette sizes of 1, 2, 3, 17 and 256 cover the smallest, non-power-of-two and largest
    // tables.
    for (int colors : {1, 2, 3, 17, 256}) {
        QList<QRgb> table;
        for (int i = 0; i < colors; ++i)
            table.append(qRgb(i, 255 - i, (i * 7) % 256));
        const QImage image = Paletted(16, 16, table);
        // -1 asks for no transparent index, so every pixel, including index 0 at (0,0), must be
        // opaque.
        Result<QByteArray> gif = EncodeGif(image, -1);
        ASSERT_TRUE(gif) << colors;
        const QImage back = Decode(*gif, "GIF");
        ASSERT_EQ(back.size(), image.size()) << colors;
        // At (15,15) the index is 30 mod the palette size, for example 30 % 17 = 13.
        EXPECT_EQ(back.pixel(15, 15), image.color(30 % colors)) << colors;
        EXPECT_EQ(qAlpha(back.pixel(0, 0)), 255) << colors;
    }
}

TEST(GifWriter, RefusesWhatAGifCannotHold)
{
    const QImage good = Paletted(4, 4, {qRgb(1, 2, 3), qRgb(4, 5, 6)});
    QImage strayPixel = good;
    // Index 7 with a two-colour table, written straight into the scan line.
    strayPixel.scanLine(1)[1] = 7;  // setPixel refuses this
    struct Case {
        const char* what;
        QImage image;
        int transparent;
    } cases[] = {
        {"null picture", QImage(), -1},
        {"not paletted", QImage(4, 4, QImage::Format_RGB32), -1},
        {"transparent index past the palette", good, 2},
        {"transparent index below -1", good, -2},
        {"pixel past the palette", strayPixel, -1},
    };
    // Each case must fail and carry a non-empty message.
    for (const Case& c : cases) {
        Result<QByteArray> gif = EncodeGif(c.image, c.transparent);
        ASSERT_FALSE(gif) << c.what;
        EXPECT_FALSE(gif.message().isEmpty()) << c.what;
    }
}

TEST(IcoWriter, WritesOneEntryPerPictureWithAlphaAndMask)
{
    QImage small(16, 16, QImage::Format_ARGB32);
    small.fill(qRgba(0, 0, 0, 0));
    // Only two pixels are opaque, so the mask decides almost every pixel.
    small.setPixel(3, 4, qRgba(10, 200, 30, 255));
    small.setPixel(15, 0, qRgba(250, 100, 0, 255));
    QImage large(32, 32, QImage::Format_ARGB32);
    large.fill(qRgba(20, 40, 60, 255));
    large.setPixel(0, 0, qRgba(0, 0, 0, 0));

    Result<QByteArray> ico = EncodeIco({small, large});
    ASSERT_TRUE(ico) << ico.message().toStdString();
    const QByteArray& b = *ico;
    // Header: reserved 0, type 1 (icon), then the image count.
    EXPECT_EQ(U16(b, 0), 0);
    EXPECT_EQ(U16(b, 2), 1);
    ASSERT_EQ(U16(b, 4), 2);
    // Each directory entry is 16 bytes, starting at 6; its first byte is the width.
    EXPECT_EQ(uchar(b[6]), 16);
    EXPECT_EQ(uchar(b[6 + 16]), 32);
    const quint32 firstOffset = U32(b, 6 + 12);
    const quint32 firstSize = U32(b, 6 + 8);
    // The first image must follow the header and both entries directly: 6 + 2 * 16 = 38.
    EXPECT_EQ(firstOffset, 6u + 2 * 16);
    EXPECT_EQ(U32(b, 6 + 16 + 12), firstOffset + firstSize);
    // Images are packed back to back and the last ends the file.
    EXPECT_EQ(U32(b, 6 + 16 + 12) + U32(b, 6 + 16 + 8), quint32(b.size()));
    // Information header: height doubled for the mask, 32 bits.
    EXPECT_EQ(U32(b, int(firstOffset) + 8), 32u);
    EXPECT_EQ(U16(b, int(firstOffset) + 14), 32);
    // The mask of the top row (stored last) marks all but pixel 15.
    const int maskTopRow = int(firstOffset) + 40 + 16 * 16 * 4 + 15 * 4;
    EXPECT_EQ(uchar(b[maskTopRow]), 0xFF);
    // 0xFF marks pixels 0..7 of the top row transparent and 0xFE marks 8..14, leaving pixel 15,
    // the opaque one, clear.
    EXPECT_EQ(uchar(b[maskTopRow + 1]), 0xFE);

    QImageReader reader;
    QBuffer buffer(&ico.value());
    reader.setDevice(&buffer);
    reader.setFormat("ico");
    // Qt's own ICO reader must find both entries and read the first, the 16-pixel one.
    EXPECT_EQ(reader.imageCount(), 2);
    const QImage back = reader.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(back.size(), QSize(16, 16));
    EXPECT_EQ(back.pixel(3, 4), small.pixel(3, 4));
    EXPECT_EQ(back.pixel(15, 0), small.pixel(15, 0));
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
}

TEST(IcoWriter, RefusesEmptyAndOversizedPictures)
{
    EXPECT_FALSE(EncodeIco({}));
    EXPECT_FALSE(EncodeIco({QImage()}));
    // A side of 257 is over the 256 an entry's size byte can express.
    EXPECT_FALSE(EncodeIco({QImage(257, 16, QImage::Format_ARGB32)}));
    QImage side256(256, 256, QImage::Format_ARGB32);
    side256.fill(Qt::red);
    Result<QByteArray> ico = EncodeIco({side256});
    ASSERT_TRUE(ico);
    // An entry's width byte holds 0 to mean 256.
    EXPECT_EQ(uchar(ico->at(6)), 0) << "a side of 256 is written as 0";
}

TEST(JpegWriter, WritesBaselineFilesThatDecodeClose)
{
    QImage image(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            image.setPixel(x, y, qRgb(x * 10, y * 15, 120));
    // Quality 90 on a gradient so the comparison below spans distinct colours.
    Result<QByteArray> jpeg = EncodeJpeg(image, 90);
    ASSERT_TRUE(jpeg) << jpeg.message().toStdString();
    EXPECT_TRUE(jpeg->startsWith("\xFF\xD8"));
    // FF C0 is the baseline frame marker and FF C2 the progressive one.
    EXPECT_TRUE(jpeg->contains("\xFF\xC0")) << "baseline frame";
    EXPECT_FALSE(jpeg->contains("\xFF\xC2")) << "not progressive";
    EXPECT_EQ(*EncodeJpeg(image, 90), *jpeg) << "same picture, same bytes";

    const QImage back = Decode(*jpeg, "JPEG");
    ASSERT_EQ(back.size(), image.size());
    for (QPoint at : {QPoint(0, 0), QPoint(12, 8), QPoint(23, 15)}) {
        // Lossy coding may move each channel by up to 12.
        EXPECT_NEAR(qRed(back.pixel(at)), qRed(image.pixel(at)), 12);
        EXPECT_NEAR(qGreen(back.pixel(at)), qGreen(image.pixel(at)), 12);
        EXPECT_NEAR(qBlue(back.pixel(at)), qBlue(image.pixel(at)), 12);
    }
}

TEST(JpegWriter, QualityTradesSizeAndOutOfRangeIsClamped)
{
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (y * 29) % 256));
    const QByteArray low = *EncodeJpeg(image, 20);
    const QByteArray high = *EncodeJpeg(image, 95);
    // Lower quality must give a smaller file for the same noisy picture.
    EXPECT_LT(low.size(), high.size());
    // Quality is clamped to 1..100: 0 gives the bytes of 1 and 500 the bytes of 100.
    EXPECT_EQ(*EncodeJpeg(image, 0), *EncodeJpeg(image, 1));
    EXPECT_EQ(*EncodeJpeg(image, 500), *EncodeJpeg(image, 100));
    EXPECT_FALSE(EncodeJpeg(QImage(), 90));
}
