/*
 * Turns a list of pictures into the bytes of a Windows icon file. Every picture is first encoded
 * on its own as a 32-bit bitmap with an AND mask, so that each entry's size is known. The six-byte
 * header and one sixteen-byte directory record per picture are then written, each record holding
 * its entry's size and offset. The entries follow in the order given.
 */
#include "platform/ico_writer.h"

#include "platform/byte_stream.h"

#include <cstdint>

namespace {

constexpr int kDirectoryHeaderSize = 6;
constexpr int kDirectoryEntrySize = 16;
constexpr int kInfoHeaderSize = 40;
constexpr int kMaxSide = 256;
constexpr int kMaxEntries = 0xFFFF;

int MaskBytesPerLine(int width)
{
    // Each mask row is padded to whole 32-bit words. A width of 1 gives 4 bytes and a width of 33
    // gives 8.
    return ((width + 31) / 32) * 4;
}

// One entry's image: information header (height doubled for the mask),
// BGRA rows bottom-up, then the AND mask rows bottom-up.
QByteArray EncodeEntry(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width();
    const int h = argb.height();
    const int maskLine = MaskBytesPerLine(w);
    // The most this can be is 256 x 256 x 4 = 262144 bytes, so 32 bits hold it.
    const std::uint32_t colorBytes = std::uint32_t(w) * std::uint32_t(h) * 4;
    const std::uint32_t maskBytes = std::uint32_t(maskLine) * std::uint32_t(h);

    QByteArray entry;
    ByteWriter out(entry);
    out.writeU32(kInfoHeaderSize);
    out.writeU32(std::uint32_t(w));
    // The header's height covers the colour rows and the mask rows together.
    out.writeU32(std::uint32_t(h) * 2);
    out.writeU16(1);  // planes
    out.writeU16(32); // bits per pixel
    out.writeU32(0);  // no compression
    out.writeU32(colorBytes + maskBytes);
    out.writeZeros(16); // resolution and colour counts unused

    // The colour rows are written starting from the bottom row.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Masked pixels are black in the colour part, so the classic
            // AND-then-XOR drawing leaves the background untouched.
            const QRgb c = qAlpha(row[x]) < 128 ? qRgba(0, 0, 0, qAlpha(row[x])) : row[x];
            const char bgra[4] = {char(qBlue(c)), char(qGreen(c)), char(qRed(c)), char(qAlpha(c))};
            out.writeBytes(bgra, 4);
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        QByteArray mask(maskLine, '\0');
        // Bit 7 of each byte is the leftmost pixel, so pixel 9 sets 0x40 in byte 1.
        for (int x = 0; x < w; ++x)
            if (qAlpha(row[x]) < 128)
                mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
        out.writeBytes(mask);
    }
    return entry;
}

}  // namespace

Result<QByteArray> EncodeIco(const std::vector<QImage>& images)
{
    if (images.empty())
        return failure(QStringLiteral("An icon file needs at least one picture."));
    // The picture count is stored in a 16-bit field.
    if (images.size() > std::size_t(kMaxEntries))
        return failure(QStringLiteral("Too many pictures for one icon file."));
    // All pictures are checked before any is encoded, so a bad picture gives no partial file.
    for (const QImage& image : images)
        if (image.isNull() || image.width() > kMaxSide || image.height() > kMaxSide)
            return failure(QStringLiteral("Icon pictures are 1 to 256 pixels wide and high."));

    std::vector<QByteArray> entries;
    entries.reserve(images.size());
    for (const QImage& image : images)
        entries.push_back(EncodeEntry(image));

    QByteArray file;
    ByteWriter out(file);
    out.writeU16(0); // reserved
    out.writeU16(1); // icon, not cursor
    out.writeU16(std::uint16_t(images.size()));
    // The first entry starts after the header and the directory. Two pictures put it at 6 + 2 x 16
    // = 38.
    std::uint32_t offset = std::uint32_t(kDirectoryHeaderSize + kDirectoryEntrySize * int(images.size()));
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A side of 256 is written as 0.
        out.writeU8(std::uint8_t(images[i].width() % kMaxSide));
        out.writeU8(std::uint8_t(images[i].height() % kMaxSide));
        out.writeU8(0); // not paletted
        out.writeU8(0); // reserved
        out.writeU16(1);
        out.writeU16(32);
        out.writeU32(std::uint32_t(entries[i].size()));
        out.writeU32(offset);
        // Each following entry starts right after the one before it.
        offset += std::uint32_t(entries[i].size());
    }
    for (const QByteArray& entry : entries)
        out.writeBytes(entry);
    return file;
}
