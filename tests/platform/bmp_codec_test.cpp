/*
 * Checks the BMP codec by building files byte by byte and comparing what DecodeAnyBmp returns with
 * a Bitmap drawn in memory. The helpers in the anonymous namespace turn one picture into raw pixel
 * bytes. packRows does this at a chosen depth, using a colour-to-value function for each channel
 * layout. runLength does it as 8- or 4-bit run-length data. BmpFileBytes and BmpLayout then wrap
 * those bytes in headers. The output of EncodeBmp is checked field by field, EncodedBmpBytes must
 * predict its length, and a malformed file must fail with a message that names its cause.
 */
#include "platform/bmp_codec.h"
#include "platform/byte_stream.h"
#include "support/bmp_layout.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

namespace {

// A small picture in four colours whose channels are all 0 or 255, so every
// variant (down to 5-bit channels) holds it exactly. Width 6 leaves padding
// at the end of the rows of most depths.
const std::vector<TColor> kColors = {clBlack, clWhite, clRed, clAqua};

// Each pair of columns moves one colour further along kColors per row: pixel (x, y) takes
// kColors[(x / 2 + y) % 4], so (2, 0) is white and (4, 4) is red.
Bitmap original()
{
    Bitmap b(6, 5);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            b.setPixel(x, y, kColors[std::size_t((x / 2 + y) % 4)]);
    return b;
}

// Gives the palette index of a colour in kColors. A colour not in the table maps to 0, the index
// of black.
std::uint32_t indexOf(TColor c)
{
    for (std::size_t i = 0; i < kColors.size(); ++i)
        if (kColors[i] == c)
            return std::uint32_t(i);
    return 0;
}

// Rows of the picture packed at the given depth, each padded to 4 bytes.
QByteArray packRows(const Bitmap& img, int bits, bool topDown, const std::function<std::uint32_t(TColor)>& value)
{
    QByteArray out;
    // Each row is rounded up to whole 32-bit words. At width 6, 24 bits give (144 + 31) / 32 * 4 =
    // 20 bytes for 18 bytes of pixels. 8 bits give 8 bytes for 6, and 32 bits give 24 bytes with
    // no padding.
    const int stride = (img.width() * bits + 31) / 32 * 4;
    for (int r = 0; r < img.height(); ++r) {
        // A bottom-up file stores the last picture row first; topDown keeps the rows in picture
        // order.
        const int y = topDown ? r : img.height() - 1 - r;
        QByteArray row(stride, '\0');
        for (int x = 0; x < img.width(); ++x) {
            const std::uint32_t v = value(img.pixel(x, y));
            if (bits < 8) {
                const int bit = x * bits;
                // Sub-byte depths fill each byte from its high bits. At 4 bits, pixel 0 shifts by
                // 4 into the high nibble and pixel 1 shifts by 0 into the low nibble.
                row[bit / 8] = char(std::uint8_t(row[bit / 8]) | (v << (8 - bits - bit % 8)));
            } else {
                // Wider depths store the value little-endian in bits / 8 bytes. The value from bgr
                // therefore comes out as blue, green, red, with a zero fourth byte at 32 bits.
                for (int i = 0; i < bits / 8; ++i)
                    row[x * bits / 8 + i] = char(std::uint8_t(v >> (8 * i)));
            }
        }
        out += row;
    }
    return out;
}

// Encoded runs only, one row after the other from the bottom, ended by the
// end-of-line and end-of-picture escapes.
QByteArray runLength(const Bitmap& img, bool four)
{
    QByteArray out;
    for (int r = 0; r < img.height(); ++r) {
        const int y = img.height() - 1 - r;
        // Each run is a count byte followed by the colour index. For the bottom row (y = 4) this
        // writes 2,0 then 2,1 then 2,2, followed by the row's 0,0 escape.
        for (int x = 0; x < img.width();) {
            const std::uint32_t index = indexOf(img.pixel(x, y));
            int n = 1;
            while (x + n < img.width() && indexOf(img.pixel(x + n, y)) == index)
                ++n;
            out += char(n);
            // In 4-bit run-length data a run alternates the two nibbles of its byte, so the index
            // goes into both nibbles to repeat a single colour.
            out += char(four ? (index << 4 | index) : index);
            x += n;
        }
        out += QByteArray("\0\0", 2);
    }
    out += QByteArray("\0\1", 2);
    return out;
}

// Packs blue into the low byte, then green, then red on top. Written little-endian, the bytes come
// out in BMP's blue, green, red order.
std::uint32_t bgr(TColor c) { return std::uint32_t(BlueOf(c)) | std::uint32_t(GreenOf(c)) << 8 | std::uint32_t(RedOf(c)) << 16; }
// Places the top five bits of each channel at bits 10, 5 and 0, the layout of uncompressed 16-bit
// files. A channel of 255 becomes 31 and 0 stays 0.
std::uint32_t rgb555(TColor c) { return std::uint32_t(RedOf(c) >> 3) << 10 | std::uint32_t(GreenOf(c) >> 3) << 5 | BlueOf(c) >> 3; }
// Works like rgb555, except green keeps six bits at bit 5, matching the masks 0xF800, 0x07E0 and
// 0x001F it is used with.
std::uint32_t rgb565(TColor c) { return std::uint32_t(RedOf(c) >> 3) << 11 | std::uint32_t(GreenOf(c) >> 2) << 5 | BlueOf(c) >> 3; }
// Red in the lowest byte, blue above it, alpha on top: an unusual order.
std::uint32_t rbxa(TColor c) { return std::uint32_t(RedOf(c)) | std::uint32_t(BlueOf(c)) << 8 | 0xFF000000u | std::uint32_t(GreenOf(c)) << 16; }

} // namespace

