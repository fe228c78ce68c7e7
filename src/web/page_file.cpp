#include "web/page_file.h"

#include "platform/read_file.h"
#include "platform/save_file.h"
#include "platform/text_encoding.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>

namespace {

// Larger pages are not HTML a person edits in a text box.
constexpr qint64 kMaxPageBytes = 64 * 1024 * 1024;

constexpr char16_t kParagraphSeparator = 0x2029;

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

bool isAsciiOnly(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<std::uint8_t>(b) < 0x80; });
}

// The byte length of the UTF-8 sequence that begins with lead (the bytes
// were checked to be valid UTF-8).
int utf8Length(std::uint8_t lead)
{
    return lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
}

// The one byte Windows-1252 uses for c, or -1 when it has none.
int windows1252Byte(char32_t c)
{
    static const QString high = DecodeWindows1252(QByteArray::fromHex("808182838485868788898a8b8c8d8e8f"
                                                                      "909192939495969798999a9b9c9d9e9f"));
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    const qsizetype i = c <= 0xFFFF ? high.indexOf(QChar(char16_t(c))) : -1;
    return i < 0 ? -1 : int(0x80 + i);
}

QByteArray encodeNew(const QString& text, PageEncoding encoding, const QString& lineBreak)
{
    QString withBreaks = text;
    withBreaks.replace(u'\n', lineBreak);
    if (encoding == PageEncoding::Utf8 || encoding == PageEncoding::Utf8WithBom)
        return withBreaks.toUtf8();
    QByteArray out;
    out.reserve(withBreaks.size());
    for (const char32_t c : withBreaks.toUcs4()) {
        const int b = encoding == PageEncoding::Ascii ? (c < 0x80 ? int(c) : -1) : windows1252Byte(c);
        if (b >= 0)
            out.append(char(b));
        else
            out.append("&#" + QByteArray::number(quint32(c)) + ';');
    }
    return out;
}

} // namespace

QString EditorLineBreaks(const QString& text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(u'\r', u'\n');
    out.replace(QChar(kParagraphSeparator), u'\n');
    return out;
}

Result<PageFile> PageFile::Load(const QString& path)
{
    Result<QByteArray> bytes = ReadWholeFile(path, kMaxPageBytes);
    if (!bytes)
        return failure(QStringLiteral("Can't load file: %1\n\n%2").arg(QDir::toNativeSeparators(path), bytes.message()));
    return FromBytes(std::move(bytes.value()));
}

PageFile PageFile::FromBytes(QByteArray bytes)
{
    PageFile page;
    page.bytes_ = std::move(bytes);
    const QByteArray& b = page.bytes_;
    if (b.startsWith(kByteOrderMark) && IsValidUtf8(b.mid(3))) {
        page.encoding_ = PageEncoding::Utf8WithBom;
        page.textStart_ = 3;
    } else if (isAsciiOnly(b)) {
        page.encoding_ = PageEncoding::Ascii;
    } else {
        page.encoding_ = IsValidUtf8(b) ? PageEncoding::Utf8 : PageEncoding::Windows1252;
    }
    page.decodeText();

    const QByteArray body = b.mid(page.textStart_);
    const qsizetype crlf = body.count("\r\n");
    const qsizetype cr = body.count('\r') - crlf;
    const qsizetype lf = body.count('\n') - crlf;
    page.lineBreak_ = lf > crlf && lf >= cr ? QStringLiteral("\n") : cr > crlf && cr > lf ? QStringLiteral("\r")
                                                                                        : QStringLiteral("\r\n");
    return page;
}

PageFile PageFile::afterSave(const QString& edited) const
{
    PageFile page;
    page.bytes_ = bytesFor(edited);
    page.encoding_ = encoding_ == PageEncoding::Utf8 && page.bytes_.startsWith(kByteOrderMark)
                         ? PageEncoding::Utf8WithBom
                         : encoding_;
    page.textStart_ = page.encoding_ == PageEncoding::Utf8WithBom ? 3 : 0;
    page.decodeText();
    page.lineBreak_ = lineBreak_;
    return page;
}

void PageFile::decodeText()
{
    const QByteArray body = bytes_.mid(textStart_);
    // A second byte order mark after the first is text: the byte walker
    // counts it as a character, so the decoder must keep it as one.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    text_ = EditorLineBreaks(isUtf8() ? QString(utf8(body)) : DecodeWindows1252(body));
}

bool PageFile::isUtf8() const
{
    return encoding_ == PageEncoding::Utf8 || encoding_ == PageEncoding::Utf8WithBom;
}

qsizetype PageFile::byteOffset(qsizetype index) const
{
    // Walks the bytes as the text was made from them: a line break of one
    // or two bytes is one character, a UTF-8 sequence one character (two
    // for a surrogate pair), any other byte one character.
    const QByteArray& b = bytes_;
    const qsizetype n = b.size();
    qsizetype i = textStart_;
    for (qsizetype chars = 0; chars < index && i < n;) {
        const auto lead = static_cast<std::uint8_t>(b[i]);
        if (lead == '\r') {
            i += i + 1 < n && b[i + 1] == '\n' ? 2 : 1;
            ++chars;
        } else if (isUtf8()) {
            const int length = utf8Length(lead);
            i += length;
            chars += length == 4 ? 2 : 1;
        } else {
            ++i;
            ++chars;
        }
    }
    return i;
}

QByteArray PageFile::bytesFor(const QString& edited) const
{
    const qsizetype n = text_.size();
    const qsizetype m = edited.size();
    const qsizetype shorter = std::min(n, m);
    qsizetype front = 0;
    while (front < shorter && text_[front] == edited[front])
        ++front;
    qsizetype back = 0;
    while (back < shorter - front && text_[n - 1 - back] == edited[m - 1 - back])
        ++back;
    // Never split a surrogate pair: its bytes belong to both halves.
    if (front > 0 && text_[front - 1].isHighSurrogate())
        --front;
    if (back > 0 && text_[n - back].isLowSurrogate())
        --back;

    QByteArray out = bytes_.left(byteOffset(front));
    QByteArray added = encodeNew(edited.mid(front, m - front - back), encoding_, lineBreak_);
    const QByteArray after = bytes_.mid(byteOffset(n - back));
    // A lone CR followed by an LF would read back as one CR LF break, and a
    // line break would be lost: such a CR is written as CR LF. The prefix
    // can only end in a lone CR, as the walker steps over CR LF whole.
    const auto joinsAnLf = [&](const QByteArray& cr, const QByteArray& next) {
        return cr.endsWith('\r') && next.startsWith('\n');
    };
    if (joinsAnLf(out, added.isEmpty() ? after : added))
        out += '\n';
    if (joinsAnLf(added, after))
        added += '\n';
    out += added;
    out += after;
    // A page without a mark that now starts with U+FEFF would read as
    // marked and lose that character: the mark before it keeps it text.
    if (encoding_ == PageEncoding::Utf8 && out.startsWith(kByteOrderMark))
        out.prepend(kByteOrderMark);
    return out;
}

Status SavePageFile(const QString& path, const PageFile& page, const QString& edited)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile())
        return failure(QStringLiteral("Can't create file:%1\n\nThe file is no longer there.").arg(shown));
    if (const Status saved = SaveFileWhole(path, page.bytesFor(edited)); !saved)
        return failure(QStringLiteral("Can't create file:%1\n\n%2").arg(shown, saved.message()));
    return success();
}
