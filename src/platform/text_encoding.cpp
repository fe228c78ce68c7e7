/*
 * Decodes stored text by first checking it as strict UTF-8 and otherwise mapping each byte to one
 * UTF-16 unit as Windows-1252; encoding is plain UTF-8. IsValidUtf8 makes one pass over the bytes.
 * It takes ASCII in eight-byte steps and rebuilds each multi-byte code point in order to reject
 * overlong forms, surrogates and values above U+10FFFF.
 */
#include "platform/text_encoding.h"

#include <cstring>

#include <array>
#include <cstdint>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

bool isContinuation(std::uint8_t b) { return (b & 0xC0) == 0x80; }

} // namespace

bool IsValidUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        // Menu and project files are nearly all ASCII: skip it eight bytes
        // at a time.
        std::uint64_t eight = 0;
        // memcpy avoids an unaligned 64-bit read; a zero result under the mask means all eight
        // bytes are below 0x80.
        if (n - i >= 8 && (std::memcpy(&eight, p + i, 8), (eight & 0x8080808080808080ull) == 0)) {
            i += 8;
            continue;
        }
        const std::uint8_t b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        std::uint32_t cp = 0;
        std::uint32_t minimum = 0;
        // The lead byte fixes the count of continuation bytes, its payload bits, and the smallest
        // code point that form may hold. A lone continuation byte, or a lead from 0xF8 up, fails;
        // C0 80 builds 0, which is below 0x80 and so rejected as overlong.
        if ((b & 0xE0) == 0xC0) {
            extra = 1, cp = b & 0x1F, minimum = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F, minimum = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07, minimum = 0x10000;
        } else {
            return false;
        }
        // The lead needs extra bytes after it: a three-byte lead at n - 2 finds only one byte and
        // fails.
        if (n - i <= extra)
            return false;
        for (int k = 1; k <= extra; ++k) {
            if (!isContinuation(p[i + k]))
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

QString DecodeWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(bytes[i]);
        // Each byte gives exactly one QChar, which is why text was sized to bytes.size() up front.
        // Below 0x80 and from 0xA0 up, the byte value is the character itself.
        out[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kHighControlRange[b - 0x80]) : QChar(char16_t(b));
    }
    return text;
}

QString DecodeText(const QByteArray& bytes)
{
    return IsValidUtf8(bytes) ? QString::fromUtf8(bytes) : DecodeWindows1252(bytes);
}

QByteArray EncodeText(const QString& text)
{
    return text.toUtf8();
}
