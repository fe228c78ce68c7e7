/*
 * Checks the built-in icon set. ShippedIcons lists each icon's name and format, and
 * ShippedIconFiles renders them into file bytes in the same order. Each file is decoded back with
 * Qt's image reader, and BMP files also with the program's own decoder, to check size,
 * transparency and image count. Rendering is compared byte for byte across two runs. The last two
 * tests cover ToTransparentPalette, which turns an ARGB picture into an 8-bit indexed one with
 * index 0 transparent and reduces pictures that have too many colours.
 */
#include "app/icon_palette.h"
#include "app/shipped_icons.h"
#include "rendering/icon_files.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

namespace {

// Decodes the bytes in memory and converts the result to ARGB32 so alpha can be read the same way
// for every format. When imageCount is given, it receives the number of images the reader reports;
// for ICO that is the number of sizes stored in the one file.
QImage ReadWithQt(const ShippedFile& file, int* imageCount = nullptr)
{
    // QBuffer takes a pointer to a modifiable QByteArray, so a local one is built from the const
    // file's bytes; it lives as long as the reader that uses it.
    QByteArray bytes = file.bytes;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    if (imageCount)
        *imageCount = reader.imageCount();
    // A failed read gives a null image, whose size then fails the caller's 16 x 16 check.
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Only alpha exactly 0 counts; a half-transparent pixel counts as opaque here.
int CountTransparent(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 0;
    return count;
}

}  // namespace

TEST(ShippedIcons, TwelveOrMoreIconsSpreadOverTheFourFormats)
{
    const QRegularExpression plainWord("^[a-z]+$");
    EXPECT_GE(ShippedIcons().size(), 12u);
    // std::map starts a missing format at 0, so a format with no icon at all fails the check of at
    // least 3 below.
    std::map<IconFormat, int> perFormat;
    QSet<QString> names;
    for (const ShippedIcon& icon : ShippedIcons()) {
        const QString name = QString::fromLatin1(icon.name);
        // Names are lower-case letters only, and each is unique.
        EXPECT_TRUE(plainWord.match(name).hasMatch()) << icon.name;
        EXPECT_FALSE(names.contains(name)) << icon.name;
        names.insert(name);
        ++perFormat[icon.format];
    }
    for (IconFormat format : {IconFormat::Gif, IconFormat::Ico, IconFormat::Bmp, IconFormat::Jpeg})
        EXPECT_GE(perFormat[format], 3) << int(format);
}

TEST(ShippedIcons, EveryFileDecodesAt16PixelsWithTheRightTransparency)
{
    Result<std::vector<ShippedFile>> files = ShippedIconFiles();
    ASSERT_TRUE(files) << files.message().toStdString();
    // Files and icons are paired by index, so both lists must have the same length and order; the
    // path check below catches any pairing that is off.
    ASSERT_EQ(files->size(), ShippedIcons().size());
    for (std::size_t i = 0; i < files->size(); ++i) {
        const ShippedFile& file = files.value()[i];
        const ShippedIcon& icon = ShippedIcons()[i];
        const std::string where = file.path.toStdString();
        EXPECT_TRUE(file.path.startsWith("images/" + QString::fromLatin1(icon.name) + ".")) << where;
        int imageCount = 0;
        const QImage image = ReadWithQt(file, &imageCount);
        ASSERT_EQ(image.size(), QSize(16, 16)) << where;
        // GIF and ICO must show real transparency. More than 8 and fewer than 256 - 32 = 224 of
        // the 256 pixels are fully clear, so an icon can be neither solid nor nearly empty. BMP
        // and JPEG must have no clear pixel.
        const bool transparentFormat = icon.format == IconFormat::Gif || icon.format == IconFormat::Ico;
        if (transparentFormat) {
            EXPECT_GT(CountTransparent(image), 8) << where;
            EXPECT_LT(CountTransparent(image), 16 * 16 - 32) << where;
        } else {
            EXPECT_EQ(CountTransparent(image), 0) << where;
        }
        if (icon.format == IconFormat::Ico) {
            // Each ICO holds exactly two images, one of 16 and one of 32 pixels.
            EXPECT_EQ(imageCount, 2) << where << ": 16 and 32 pixel images";
        }
        if (icon.format == IconFormat::Bmp) {
            // A BMP must also decode through the program's own DecodeIconFile at 16 x 16, not just
            // through Qt.
            Result<QImage> bmp = DecodeIconFile(file.bytes, kImageFileBmp);
            ASSERT_TRUE(bmp) << where << ": " << bmp.message().toStdString();
            EXPECT_EQ(bmp->width(), 16);
            EXPECT_EQ(bmp->height(), 16);
        }
    }
}

// Rendering must be deterministic: two calls give identical bytes for every file.
TEST(ShippedIcons, DrawingTwiceGivesTheSameFiles)
{
    Result<std::vector<ShippedFile>> first = ShippedIconFiles();
    Result<std::vector<ShippedFile>> second = ShippedIconFiles();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    ASSERT_EQ(first->size(), second->size());
    for (std::size_t i = 0; i < first->size(); ++i)
        EXPECT_EQ(first.value()[i].bytes, second.value()[i].bytes) << first.value()[i].path.toStdString();
}

// A 4 x 2 picture with a clear background. The colour (10,20,30) appears at alpha 255 and at alpha
// 200, and both map to index 1. A red pixel maps to index 2. A grey pixel at alpha 100 falls to
// index 0. That makes three entries: clear, (10,20,30) and red.
TEST(IconPalette, KeepsExactColoursAndMakesIndexZeroTransparent)
{
    QImage picture(4, 2, QImage::Format_ARGB32);
    // Every pixel starts fully clear, so unset pixels must map to index 0.
    picture.fill(qRgba(0, 0, 0, 0));
    picture.setPixel(1, 0, qRgba(10, 20, 30, 255));
    picture.setPixel(2, 0, qRgba(10, 20, 30, 200));  // opaque enough: same colour
    picture.setPixel(3, 1, qRgba(250, 0, 0, 255));
    picture.setPixel(0, 1, qRgba(90, 90, 90, 100));  // too faint: transparent
    const QImage paletted = ToTransparentPalette(picture);
    ASSERT_EQ(paletted.format(), QImage::Format_Indexed8);
    // Three entries only: the alpha-200 pixel adds no entry of its own.
    ASSERT_EQ(paletted.colorCount(), 3);
    EXPECT_EQ(paletted.pixelIndex(0, 0), 0);
    EXPECT_EQ(paletted.pixelIndex(0, 1), 0);
    EXPECT_EQ(paletted.pixelIndex(1, 0), 1);
    EXPECT_EQ(paletted.pixelIndex(2, 0), 1);
    EXPECT_EQ(paletted.pixelIndex(3, 1), 2);
    // The entry is stored fully opaque, although one of its source pixels had alpha 200.
    EXPECT_EQ(paletted.color(1), qRgb(10, 20, 30));
}

TEST(IconPalette, ReducesPicturesWithTooManyColours)
{
    // A 64 x 64 gradient. Red is x*4 and green is y*4, 64 levels each, and blue is (x*y)%256, so
    // there are far more than 256 colours to reduce.
    QImage picture(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
    const QImage paletted = ToTransparentPalette(picture);
    ASSERT_FALSE(paletted.isNull());
    EXPECT_LE(paletted.colorCount(), 256);
    // Every seventh pixel is sampled, and red and green must stay within 26 of the source. For
    // example, x=63 wants red near 252. Blue is not checked.
    for (int y = 0; y < 64; y += 7)
        for (int x = 0; x < 64; x += 7) {
            const QRgb c = paletted.color(paletted.pixelIndex(x, y));
            EXPECT_NEAR(qRed(c), x * 4, 26);
            EXPECT_NEAR(qGreen(c), y * 4, 26);
        }
}
