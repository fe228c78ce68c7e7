/*
 * Writes a Bitmap as a 24-bit bottom-up BMP and reads BMP bytes back into a Bitmap. Reading runs
 * readHeaders (file header, then readHeader for the information header and masks, then the side
 * limits), and DecodeBmp then checks the depth against the compression, reads the colour table and
 * seeks to the pixel data. Every size check comes before the budget is charged and the picture
 * allocated. Run-length data is walked twice by the same walkRunLength: once by paintedPixels to
 * check and count, once by readRunLength to fill. Image maps file rows to picture rows for both
 * fillers.
 */
#include "platform/bmp_codec.h"

#include "platform/byte_stream.h"

#include <QObject>

#include <array>
#include <bit>
#include <cstring>
#include <vector>

// Writing: one layout only, so files are byte-for-byte stable.
namespace {

// The written pixel offset equals this sum because no colour table is written between the headers
// and the rows.
constexpr std::uint32_t kHeaders = 14 + 40;

// Rounds the row's bytes up to a multiple of 4: width 5 gives 15 bytes, and (15 + 3) & ~3 = 16.
std::uint32_t PaddedRowBytes(const Bitmap& bitmap)
{
    return (std::uint32_t(bitmap.bytesPerLine()) + 3u) & ~3u;
}

} // namespace

// Must stay in step with the layout EncodeBmp writes: a 5 x 2 picture takes 54 + 16 * 2 = 86
// bytes.
qint64 EncodedBmpBytes(const Bitmap& bitmap)
{
    if (bitmap.isEmpty())
        return 0;
    return qint64(kHeaders) + qint64(PaddedRowBytes(bitmap)) * bitmap.height();
}

QByteArray EncodeBmp(const Bitmap& bitmap)
{
    if (bitmap.isEmpty())
        return {};
    const std::uint32_t stride = PaddedRowBytes(bitmap);
    const std::uint32_t imageSize = stride * std::uint32_t(bitmap.height());

    QByteArray bytes;
    // The exact final length, so the appends below never grow the array again.
    bytes.reserve(qsizetype(EncodedBmpBytes(bitmap)));
    ByteWriter out(bytes);
    out.writeBytes("BM", 2);
    // Total file size: both headers plus the padded rows.
    out.writeU32(kHeaders + imageSize);
    out.writeU32(0); // reserved
    // Offset of the pixel data from the start of the file.
    out.writeU32(kHeaders);
    out.writeU32(40);
    out.writeI32(bitmap.width());
    out.writeI32(bitmap.height()); // positive: rows from the bottom up
    out.writeU16(1);               // planes
    out.writeU16(24);
    out.writeU32(0); // uncompressed
    out.writeU32(imageSize);
    out.writeI32(0); // no resolution recorded
    out.writeI32(0);
    out.writeU32(0); // no colour table
    out.writeU32(0);
    // Between 0 and 3 zero bytes close each row.
    const qsizetype padding = qsizetype(stride) - bitmap.bytesPerLine();
    // The last picture row goes first, matching the positive height written above; the const
    // scanLine leaves shared pixels shared.
    for (int y = bitmap.height() - 1; y >= 0; --y) {
        out.writeBytes(reinterpret_cast<const char*>(bitmap.scanLine(y)), bitmap.bytesPerLine());
        out.writeZeros(padding);
    }
    return bytes;
}

namespace {

// The same side limit as the header's kMaxBmpSide, used in the checks and messages below.
constexpr int kMaxSide = kMaxBmpSide;
// A run-length picture may leave pixels undrawn (black), but one beyond
// this floor must have at least a sixteenth of its pixels painted by its
// codes: end-of-line and move codes skip whole rows for a few bytes.
constexpr std::int64_t kRlePixelFloor = std::int64_t(1) << 20;
// With the floor, a 2048 x 1024 picture (2,097,152 pixels) is refused unless its codes paint at
// least 131,072 pixels.
constexpr std::int64_t kRleAreaPerPaintedPixel = 16;

// Compression codes as stored in the information header; DecodeBmp refuses any other value.
enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

// Damaged data gets this message; unsupported, below, is for well-formed variants the reader does
// not take.
Error bad(const QString& what) { return failure(QObject::tr("The BMP image is damaged: %1").arg(what)); }
Error unsupported(const QString& what) { return failure(QObject::tr("The BMP image cannot be read: %1").arg(what)); }
Error truncatedHeader() { return bad(QObject::tr("its header is cut short.")); }

// One channel described by a bit mask, scaled to 0..255.
struct MaskChannel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;

