// The page the wizard inserts code into, with an edit the input describes:
// a page unchanged is saved byte for byte, an edited page reads back in its
// own encoding as the editor's text (what the encoding lacks as numeric
// references), and every byte outside the edited span is saved as it was.
//
// Input: the edit's start and length (each a byte, as a share of the text),
// the count of new characters, one byte each, then the page's bytes.
#include "platform/text_encoding.h"
#include "web/page_file.h"

#include <QList>
#include <QStringDecoder>

#include <cstdlib>
#include <vector>

namespace {

const QString kNewCharacters = QStringLiteral("\n\nab<>&\u00E9\u20AC\u0081\u4E2D\uFEFF");

// For each count of the page's bytes, how many characters of the editor's
// text they make (a CR LF counts when its CR is read).
std::vector<qsizetype> charactersAfterBytes(const QByteArray& bytes, PageEncoding encoding)
{
    const bool utf8 = encoding != PageEncoding::Windows1252;
    const qsizetype start = encoding == PageEncoding::Utf8WithBom ? 3 : 0;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    std::vector<qsizetype> chars(size_t(bytes.size()) + 1, 0);
    qsizetype count = 0;
    for (qsizetype i = start; i < bytes.size(); ++i) {
        const bool secondOfCrLf = bytes[i] == '\n' && i > start && bytes[i - 1] == '\r';
        const qsizetype made = utf8 ? QString(decoder(bytes.mid(i, 1))).size() : 1;
        if (!secondOfCrLf)
            count += made;
        chars[size_t(i) + 1] = count;
    }
    return chars;
}

// Where the bytes of the first `characters` characters end: past a whole CR LF.
qsizetype byteEnd(const QByteArray& bytes, const std::vector<qsizetype>& chars, qsizetype characters, qsizetype start)
{
    qsizetype b = start;
    while (b < bytes.size() && chars[size_t(b)] < characters)
        ++b;
    if (b > 0 && b < bytes.size() && bytes[b - 1] == '\r' && bytes[b] == '\n')
        ++b;
    return b;
}

QString decoded(const QByteArray& bytes, PageEncoding encoding)
{
    if (encoding == PageEncoding::Windows1252)
        return DecodeWindows1252(bytes);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return utf8(encoding == PageEncoding::Utf8WithBom ? bytes.mid(3) : bytes);
}

// One character; unlike QString::fromUcs4, keeps a U+FEFF.
QString character(char32_t c)
{
    const char16_t pair[] = {QChar::highSurrogate(c), QChar::lowSurrogate(c)};
    return QChar::requiresSurrogates(c) ? QString(reinterpret_cast<const QChar*>(pair), 2) : QString(QChar(char16_t(c)));
}

QString asWritten(const QString& text, PageEncoding encoding)
{
    static const QString windows1252High = DecodeWindows1252(
        QByteArray::fromHex("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f"));
    QString out;
    for (const char32_t c : text.toUcs4()) {
        const QString one = character(c);
        const bool has = encoding == PageEncoding::Ascii ? c < 0x80
                         : encoding == PageEncoding::Windows1252
                             ? c < 0x80 || (c >= 0xA0 && c <= 0xFF) || windows1252High.contains(one)
                             : true;
        out += has ? one : QStringLiteral("&#%1;").arg(quint32(c));
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, unsigned long size)
{
    if (size < 3)
        return 0;
    const unsigned count = data[2] % 8;
    if (size < 3 + count)
        return 0;
    QString added;
    for (unsigned i = 0; i < count; ++i)
        added += kNewCharacters[data[3 + i] % kNewCharacters.size()];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 3 + count), qsizetype(size - 3 - count));

    const PageFile page = PageFile::FromBytes(bytes);
    if (page.bytesFor(page.text()) != bytes)
        std::abort();
    const QString& text = page.text();
    const qsizetype n = text.size();
    // The editor's cursor never stands inside a pair of surrogates.
    qsizetype from = n * data[0] / 255;
    if (from > 0 && text[from - 1].isHighSurrogate())
        --from;
    qsizetype to = from + (n - from) * data[1] / 255;
    if (to < n && text[to].isLowSurrogate())
        ++to;
    const QString edited = text.left(from) + added + text.mid(to);
    const QByteArray saved = page.bytesFor(edited);

    const PageEncoding encoding = page.encoding();
    if (EditorLineBreaks(decoded(saved, encoding)) != asWritten(edited, encoding))
        std::abort();

    // The edited span: what the texts do not share at either end, a pair
    // of surrogates whole.
    const qsizetype shorter = std::min(n, edited.size());
    qsizetype front = 0, back = 0;
    while (front < shorter && text[front] == edited[front])
        ++front;
    while (back < shorter - front && text[n - 1 - back] == edited[edited.size() - 1 - back])
        ++back;
    if (front > 0 && text[front - 1].isHighSurrogate())
        --front;
    if (back > 0 && text[n - back].isLowSurrogate())
        --back;
    const qsizetype start = encoding == PageEncoding::Utf8WithBom ? 3 : 0;
    const std::vector<qsizetype> chars = charactersAfterBytes(bytes, encoding);
    if (!saved.startsWith(bytes.left(byteEnd(bytes, chars, front, start))))
        std::abort();
    if (!saved.endsWith(bytes.mid(byteEnd(bytes, chars, n - back, start))))
        std::abort();
    return 0;
}
