#include "platform/web_escape.h"

#include <QByteArray>

namespace {

constexpr char32_t kReplacementChar = 0xFFFD;

// Calls f with every code point of text; a surrogate pair is one code point,
// a lone surrogate stands for the replacement character (as a browser reads it).
template <class F>
void forEachCodePoint(const QString& text, F&& f)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        // The i + 1 < n test keeps a high surrogate at the very end from reading past the string;
        // such a surrogate falls to the lone-surrogate branch instead.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            f(QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            f(kReplacementChar);
        } else {
            f(char32_t(c));
        }
    }
}

// Decimal reference of the code point, for example U+00E9 (233) appends "&#233;".
void appendCharacterReference(QString& out, char32_t c)
{
    out += u"&#";
    out += QString::number(uint(c));
    out += u';';
}

bool keptInUrl(char c, bool keepPercent)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    if (c == '%')
        return keepPercent;
    // The loop below also reaches the array's terminating '\0', so that element is skipped
    // explicitly; otherwise a NUL byte would pass through unencoded.
    static constexpr char kKept[] = "-._~!$*+,;=:@/";
    for (const char k : kKept) {
        if (k != '\0' && c == k)
            return true;
    }
    return false;
}

QString percentEncode(const QString& text, bool keepPercent)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QString out;
    // Only a lower bound: every escaped byte grows to three characters.
    out.reserve(utf8.size());
    // char may be signed, so UTF-8 bytes of 0x80 and above come out negative, fail every range in
    // keptInUrl and are encoded. The cast to unsigned char before shifting keeps both hex indexes
    // within 0 to 15; for example, é (UTF-8 C3 A9) becomes "%C3%A9".
    for (const char c : utf8) {
        if (keptInUrl(c, keepPercent)) {
            out += QLatin1Char(c);
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out += u'%';
            out += QLatin1Char(kHex[byte >> 4]);
            out += QLatin1Char(kHex[byte & 0xF]);
        }
    }
    return out;
}

} // namespace

QString EscapeHtmlAttribute(const QString& value)
{
    QString out;
    out.reserve(value.size());
    forEachCodePoint(value, [&](char32_t c) {
        // '<', '>' and '&' below 127 pass unchanged; only the quote that would end the attribute
        // is replaced.
        if (c == u'"')
            out += u"&quot;";
        else if (c > 126)
            appendCharacterReference(out, c);
        else
            out += QChar(char16_t(c));
    });
    return out;
}

QString EscapeHtmlText(const QString& markup)
{
    QString out;
    out.reserve(markup.size());
    forEachCodePoint(markup, [&](char32_t c) {
        if (c > 126)
            appendCharacterReference(out, c);
        else
            out += QChar(char16_t(c));
    });
    return out;
}

QString EscapeUrlName(const QString& name)
{
    return percentEncode(name, false);
}

QString EscapeUrlFolder(const QString& folder)
{
    return percentEncode(folder, true);
}

QString EscapeCssString(const QString& value)
{
    QString out;
    out.reserve(value.size());
    forEachCodePoint(value, [&](char32_t c) {
        if (c == u'\r' || c == u'\n' || c == u'\f')
            return; // a CSS string cannot hold a raw line break
        if (c == u'\\' || c == u'"') {
            out += u'\\';
            out += QChar(char16_t(c));
        } else if (c == u'<' || c < 32 || c > 126) {
            // The blank ends the escape, so a following hex digit is not taken into it.
            out += u'\\';
            out += QString::number(uint(c), 16).toUpper();
            out += u' ';
        } else {
            out += QChar(char16_t(c));
        }
    });
    return out;
}

// Rejects digits and non-ASCII as well: "solid" passes, while "red;}" or "1px" yields fallback.
QString CssKeywordOr(const QString& word, const QString& fallback)
{
    if (word.isEmpty())
        return fallback;
    for (const QChar c : word) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'-'))
            return fallback;
    }
    return word;
}

QString EscapeJsString(const QString& value)
{
    static constexpr char kHex[] = "0123456789abcdef";
    QString out;
    out.reserve(value.size());
    const qsizetype n = value.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = value[i].unicode();
        const auto followedBy = [&](QStringView s) { return QStringView(value).mid(i + 1).startsWith(s); };
        switch (c) {
        case u'\\': out += u"\\\\"; continue;
        case u'"': out += u"\\\""; continue;
        case u'\'': out += u"\\'"; continue;
        case u'\r': out += u"\\r"; continue;
        case u'\n': out += u"\\n"; continue;
        case u'<':
            // Only the '<' gets the backslash; the '/' or "!--" after it are emitted by later
            // iterations, so "</script>" comes out as "<\/script>".
            out += followedBy(u"/") || followedBy(u"!--") ? QStringView(u"<\\") : QStringView(u"<");
            continue;
        default: break;
        }
        if (c < 32 || c > 126) {
            out += u"\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += QLatin1Char(kHex[(c >> shift) & 0xF]);
        } else {
            out += QChar(c);
        }
    }
    return out;
}
