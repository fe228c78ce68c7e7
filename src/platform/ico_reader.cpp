#include "platform/ico_reader.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Icons are small; anything larger than this in either direction is refused.
constexpr int kMaxSide = 1024;
constexpr int kDirectoryHeaderSize = 6;
constexpr int kDirectoryEntrySize = 16;
constexpr int kInfoHeaderSize = 40;

quint16 U16(const QByteArray& b, qsizetype at)
{
    return quint16(quint8(b[at]) | (quint8(b[at + 1]) << 8));
}
quint32 U32(const QByteArray& b, qsizetype at)
{
    return quint32(U16(b, at)) | (quint32(U16(b, at + 2)) << 16);
}

struct Entry {
    int width;
    int height;
    int bitCount;
    QByteArray data;
};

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
    const quint32 w = quint32(quint8(data[16])) << 24 | quint32(quint8(data[17])) << 16 |
                      quint32(quint8(data[18])) << 8 | quint32(quint8(data[19]));
    const quint32 h = quint32(quint8(data[20])) << 24 | quint32(quint8(data[21])) << 16 |
                      quint32(quint8(data[22])) << 8 | quint32(quint8(data[23]));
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
    if (data.size() < kInfoHeaderSize)
        return Damaged();
    const quint32 headerSize = U32(data, 0);
    const qint32 width = qint32(U32(data, 4));
    const qint32 doubledHeight = qint32(U32(data, 8));
    const int bitCount = U16(data, 14);
    const quint32 compression = U32(data, 16);
    const quint32 colorsUsed = U32(data, 32);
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
        const qsizetype masksAt = kInfoHeaderSize;
        if (headerSize == kInfoHeaderSize)
            at += 12;
        if (data.size() < masksAt + 12)
            return Damaged();
        if (U32(data, masksAt) != 0x00FF0000u || U32(data, masksAt + 4) != 0x0000FF00u ||
            U32(data, masksAt + 8) != 0x000000FFu)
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
    const bool useAlpha = bitCount == 32 && anyAlpha;
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* mask = reinterpret_cast<const quint8*>(data.constData() + andAt + (height - 1 - y) * andStride);
        for (int x = 0; x < width; ++x) {
            if (useAlpha)
                continue;
            const bool transparent = hasMask && ((mask[x / 8] >> (7 - x % 8)) & 1);
            out[x] = transparent ? qRgba(0, 0, 0, 0) : (out[x] | 0xFF000000u);
        }
    }
    return image;
}

Result<QImage> DecodeEntry(const Entry& entry)
{
    return IsPng(entry.data) ? DecodePngEntry(entry.data) : DecodeDibEntry(entry.data);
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
    if (bytes.size() < kDirectoryHeaderSize || U16(bytes, 0) != 0 || (U16(bytes, 2) != 1 && U16(bytes, 2) != 2))
        return failure(QStringLiteral("The file is not an icon."));
    const int count = U16(bytes, 4);
    if (count == 0)
        return failure(QStringLiteral("The icon file holds no image."));
    if (bytes.size() < kDirectoryHeaderSize + qsizetype(count) * kDirectoryEntrySize)
        return Damaged();

    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = kDirectoryHeaderSize + qsizetype(i) * kDirectoryEntrySize;
        const int width = quint8(bytes[at]) == 0 ? 256 : quint8(bytes[at]);
        const int height = quint8(bytes[at + 1]) == 0 ? 256 : quint8(bytes[at + 1]);
        const int bitCount = U16(bytes, at + 6);
        const quint32 size = U32(bytes, at + 8);
        const quint32 offset = U32(bytes, at + 12);
        if (offset >= quint32(bytes.size()) || size == 0)
            continue;
        const qsizetype length = std::min<qsizetype>(size, bytes.size() - offset);
        entries.push_back({width, height, bitCount, bytes.mid(offset, length)});
    }
    Error firstError = Damaged();
    bool failed = false;
    for (const Entry& entry : ByPreference(std::move(entries), wanted)) {
        Result<QImage> image = DecodeEntry(entry);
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
