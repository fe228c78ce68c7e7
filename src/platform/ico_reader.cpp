#include "platform/ico_reader.h"

#include "platform/byte_stream.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Icons are small; anything larger than this in either direction is refused.
constexpr int kMaxSide = 1024;
constexpr int kDirectoryEntrySize = 16;
constexpr int kInfoHeaderSize = 40;

// One image as the directory describes it; its bytes stay in the file.
struct Entry {
    int width;
    int height;
    int bitCount;
    quint32 size;
    quint32 offset;
};

// A broken preferred image falls back on the next ones, but only on a few:
// each try may decode a whole picture.
constexpr int kMaxTries = 3;

Error Damaged()
{
    return failure(QStringLiteral("The icon file is damaged or incomplete."));
}

bool IsPng(const QByteArray& data)
{
    return data.startsWith("\x89PNG\r\n\x1a\n");
}

Result<QImage> DecodePngEntry(const QByteArray& data)
{
    // The header sizes are checked before the picture is decoded.
    if (data.size() < 24)
        return Damaged();
    // PNG stores its sizes big-endian, in the header chunk after the signature.
    const quint32 w = qFromBigEndian<quint32>(data.constData() + 16);
    const quint32 h = qFromBigEndian<quint32>(data.constData() + 20);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide)
        return Damaged();
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    QImage image = reader.read();
    if (image.isNull())
        return Damaged();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// One device-independent bitmap of an icon: an information header, a colour
// table for up to 8 bits, the colour rows (XOR image) and the 1-bit AND mask,
// both bottom-up, with its height counting both.
Result<QImage> DecodeDibEntry(const QByteArray& data)
{
    ByteReader header(data);
    std::uint32_t headerSize = 0, compression = 0, colorsUsed = 0;
    std::int32_t width = 0, doubledHeight = 0;
    std::uint16_t bitCount = 0;
    // Planes, image size, resolution and important colours are not needed.
    if (!(header.readU32(headerSize) && header.readI32(width) && header.readI32(doubledHeight) && header.skip(2) &&
          header.readU16(bitCount) && header.readU32(compression) && header.skip(12) && header.readU32(colorsUsed)))
        return Damaged();
    if (headerSize < kInfoHeaderSize || headerSize > quint32(data.size()))
        return Damaged();
    if (width <= 0 || width > kMaxSide || doubledHeight <= 1 || doubledHeight > 2 * kMaxSide)
        return Damaged();
    if (compression != 0 && !(compression == 3 && bitCount == 32))
        return failure(QStringLiteral("The icon uses a compression that cannot be read."));
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32)
        return failure(QStringLiteral("The icon uses a colour depth that cannot be read."));
    const int height = doubledHeight / 2;

    qsizetype at = headerSize;
    if (compression == 3) {
        // The channel masks follow a plain information header and lie
        // inside the larger ones. Only the usual byte order is read.
        if (headerSize == kInfoHeaderSize)
            at += 12;
        std::uint32_t red = 0, green = 0, blue = 0;
        if (!(header.seek(kInfoHeaderSize) && header.readU32(red) && header.readU32(green) && header.readU32(blue)))
            return Damaged();
        if (red != 0x00FF0000u || green != 0x0000FF00u || blue != 0x000000FFu)
            return failure(QStringLiteral("The icon uses a compression that cannot be read."));
    }
    std::vector<QRgb> palette;
    if (bitCount <= 8) {
        const quint32 maxColors = 1u << bitCount;
        const quint32 count = colorsUsed == 0 || colorsUsed > maxColors ? maxColors : colorsUsed;
        if (data.size() - at < qsizetype(count) * 4)
            return Damaged();
        for (quint32 i = 0; i < count; ++i, at += 4)
            palette.push_back(qRgb(quint8(data[at + 2]), quint8(data[at + 1]), quint8(data[at])));
    }
    const qsizetype xorStride = ((qsizetype(width) * bitCount + 31) / 32) * 4;
    const qsizetype andStride = ((qsizetype(width) + 31) / 32) * 4;
    if (data.size() - at < xorStride * height)
        return Damaged();
    const qsizetype xorAt = at;
    const qsizetype andAt = at + xorStride * height;
    // Some files leave the mask out; their pixels are then all opaque.
    const bool hasMask = data.size() - andAt >= andStride * height;

    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return failure(QStringLiteral("There is not enough memory to read the icon."));
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const quint8*>(data.constData() + xorAt + (height - 1 - y) * xorStride);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QRgb pixel = qRgb(0, 0, 0);
            switch (bitCount) {
            case 1:
            case 4:
            case 8: {
                const int perByte = 8 / bitCount;
                const int shift = 8 - bitCount * (x % perByte + 1);
                const unsigned index = (row[x / perByte] >> shift) & ((1u << bitCount) - 1);
                pixel = index < palette.size() ? palette[index] : qRgb(0, 0, 0);
                break;
            }
            case 24:
                pixel = qRgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
                break;
            case 32:
                pixel = qRgba(row[x * 4 + 2], row[x * 4 + 1], row[x * 4], row[x * 4 + 3]);
                anyAlpha = anyAlpha || row[x * 4 + 3] != 0;
                break;
            }
            out[x] = pixel;
        }
    }
    // A 32-bit image with an alpha channel carries its own transparency;
    // every other image takes it from the mask.
    if (bitCount == 32 && anyAlpha)
        return image;
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Without a mask there is no row to point at.
        const auto* mask = hasMask ? reinterpret_cast<const quint8*>(data.constData() + andAt + (height - 1 - y) * andStride)
                                   : nullptr;
        for (int x = 0; x < width; ++x) {
            const bool transparent = hasMask && ((mask[x / 8] >> (7 - x % 8)) & 1);
            out[x] = transparent ? qRgba(0, 0, 0, 0) : (out[x] | 0xFF000000u);
        }
    }
    return image;
}