    // For the mask 0x7C00 the shift is 10 and max is 31, the largest value the channel can hold.
    explicit MaskChannel(std::uint32_t m = 0) : mask(m)
    {
        if (mask) {
            shift = std::countr_zero(mask);
            max = mask >> shift;
        }
    }
    // Scales to 0..255 with rounding: with max 31, a stored 31 gives (7905 + 15) / 31 = 255 and 16
    // gives 4095 / 31 = 132.
    std::uint8_t operator()(std::uint32_t pixel) const
    {
        // A zero mask leaves max at 0, so the channel reads as 0 rather than dividing by zero.
        if (!max)
            return 0;
        // Kept in 64 bits because a full 32-bit channel value times 255 does not fit in 32.
        const std::uint64_t v = (pixel & mask) >> shift;
        return std::uint8_t((v * 255 + max / 2) / max);
    }
};

// What the information header says, in the form the readers use it.
struct Header {
    std::int32_t width = 0;
    // Only the sign is kept here; the callers take the absolute value as the row count.
    std::int32_t height = 0; // as stored; negative means top-down rows
    int bits = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t imageSize = 0;
    std::uint32_t colorsUsed = 0;
    // Set for the 12-byte header, whose colour table entries are 3 bytes long and which allows
    // fewer depths.
    bool core = false;
    // Only when this is set do the masks override the 5-5-5 and 8-8-8 defaults in
    // readUncompressed.
    bool hasMasks = false;
    std::uint32_t masks[3] = {0, 0, 0};
};

// References to DecodeBmp's locals, so an Image lives only for that call.
struct Image {
    const Header& h;
    Bitmap& out;
    // The row count, always positive, whatever the sign of h.height.
    int height;
    bool topDown;
    const std::vector<TColor>& palette;

    // Bottom-up files store the last picture row first: with height 4, file row 0 lands in picture
    // row 3.
    std::uint8_t* row(int fileRow) { return out.scanLine(topDown ? fileRow : height - 1 - fileRow); }
};

// Blue first, as Bitmap stores its pixels.
void putRgb(std::uint8_t* p, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    p[0] = b;
    p[1] = g;
    p[2] = r;
}

void putColor(std::uint8_t* p, TColor c) { putRgb(p, RedOf(c), GreenOf(c), BlueOf(c)); }

Error indexBeyondTable(unsigned index, std::size_t size)
{
    return bad(QObject::tr("a pixel uses colour %1, but the colour table holds %2.").arg(index).arg(size));
}

// Rows are padded to 4 bytes; the last row may lack its padding, as some
// writers leave it off.
std::int64_t rowStride(std::int64_t width, int bits) { return ((width * bits + 31) / 32) * 4; }
// All rows but the last take the full stride, the last only its own bytes: width 5 at 24 bits
// gives 16 * 2 + 15 = 47 for three rows.
std::int64_t uncompressedSize(std::int64_t width, int bits, std::int64_t height)
{
    return rowStride(width, bits) * (height - 1) + (width * bits + 7) / 8;
}