TEST(BmpCodec, WritesTheClassic24BitLayout)
{
    const Bitmap img = original();
    const QByteArray bytes = EncodeBmp(img);
    ByteReader in(bytes);
    std::uint16_t magic = 0, planes = 0, bits = 0;
    std::uint32_t fileSize = 0, reserved = 0, offset = 0, headerSize = 0, compression = 0, imageSize = 0;
    std::int32_t width = 0, height = 0;
    ASSERT_TRUE(in.readU16(magic) && in.readU32(fileSize) && in.readU32(reserved) && in.readU32(offset) &&
                in.readU32(headerSize) && in.readI32(width) && in.readI32(height) && in.readU16(planes) &&
                in.readU16(bits) && in.readU32(compression) && in.readU32(imageSize));
    // Read little-endian, 0x4D42 is the bytes 'B', 'M'. The offset 54 is the 14-byte file header
    // plus the 40-byte information header.
    EXPECT_EQ(magic, 0x4D42);
    EXPECT_EQ(offset, 54u);
    EXPECT_EQ(headerSize, 40u);
    EXPECT_EQ(width, 6);
    EXPECT_EQ(height, 5) << "bottom-up";
    EXPECT_EQ(bits, 24);
    EXPECT_EQ(imageSize, 20u * 5u) << "18-byte rows padded to 20";
    EXPECT_EQ(fileSize, std::uint32_t(bytes.size()));
    EXPECT_EQ(bytes.size(), 54 + 100);
    // The first row in the file is the bottom row.
    EXPECT_EQ(std::uint8_t(bytes[54 + 2]), RedOf(img.pixel(0, 4)));
    // Each row holds 6 x 3 = 18 pixel bytes, so bytes 18 and 19 of the first row are its zero
    // padding.
    EXPECT_EQ(bytes.mid(54 + 18, 2), QByteArray(2, '\0'));

    const Result<Bitmap> back = DecodeAnyBmp(bytes);
    ASSERT_TRUE(back.ok()) << back.message().toStdString();
    EXPECT_EQ(*back, img);
    // An empty Bitmap encodes to no bytes at all, not to a header with no pixels.
    EXPECT_TRUE(EncodeBmp(Bitmap()).isEmpty());
}

