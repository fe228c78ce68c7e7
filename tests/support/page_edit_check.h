#pragma once

// What the page file promises for an edit, checked from outside (by the
// page tests and the page fuzz target alike): a page saved unchanged is its
// own bytes; the saved page, read again as a page is chosen and as the
// wizard reads it after its save, is the editor's text (what the page's
// encoding lacks as numeric references); and
// every byte outside the edited span is saved as it was, the one exception
// being a lone CR that gains the LF it would otherwise join.

#include "platform/text_encoding.h"
#include "web/page_file.h"

#include <QList>
#include <QStringDecoder>

#include <string>
#include <vector>

namespace page_edit_check {

// One character; unlike QString::fromUcs4, keeps a U+FEFF.
inline QString Character(char32_t c)
{
    const char16_t pair[] = {QChar::highSurrogate(c), QChar::lowSurrogate(c)};
    return QChar::requiresSurrogates(c) ? QString(reinterpret_cast<const QChar*>(pair), 2) : QString(QChar(char16_t(c)));
}

inline bool HasCharacter(PageEncoding encoding, char32_t c)
{
    static const QString windows1252High = DecodeWindows1252(
        QByteArray::fromHex("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f"));
    switch (encoding) {
    case PageEncoding::Ascii:
        return c < 0x80;
    case PageEncoding::Windows1252:
        return c < 0x80 || (c >= 0xA0 && c <= 0xFF) || (c <= 0xFFFF && windows1252High.contains(QChar(char16_t(c))));
    default:
        return true;
    }
}

// The editor's text as a page of that encoding holds it.
inline QString AsWritten(const QString& text, PageEncoding encoding)
{
    QString out;
    for (const char32_t c : text.toUcs4())
        out += HasCharacter(encoding, c) ? Character(c) : QStringLiteral("&#%1;").arg(quint32(c));
    return out;
}

// For each count of the page's bytes, how many characters of the editor's
// text they make (a CR LF counts when its CR is read), worked out with
// Qt's decoder rather than the page file's own walker.
inline std::vector<qsizetype> CharactersAfterBytes(const QByteArray& bytes, PageEncoding encoding, qsizetype start)
{
    const bool utf8 = encoding == PageEncoding::Utf8 || encoding == PageEncoding::Utf8WithBom;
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
inline qsizetype ByteEnd(const QByteArray& bytes, const std::vector<qsizetype>& chars, qsizetype characters,
                         qsizetype start)
{
    qsizetype b = start;
    while (b < bytes.size() && chars[size_t(b)] < characters)
        ++b;
    if (b > 0 && b < bytes.size() && bytes[b - 1] == '\r' && bytes[b] == '\n')
        ++b;
    return b;
}

// What the page and the edit break of the promise; empty when nothing.
// edited is text as the editor holds it ("\n" breaks, whole surrogate pairs).
inline std::string Fault(const QByteArray& bytes, const QString& edited)
{
    const PageFile page = PageFile::FromBytes(bytes);
    if (page.bytesFor(page.text()) != bytes)
        return "the unchanged page is not saved as it was";
    const PageEncoding encoding = page.encoding();
    const QByteArray saved = page.bytesFor(edited);

    const PageFile again = PageFile::FromBytes(saved);
    // A Windows-1252 page whose bytes an edit leaves valid UTF-8 reads as
    // UTF-8: its bytes can say no more, so it is read here as it was written.
    const QString readBack = encoding == PageEncoding::Windows1252 && again.encoding() != encoding
                                 && again.encoding() != PageEncoding::Ascii
                                 ? EditorLineBreaks(DecodeWindows1252(saved))
                                 : again.text();
    if (readBack != AsWritten(edited, encoding))
        return "the saved page reads back as \"" + readBack.toStdString() + "\"";
    // The wizard's own reading after its save keeps the page's encoding
    // (a mark gained before a leading U+FEFF aside).
    const PageFile wizards = page.afterSave(edited);
    const bool markGained = encoding == PageEncoding::Utf8 && wizards.encoding() == PageEncoding::Utf8WithBom;
    if (wizards.encoding() != encoding && !markGained)
        return "the wizard reads the saved page in another encoding";
    if (wizards.text() != AsWritten(edited, encoding))
        return "the wizard reads the saved page as \"" + wizards.text().toStdString() + "\"";
    if (wizards.bytesFor(wizards.text()) != saved)
        return "the wizard's saved page is not the bytes saved";

    // The edited span: what the texts do not share at either end, a pair
    // of surrogates whole.
    const QString& text = page.text();
    const qsizetype n = text.size();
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
    const std::vector<qsizetype> chars = CharactersAfterBytes(bytes, encoding, start);
    const QByteArray head = bytes.left(ByteEnd(bytes, chars, front, start));
    const QByteArray tail = bytes.mid(ByteEnd(bytes, chars, n - back, start));
    if (saved.size() < head.size() + tail.size() || !saved.startsWith(head) || !saved.endsWith(tail))
        return "the bytes outside the edit changed: " + saved.toHex().toStdString();
    return {};
}

} // namespace page_edit_check