// The caller has checked that the pixel data is all there.
Status readUncompressed(ByteReader& in, Image& img)
{
    const int width = img.out.width();
    const int bits = img.h.bits;
    const std::int64_t stride = rowStride(width, bits);
    const std::int64_t needed = uncompressedSize(width, bits, img.height);

    MaskChannel red, green, blue;
    // Only 16- and 32-bit pixels are read through masks.
    if (bits == 16 || bits == 32) {
        std::uint32_t m[3] = {img.h.masks[0], img.h.masks[1], img.h.masks[2]};
        // Without masks, 16 bits are 5-5-5 and 32 bits 8-8-8, with the highest byte ignored.
        if (!img.h.hasMasks) {
            if (bits == 16) {
                m[0] = 0x7C00; m[1] = 0x03E0; m[2] = 0x001F;
            } else {
                m[0] = 0xFF0000; m[1] = 0x00FF00; m[2] = 0x0000FF;
            }
        }
        red = MaskChannel(m[0]);
        green = MaskChannel(m[1]);
        blue = MaskChannel(m[2]);
    }

    // base plus stride times any row, plus that row's bytes, stays inside the peeked span, so the
    // loop reads no further checks.
    const std::uint8_t* base = in.peek(needed);
    if (!base)
        return bad(QObject::tr("the pixel data is cut short."));
    const std::size_t paletteSize = img.palette.size();
    for (int r = 0; r < img.height; ++r) {
        const std::uint8_t* src = base + stride * r;
        std::uint8_t* dst = img.row(r);
        switch (bits) {
        case 1:
        case 4:
        case 8: {
            // Pixels are packed from the highest bits down: at 4 bits, x = 0 shifts by 4 and x = 1
            // by 0; at 1 bit, x = 0 shifts by 7.
            const unsigned perByte = 8u / unsigned(bits);
            const unsigned valueMask = (1u << bits) - 1u;
            for (int x = 0; x < width; ++x) {
                const unsigned byte = src[unsigned(x) / perByte];
                const unsigned shift = 8u - unsigned(bits) * (unsigned(x) % perByte + 1u);
                const unsigned index = (byte >> shift) & valueMask;
                // The table may be shorter than the depth allows when colorsUsed is set, so each
                // index is checked.
                if (index >= paletteSize)
                    return indexBeyondTable(index, paletteSize);
                putColor(dst + 3 * x, img.palette[index]);
            }
            break;
        }
        case 16:
            for (int x = 0; x < width; ++x) {
                // Two bytes, low first.
                const std::uint32_t v = std::uint32_t(src[2 * x]) | (std::uint32_t(src[2 * x + 1]) << 8);
                putRgb(dst + 3 * x, red(v), green(v), blue(v));
            }
            break;
        case 24:
            // File rows at 24 bits already hold blue, green, red, the Bitmap order, so a row is
            // copied as it is.
            std::memcpy(dst, src, std::size_t(width) * 3);
            break;
        case 32:
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* p = src + 4 * x;
                // Four bytes, low first; which bits count depends only on the masks.
                const std::uint32_t v = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                                        (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
                putRgb(dst + 3 * x, red(v), green(v), blue(v));
            }
            break;
        }
    }
    return success();
}

// Run-length pictures: runs of one index (alternating two for 4 bits),
// literal runs padded to 16 bits, and the escapes end of line, end of
// picture and move by (dx, dy). Pixels never drawn stay black. The walk
// checks every code against the picture's bounds and hands each run to
// paint(row, x, count, indexAt), where indexAt(i) is the run's i-th colour
// index; paint returns an error to stop the walk, or success.
template <class Paint>
Status walkRunLength(const std::uint8_t* data, qsizetype dataSize, bool four, int width, int height, Paint&& paint)
{
    ByteReader rle(data, dataSize);
    // x is the column within the row, r the row counted in file order.
    int x = 0;
    int r = 0;
    auto runPastRow = [] { return bad(QObject::tr("a compressed run goes past the end of its row.")); };
    auto runPastImage = [] { return bad(QObject::tr("a compressed run goes past the end of the picture.")); };
    auto cutShort = [] { return bad(QObject::tr("the compressed pixel data is cut short.")); };

    // Codes come in byte pairs: a nonzero first byte is a run length with its colour byte, a zero
    // one introduces an escape.
    while (!rle.atEnd()) {
        std::uint8_t count = 0, value = 0;
        if (!rle.readU8(count) || !rle.readU8(value))
            return cutShort();
        if (count > 0) {
            // An end-of-line or move escape can leave r on the row past the last, so the row is
            // checked before any run paints.
            if (r >= height)
                return runPastImage();
            // x + count is computed as int, so it cannot wrap past the width.
            if (x + count > width)
                return runPastRow();
            // For 4 bits the two nibbles of value alternate, high first.
            const Status painted = paint(r, x, int(count), [four, value](int i) -> unsigned {
                return four ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value;
            });
            if (!painted)
                return painted;
            x += count;
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            ++r;
            break;
        case 1: // end of picture
            return success();
        case 2: { // move
            std::uint8_t dx = 0, dy = 0;
            if (!rle.readU8(dx) || !rle.readU8(dy))
                return cutShort();
            x += dx;
            r += dy;
            // A move may land exactly on the width or the height; any run drawn from there then
            // fails the checks above.
            if (x > width || r > height)
                return runPastImage();
            break;
        }
        default: { // literal run of value pixels
            const int n = value;
            // At 4 bits two pixels share a byte: 5 pixels take 3 bytes, padded to 4.
            const qsizetype bytes = four ? (n + 1) / 2 : n;
            const qsizetype padded = (bytes + 1) & ~qsizetype(1);
            // The whole padded literal must be present before the position is checked, so
            // cut-short data is reported as such.
            const std::uint8_t* p = rle.peek(padded);
            if (!p)
                return cutShort();
            if (r >= height)
                return runPastImage();
            if (x + n > width)
                return runPastRow();
            const Status painted = paint(r, x, n, [four, p](int i) -> unsigned {
                return four ? (i % 2 == 0 ? p[i / 2] >> 4 : p[i / 2] & 0x0F) : p[i];
            });
            if (!painted)
                return painted;
            x += n;
            (void)rle.skip(padded);
            break;
        }
        }
    }
    // Data that stops without the end-of-picture escape keeps what it drew.
    return success();
}