// Savers weigh a file from the length of its pictures before they encode
// any: every row padding (0 to 3 bytes) and the empty picture.
TEST(BmpCodec, TheEncodedLengthIsKnownWithoutEncoding)
{
    // At three bytes per pixel, widths 1, 2, 3, 4, 5 and 301 need 1, 2, 3, 0, 1 and 1 bytes of row
    // padding. The 0 x 0 size covers the empty picture.
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(2, 3), QSize(3, 2), QSize(4, 1), QSize(5, 7), QSize(301, 80)})
        EXPECT_EQ(EncodedBmpBytes(Bitmap(size.width(), size.height())), EncodeBmp(Bitmap(size.width(), size.height())).size())
            << size.width() << " x " << size.height();
    // 4096 x 3 = 12288 is a multiple of 4, so the length is just the 54 header bytes plus the
    // pixels. That is about 48 MB, counted in 64 bits without encoding anything.
    EXPECT_EQ(EncodedBmpBytes(Bitmap(4096, 4096)), 54 + qint64(4096) * 4096 * 3);
}

TEST(BmpCodec, ReadsEveryVariantToTheSamePixels)
{
    const Bitmap img = original();
    // Indices come from kColors. Black and white sit at 0 and 1 both there and in the two-colour
    // table, so the same lambda also packs the 1-bit case.
    const auto index = [](TColor c) { return indexOf(c); };
    const std::vector<TColor> two = {clBlack, clWhite};
    Bitmap blackWhite(6, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            blackWhite.setPixel(x, y, (x + y) % 3 ? clWhite : clBlack);

    struct Case {
        const char* what;
        Bitmap expected;
        QByteArray file;
    };
    // A height of -5 marks top-down rows. Header sizes 12, 108 and 124 select the core, V4 and V5
    // headers, and compression 1, 2 and 3 select RLE8, RLE4 and bit fields. colorsUsed(0) asks for
    // the full 2^bits table, which the 4-bit case fills to 16 entries with grey. The core header
    // has no such count, so its 8-bit table is filled to 256. The case without padding chops the 2
    // padding bytes of the top row, which is stored last.
    const Case cases[] = {
        {"1 bit", blackWhite, BmpFileBytes(BmpLayout().bits(1).palette(two), packRows(blackWhite, 1, false, index))},
        {"4 bits, short table", img, BmpFileBytes(BmpLayout().bits(4).palette(kColors), packRows(img, 4, false, index))},
        {"4 bits, full table", img,
         BmpFileBytes(BmpLayout().bits(4).palette([] { auto p = kColors; p.resize(16, clGray); return p; }()).colorsUsed(0),
                 packRows(img, 4, false, index))},
        {"8 bits", img, BmpFileBytes(BmpLayout().bits(8).palette(kColors), packRows(img, 8, false, index))},
        {"RLE8", img, BmpFileBytes(BmpLayout().bits(8).compression(1).palette(kColors), runLength(img, false))},
        {"RLE4", img, BmpFileBytes(BmpLayout().bits(4).compression(2).palette(kColors), runLength(img, true))},
        {"16 bits 555", img, BmpFileBytes(BmpLayout().bits(16), packRows(img, 16, false, rgb555))},
        {"16 bits, 565 bit fields", img,
         BmpFileBytes(BmpLayout().bits(16).compression(3).masks({0xF800, 0x07E0, 0x001F}), packRows(img, 16, false, rgb565))},
        {"24 bits top-down", img, BmpFileBytes(BmpLayout().height(-5), packRows(img, 24, true, bgr))},
        {"32 bits", img, BmpFileBytes(BmpLayout().bits(32), packRows(img, 32, false, bgr))},
        {"32 bits, bit fields", img,
         BmpFileBytes(BmpLayout().bits(32).compression(3).masks({0x000000FF, 0x00FF0000, 0x0000FF00}),
                 packRows(img, 32, false, rbxa))},
        {"32 bits, V5 header with masks, top-down", img,
         BmpFileBytes(BmpLayout().headerSize(124).height(-5).bits(32).compression(3).masks({0x000000FF, 0x00FF0000, 0x0000FF00, 0xFF000000}),
                 packRows(img, 32, true, rbxa))},
        {"16 bits, V4 header with 565 masks", img,
         BmpFileBytes(BmpLayout().headerSize(108).bits(16).compression(3).masks({0xF800, 0x07E0, 0x001F}),
                 packRows(img, 16, false, rgb565))},
        {"core header, 8 bits", img,
         BmpFileBytes(BmpLayout().headerSize(12).bits(8).palette([] { auto p = kColors; p.resize(256, clGray); return p; }()),
                 packRows(img, 8, false, index))},
        {"core header, 24 bits", img, BmpFileBytes(BmpLayout().headerSize(12), packRows(img, 24, false, bgr))},
        {"last row without its padding", img, BmpFileBytes(BmpLayout(), packRows(img, 24, false, bgr).chopped(2))},
    };
    // ASSERT stops the loop at the first file that fails to decode, so *decoded is only read from
    // results that succeeded.
    for (const Case& c : cases) {
        const Result<Bitmap> decoded = DecodeAnyBmp(c.file);
        ASSERT_TRUE(decoded.ok()) << c.what << ": " << decoded.message().toStdString();
        EXPECT_EQ(*decoded, c.expected) << c.what;
    }
}

TEST(BmpCodec, BitFieldChannelsScaleToTheFullRange)
{
    // One 16-bit pixel: 5-bit red 16, 6-bit green 32, 5-bit blue 31.
    const std::uint32_t v = 16u << 11 | 32u << 5 | 31u;
    QByteArray px;
    ByteWriter(px).writeU32(v); // two bytes of pixel and the row's padding
    const Result<Bitmap> decoded =
        DecodeAnyBmp(BmpFileBytes(BmpLayout().width(1).height(1).bits(16).compression(3).masks({0xF800, 0x07E0, 0x001F}), px));
    ASSERT_TRUE(decoded.ok()) << decoded.message().toStdString();
    // The channel maxima are 31, 63 and 31, and the expected values equal v * 255 / max rounded to
    // the nearest whole number. 16 * 255 / 31 ≈ 131.6 gives 132, 32 * 255 / 63 ≈ 129.5 gives 130,
    // and 31 gives 255.
    EXPECT_EQ(decoded->pixel(0, 0), RGBColor(132, 130, 255));
}

TEST(BmpCodec, RunLengthLiteralsMovesAndEarlyEnd)
{
    const std::vector<TColor> palette = {clBlack, clRed, clLime, clBlue};
    // 5 x 3, bottom row first: a literal run of three (padded to a word),
    // a move one right and one up, one pixel, end of line, an encoded pair
    // on the top row; the end escape leaves the rest undrawn (black).
    const QByteArray rle8("\x00\x03\x01\x02\x03\x00" "\x00\x02\x01\x01" "\x01\x01" "\x00\x00" "\x02\x02" "\x00\x01", 18);
    // Decoding runs bottom-up. The first file row is y = 2, the move up lands on y = 1 at x = 4,
    // and the end-of-line escape sends the pair to y = 0. Every pixel not set here stays black.
    Bitmap expected(5, 3);
    expected.setPixel(0, 2, clRed);
    expected.setPixel(1, 2, clLime);
    expected.setPixel(2, 2, clBlue);
    expected.setPixel(4, 1, clRed);
    expected.setPixel(0, 0, clLime);
    expected.setPixel(1, 0, clLime);
    const Result<Bitmap> decoded = DecodeAnyBmp(BmpFileBytes(BmpLayout().width(5).height(3).bits(8).compression(1).palette(palette), rle8));
    ASSERT_TRUE(decoded.ok()) << decoded.message().toStdString();
    EXPECT_EQ(*decoded, expected);

    // The same in 4 bits: three nibbles of literal take two bytes.
    const QByteArray rle4("\x00\x03\x12\x30" "\x00\x02\x01\x01" "\x01\x10" "\x00\x00" "\x02\x22" "\x00\x01", 16);
    // Nibbles 1, 2, 3 and a padding 0 form the two literal bytes. The bytes 01 10 then draw one
    // pixel taken from the high nibble.
    const Result<Bitmap> decoded4 = DecodeAnyBmp(BmpFileBytes(BmpLayout().width(5).height(3).bits(4).compression(2).palette(palette), rle4));
    ASSERT_TRUE(decoded4.ok()) << decoded4.message().toStdString();
    EXPECT_EQ(*decoded4, expected);

    // An encoded run in 4 bits alternates its two nibbles.
    const QByteArray alternating("\x05\x12\x00\x01", 4);
    // A count of 5 with the byte 0x12 draws indices 1, 2, 1, 2, 1, so pixels 0 and 4 are red and
    // pixel 1 is lime.
    const Result<Bitmap> alt = DecodeAnyBmp(BmpFileBytes(BmpLayout().width(5).height(1).bits(4).compression(2).palette(palette), alternating));
    ASSERT_TRUE(alt.ok()) << alt.message().toStdString();
    EXPECT_EQ(alt->pixel(0, 0), clRed);
    EXPECT_EQ(alt->pixel(1, 0), clLime);
    EXPECT_EQ(alt->pixel(4, 0), clRed);
}

TEST(BmpCodec, MalformedFilesAreRefused)
{
    const Bitmap img = original();
    const QByteArray good = EncodeBmp(img);
    const auto index = [](TColor c) { return indexOf(c); };
    // These are the picture's 8-bit rows, 8 bytes each, reused as pixel data for several cases.
    const QByteArray pixels8 = packRows(img, 8, false, index);
    QByteArray badIndex = pixels8;
    badIndex[3] = char(4); // one past the four-colour table
    // Overwrites one little-endian 32-bit field of the valid 24-bit file. Offset 10 is the pixel
    // offset, 14 the header size, 18 the width and 22 the height.
    auto withU32 = [&](int at, std::uint32_t v) {
        QByteArray b = good;
        QByteArray field;
        ByteWriter(field).writeU32(v);
        b.replace(at, 4, field);
        return b;
    };
    const std::vector<TColor> pal = kColors;

    struct Case {
        const char* what;
        QByteArray bytes;
        const char* inMessage;
    };
    // Each case must fail, and its message must contain inMessage. A width of 16385 is refused,
    // while the last case's 16384 x 16384 passes the size checks and is refused as too short. The
    // magnitude of INT_MIN does not fit in an int32. pixels8 + pixels8 gives the 16-bit core case
    // 80 bytes, more than the 60 it needs, so only the depth is at fault. The missing-masks case
    // cuts the file 8 bytes past the 54 header bytes, short of three 4-byte masks.
    const Case cases[] = {
        {"empty", QByteArray(), "empty"},
        {"one byte", QByteArray("B"), "header"},
        {"not BM", QByteArray("BX") + good.mid(2), "\"BM\""},
        {"file header only", good.left(14), "header"},
        {"information header cut short", good.left(30), "header"},
        {"unknown header size", withU32(14, 20), "unknown size"},
        {"width 0", withU32(18, 0), "width"},
        {"width 16385", withU32(18, 16385), "width"},
        {"negative width", withU32(18, std::uint32_t(-6)), "width"},
        {"height 0", withU32(22, 0), "height"},
        {"height -16385", withU32(22, std::uint32_t(-16385)), "height"},
        {"lowest height", withU32(22, std::uint32_t(INT_MIN)), "height"},
        {"2 bits per pixel", BmpFileBytes(BmpLayout().bits(2).palette(pal), pixels8), "bits per pixel"},
        {"core header, 16 bits", BmpFileBytes(BmpLayout().headerSize(12).bits(16), pixels8 + pixels8), "bits per pixel"},
        {"JPEG inside", BmpFileBytes(BmpLayout().compression(4), good.mid(54)), "compression"},
        {"RLE8 at 4 bits", BmpFileBytes(BmpLayout().bits(4).compression(1).palette(pal), pixels8), "run-length"},
        {"bit fields at 24 bits", BmpFileBytes(BmpLayout().compression(3).masks({1, 2, 4}), good.mid(54)), "bit-field"},
        {"bit-field masks missing", BmpFileBytes(BmpLayout().bits(16).compression(3), QByteArray()).left(54 + 8), "header"},
        {"colour table of 300", BmpFileBytes(BmpLayout().bits(8).palette(pal).colorsUsed(300), pixels8), "300"},
        {"colour table cut short", BmpFileBytes(BmpLayout().bits(8).palette(pal).colorsUsed(200), pixels8), "colour table"},
        {"index beyond the table", BmpFileBytes(BmpLayout().bits(8).palette(pal), badIndex), "colour 4"},
        {"pixel offset beyond the file", withU32(10, 5000), "beyond the end"},
        {"pixel data cut short", good.left(good.size() - 3), "cut short"},
        {"RLE run past the row", BmpFileBytes(BmpLayout().bits(8).compression(1).palette(pal), QByteArray("\x07\x01", 2)),
         "its row"},
        {"RLE literal past the row",
         BmpFileBytes(BmpLayout().bits(8).compression(1).palette(pal), QByteArray("\x00\x07\x01\x01\x01\x01\x01\x01\x01\x00", 10)),
         "its row"},
        {"RLE move past the picture",
         BmpFileBytes(BmpLayout().bits(8).compression(1).palette(pal), QByteArray("\x00\x02\x00\x06", 4)), "picture"},
        {"RLE rows past the picture",
         BmpFileBytes(BmpLayout().height(1).bits(8).compression(1).palette(pal), QByteArray("\x01\x01\x00\x00\x01\x01", 6)),
         "picture"},
        {"RLE index beyond the table",
         BmpFileBytes(BmpLayout().bits(8).compression(1).palette(pal), QByteArray("\x02\x09", 2)), "colour 9"},
        {"RLE4 index beyond the table",
         BmpFileBytes(BmpLayout().bits(4).compression(2).palette(pal), QByteArray("\x02\x1F", 2)), "colour 15"},
        {"RLE literal cut short",
         BmpFileBytes(BmpLayout().bits(8).compression(1).palette(pal), QByteArray("\x00\x05\x01\x01", 4)), "cut short"},
        {"RLE move cut short", BmpFileBytes(BmpLayout().bits(8).compression(1).palette(pal), QByteArray("\x00\x02\x01", 3)),
         "cut short"},
        {"RLE far too short for its size",
         BmpFileBytes(BmpLayout().width(16384).height(16384).bits(8).compression(1).palette(pal), QByteArray("\x00\x01", 2)),
         "too short"},
    };
    // Among the run-length cases, 07 01 asks for seven pixels in a six-pixel row, and 00 02 00 06
    // moves six rows up in a five-row picture. 02 1F names nibbles 1 and 15 against a four-colour
    // table, and 00 05 promises five literal bytes where only two follow.
    for (const Case& c : cases) {
        const Result<Bitmap> decoded = DecodeAnyBmp(c.bytes);
        ASSERT_FALSE(decoded.ok()) << c.what;
        EXPECT_TRUE(decoded.message().contains(QLatin1String(c.inMessage)))
            << c.what << ": " << decoded.message().toStdString();
    }
}