// The entry's bytes are looked at where they lie in the file, not copied.
Result<QImage> DecodeEntry(const QByteArray& bytes, const Entry& entry)
{
    const QByteArray data = QByteArray::fromRawData(bytes.constData() + entry.offset, qsizetype(entry.size));
    return IsPng(data) ? DecodePngEntry(data) : DecodeDibEntry(data);
}

// Preference: exact size first (deepest colour first), then the nearest
// size, a larger one before a smaller one at equal distance.
std::vector<Entry> ByPreference(std::vector<Entry> entries, QSize wanted)
{
    auto distance = [&](const Entry& e) {
        return std::abs(e.width - wanted.width()) + std::abs(e.height - wanted.height());
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        const int da = distance(a), db = distance(b);
        if (da != db)
            return da < db;
        if (a.width * a.height != b.width * b.height)
            return a.width * a.height > b.width * b.height;
        return a.bitCount > b.bitCount;
    });
    return entries;
}

} // namespace

Result<QImage> DecodeIco(const QByteArray& bytes, QSize wanted)
{
    if (wanted.width() <= 0 || wanted.height() <= 0)
        wanted = QSize(16, 16);
    ByteReader directory(bytes);
    std::uint16_t reserved = 0, type = 0, count = 0;
    if (!(directory.readU16(reserved) && directory.readU16(type) && directory.readU16(count)) || reserved != 0 ||
        (type != 1 && type != 2))
        return failure(QStringLiteral("The file is not an icon."));
    if (count == 0)
        return failure(QStringLiteral("The icon file holds no image."));
    if (directory.remaining() < qsizetype(count) * kDirectoryEntrySize)
        return Damaged();

    // Every entry must lie inside the file after the directory: one that
    // points into the header or past the end makes the file damaged.
    const quint64 directoryEnd = 6 + quint64(count) * kDirectoryEntrySize;
    std::vector<Entry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The directory's size was checked above, so these reads all succeed.
        std::uint8_t storedWidth = 0, storedHeight = 0;
        std::uint16_t bitCount = 0;
        std::uint32_t size = 0, offset = 0;
        (void)(directory.readU8(storedWidth) && directory.readU8(storedHeight) && directory.skip(4) &&
               directory.readU16(bitCount) && directory.readU32(size) && directory.readU32(offset));
        if (size == 0 || offset < directoryEnd || quint64(offset) + size > quint64(bytes.size()))
            return Damaged();
        // A side of 256 is stored as 0.
        const int width = storedWidth == 0 ? 256 : storedWidth;
        const int height = storedHeight == 0 ? 256 : storedHeight;
        entries.push_back({width, height, bitCount, size, offset});
    }
    Error firstError = Damaged();
    bool failed = false;
    int tries = 0;
    for (const Entry& entry : ByPreference(std::move(entries), wanted)) {
        if (tries++ == kMaxTries)
            break;
        Result<QImage> image = DecodeEntry(bytes, entry);
        if (!image) {
            if (!failed)
                firstError = image.error();
            failed = true;
            continue;
        }
        if (image->size() == wanted)
            return image;
        return image->scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    }
    return firstError;
}