// How many pixels the codes paint, after checking them all. The escapes
// that skip pixels cost a few bytes for up to a whole picture, so only the
// painted pixels say how large a picture the data really describes.
Result<std::int64_t> paintedPixels(const std::uint8_t* data, qsizetype dataSize, bool four, int width, int height)
{
    // Counts the length of each run the walk accepts; any error from the walk is passed on in
    // place of the count.
    std::int64_t painted = 0;
    const Status walked = walkRunLength(data, dataSize, four, width, height, [&painted](int, int, int n, auto) {
        painted += n;
        return success();
    });
    if (!walked)
        return walked.error();
    return painted;
}

// The same walk over the same bytes that paintedPixels has already accepted, so here only a colour
// index beyond the table can stop it.
Status readRunLength(ByteReader& in, Image& img, qsizetype dataSize)
{
    const std::size_t paletteSize = img.palette.size();
    return walkRunLength(in.peek(dataSize), dataSize, img.h.bits == 4, img.out.width(), img.height,
                         [&](int r, int x, int n, auto indexAt) -> Status {
                             // The walk has checked that x + n fits the row.
                             std::uint8_t* dst = img.row(r) + 3 * x;
                             for (int i = 0; i < n; ++i, dst += 3) {
                                 const unsigned index = indexAt(i);
                                 if (index >= paletteSize)
                                     return indexBeyondTable(index, paletteSize);
                                 putColor(dst, img.palette[index]);
                             }
                             return success();
                         });
}

// The 12-byte header holds 16-bit unsigned sides; the others hold 32-bit signed ones, and the
// height may be negative.
Result<Header> readHeader(ByteReader& in)
{
    Header h;
    std::uint32_t headerSize = 0;
    if (!in.readU32(headerSize))
        return truncatedHeader();
    // Kept so the cursor can be set past the whole header whatever its size.
    const qsizetype headerStart = in.pos() - 4;
    if (headerSize == 12) {
        std::uint16_t w = 0, hgt = 0, planes = 0, bits = 0;
        if (!in.readU16(w) || !in.readU16(hgt) || !in.readU16(planes) || !in.readU16(bits))
            return truncatedHeader();
        h.core = true;
        h.width = w;
        h.height = hgt;
        h.bits = bits;
        return h;
    }
    if (headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 64 && headerSize != 108 &&
        headerSize != 124)
        return unsupported(QObject::tr("its information header has the unknown size %1.").arg(headerSize));
    // Once the rest of the header is known to be present, the chained reads below cannot run
    // short, so their results are ignored.
    if (in.remaining() < qsizetype(headerSize) - 4)
        return truncatedHeader();
    std::uint16_t planes = 0, bits = 0;
    std::int32_t xppm = 0, yppm = 0;
    std::uint32_t important = 0;
    (void)(in.readI32(h.width) && in.readI32(h.height) && in.readU16(planes) && in.readU16(bits) &&
           in.readU32(h.compression) && in.readU32(h.imageSize) && in.readI32(xppm) && in.readI32(yppm) &&
           in.readU32(h.colorsUsed) && in.readU32(important));
    h.bits = bits;
    // The 64-byte header's compression codes above RLE4 mean other methods and are refused.
    if (headerSize == 64 && h.compression > kRle4)
        return unsupported(QObject::tr("the OS/2 compression method %1 is not supported.").arg(h.compression));
    const bool maskCompression = h.compression == kBitFields || h.compression == kAlphaBitFields;
    // The 52-, 56-, 108- and 124-byte headers hold the masks right after the common fields; they
    // count only with a bit-field compression.
    if (headerSize >= 52 && headerSize != 64) {
        // The larger headers hold the masks themselves.
        (void)(in.readU32(h.masks[0]) && in.readU32(h.masks[1]) && in.readU32(h.masks[2]));
        h.hasMasks = maskCompression;
        (void)in.seek(headerStart + headerSize);
    } else {
        (void)in.seek(headerStart + headerSize);
        // After a 40- or 64-byte header the masks come as separate words, so this read must be
        // checked.
        if (maskCompression) {
            // After a 40-byte header the masks follow it (a fourth for alpha).
            if (!in.readU32(h.masks[0]) || !in.readU32(h.masks[1]) || !in.readU32(h.masks[2]))
                return truncatedHeader();
            if (h.compression == kAlphaBitFields && !in.skip(4))
                return truncatedHeader();
            h.hasMasks = true;
        }
    }
    return h;
}

} // namespace

namespace {

// The file header and the information header, up to the colour table, with
// a picture size the reader takes.
Result<Header> readHeaders(ByteReader& in, const QByteArray& bytes, std::uint32_t& pixelOffset)
{
    // An empty file gets its own message; otherwise fewer than two bytes means a cut-short header.
    std::uint8_t b = 0, m = 0;
    std::uint32_t fileSize = 0, reserved = 0;
    if (!in.readU8(b) || !in.readU8(m))
        return bytes.isEmpty() ? bad(QObject::tr("the file is empty.")) : truncatedHeader();
    if (b != 'B' || m != 'M')
        return unsupported(QObject::tr("it does not begin with \"BM\"."));
    if (!in.readU32(fileSize) || !in.readU32(reserved) || !in.readU32(pixelOffset))
        return truncatedHeader();

    Result<Header> header = readHeader(in);
    if (!header)
        return header.error();
    const Header& h = *header;
    if (h.width < 1 || h.width > kMaxSide)
        return unsupported(QObject::tr("its width %1 is outside 1 to %2.").arg(h.width).arg(kMaxSide));
    // Widened to 64 bits so negating the lowest 32-bit value cannot overflow.
    const std::int64_t height = h.height < 0 ? -std::int64_t(h.height) : std::int64_t(h.height);
    if (height < 1 || height > kMaxSide)
        return unsupported(QObject::tr("its height %1 is outside 1 to %2.").arg(height).arg(kMaxSide));
    return header;
}

} // namespace

// Stops after the headers and side checks; the depth and compression are not checked, so a size
// may be given for a file DecodeBmp refuses.
Result<QSize> BmpPictureSize(const QByteArray& bytes)
{
    ByteReader in(bytes);
    std::uint32_t pixelOffset = 0;
    const Result<Header> header = readHeaders(in, bytes, pixelOffset);
    if (!header)
        return header.error();
    // The height has passed the side check, so negating it in int is exact.
    return QSize(header->width, header->height < 0 ? -header->height : header->height);
}

Result<Bitmap> DecodeBmp(const QByteArray& bytes, PictureBudget& budget)
{
    ByteReader in(bytes);
    std::uint32_t pixelOffset = 0;
    Result<Header> header = readHeaders(in, bytes, pixelOffset);
    if (!header)
        return header.error();
    const Header& h = *header;
    const std::int64_t height = h.height < 0 ? -std::int64_t(h.height) : std::int64_t(h.height);

    // Core headers know only 1, 4, 8 and 24 bits.
    const bool known = h.core ? (h.bits == 1 || h.bits == 4 || h.bits == 8 || h.bits == 24)
                              : (h.bits == 1 || h.bits == 4 || h.bits == 8 || h.bits == 16 || h.bits == 24 || h.bits == 32);
    if (!known)
        return unsupported(QObject::tr("%1 bits per pixel is not a BMP depth it knows.").arg(h.bits));
    switch (h.compression) {
    case kRgb:
        break;
    case kRle8:
    case kRle4:
        // RLE8 goes only with 8 bits and RLE4 only with 4.
        if (h.bits != (h.compression == kRle8 ? 8 : 4))
            return unsupported(QObject::tr("run-length compression does not fit %1 bits per pixel.").arg(h.bits));
        break;
    case kBitFields:
    case kAlphaBitFields:
        if (h.bits != 16 && h.bits != 32)
            return unsupported(QObject::tr("bit-field pixels of %1 bits per pixel.").arg(h.bits));
        break;
    default:
        return unsupported(QObject::tr("the compression method %1 is not supported.").arg(h.compression));
    }

    // The colour table follows the headers.
    std::vector<TColor> palette;
    if (h.bits <= 8) {
        // The largest table the depth can index: 16 entries at 4 bits.
        const std::uint32_t full = 1u << h.bits;
        if (h.colorsUsed > 256)
            return bad(QObject::tr("its colour table claims %1 entries (at most 256).").arg(h.colorsUsed));
        // A zero count means the full table for the depth.
        const std::uint32_t count = h.colorsUsed ? h.colorsUsed : full;
        // Core entries are blue, green, red; the others add a fourth byte that is not read.
        const int entrySize = h.core ? 3 : 4;
        const std::uint8_t* p = in.peek(qsizetype(count) * entrySize);
        if (!p)
            return bad(QObject::tr("its colour table is cut short."));
        palette.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i, p += entrySize)
            palette.push_back(RGBColor(p[2], p[1], p[0]));
        (void)in.skip(qsizetype(count) * entrySize);
    }

    // A zero offset is taken as "right after the colour table".
    if (pixelOffset != 0 && !in.seek(qsizetype(pixelOffset)))
        return bad(QObject::tr("its pixel data would begin at byte %1, beyond the end of the file (%2 bytes).")
                       .arg(pixelOffset)
                       .arg(bytes.size()));

    // The cursor now stands at the pixel data, either at the stored offset or right after the
    // colour table.
    const bool runLength = h.compression == kRle8 || h.compression == kRle4;
    // The data runs to the end of the file, shortened to imageSize when that is given and smaller.
    qsizetype rleSize = in.remaining();
    if (runLength) {
        if (h.imageSize != 0 && qsizetype(h.imageSize) < rleSize)
            rleSize = qsizetype(h.imageSize);
        // The first walk checks every code and counts the painted pixels before anything is
        // allocated.
        const Result<std::int64_t> painted =
            paintedPixels(in.peek(rleSize), rleSize, h.compression == kRle4, h.width, int(height));
        if (!painted)
            return painted.error();
        const std::int64_t pixels = std::int64_t(h.width) * height;
        if (pixels > kRlePixelFloor && pixels > *painted * kRleAreaPerPaintedPixel)
            return bad(QObject::tr("its compressed data (%1 bytes) paints %2 pixels, far too short for %3 x %4 "
                                   "pixels.")
                           .arg(rleSize)
                           .arg(*painted)
                           .arg(h.width)
                           .arg(height));
    } else {
        // Every uncompressed byte must be present, which is what lets readUncompressed index rows
        // without further checks.
        const std::int64_t needed = uncompressedSize(h.width, h.bits, height);
        if (needed > in.remaining())
            return bad(QObject::tr("the pixel data is cut short (%1 bytes needed, %2 present).")
                           .arg(needed)
                           .arg(in.remaining()));
    }

    // Nothing earlier in this function charges the budget, so a file refused above costs it
    // nothing.
    const Status fits = budget.take(h.width, int(height));
    if (!fits)
        return unsupported(fits.message());
    Bitmap out(h.width, int(height));
    // A negative stored height marks rows stored top-down.
    Image img{h, out, int(height), h.height < 0, palette};
    const Status read = runLength ? readRunLength(in, img, rleSize) : readUncompressed(in, img);
    if (!read)
        return read.error();
    return out;
}
