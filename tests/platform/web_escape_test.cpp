/*
 * Tests the escape helpers used to build web output. EscapeHtmlAttribute and EscapeHtmlText turn
 * non-ASCII into decimal character references, and the attribute form also escapes double quotes.
 * EscapeUrlName percent-encodes characters that break an address, and EscapeUrlFolder does the
 * same while keeping slashes and existing escapes. EscapeCssString and EscapeJsString keep text
 * inside one quoted ASCII literal in a style or script element. CssKeywordOr passes only plain
 * words. The parameterised suites share EscapeCase rows.
 */
#include "platform/web_escape.h"

#include <gtest/gtest.h>

namespace {

struct EscapeCase {
    const char* what;
    QString input;
    QString expected;
};

// Google Test prints a parameter with PrintTo in failure output; printing only what names the row
// instead of dumping its strings.
void PrintTo(const EscapeCase& c, std::ostream* os)
{
    *os << c.what;
}

void expectPureAscii(const QString& s)
{
    // Checks each UTF-16 unit, so DEL (127) and anything above it fails.
    for (const QChar c : s)
        EXPECT_LE(c.unicode(), 126) << s.toStdString();
}

// escape gives the case's expected text, and nothing above ASCII.
void expectEscapedToAscii(QString (*escape)(const QString&), const EscapeCase& c)
{
    // A function pointer lets the same check serve the URL, CSS and JavaScript escapers.
    const QString escaped = escape(c.input);
    EXPECT_EQ(escaped, c.expected);
    expectPureAscii(escaped);
}

class HtmlAttribute : public testing::TestWithParam<EscapeCase> {};

TEST_P(HtmlAttribute, EscapesQuotesAndNonAsciiOnly)
{
    // The HTML suite compares text only; its rows expect ASCII output anyway.
    EXPECT_EQ(EscapeHtmlAttribute(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlAttribute,
    testing::Values(
        EscapeCase{"plain", "index.html?a=1", "index.html?a=1"},
        EscapeCase{"quote", "a\"onclick=\"x", "a&quot;onclick=&quot;x"},
        EscapeCase{"ampersand kept, existing entity not doubled", "a?x=1&amp;y=2&z", "a?x=1&amp;y=2&z"},
        EscapeCase{"markup characters kept", "<b>'", "<b>'"},
        EscapeCase{"Latin-1 and euro", QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"), "caf&#233; &#8364;"},
        EscapeCase{"DEL and U+00A0", QString(QChar(127)) + QChar(0xA0), "&#127;&#160;"},
        EscapeCase{"surrogate pair is one code point", QString::fromUtf8("\xF0\x9F\x98\x80"), "&#128512;"},
        EscapeCase{"lone surrogate", QString(QChar(0xD800)) + "x", "&#65533;x"}));

TEST(HtmlText, KeepsMarkupAndQuotesButNotNonAscii)
{
    const QString text = QString::fromUtf8("<b>\"Caf\xC3\xA9\"</b> & <br>\xF0\x9F\x98\x80");
    // Markup, quotes and & pass unchanged; only é and the pair are turned into references.
    EXPECT_EQ(EscapeHtmlText(text), "<b>\"Caf&#233;\"</b> & <br>&#128512;");
}

class UrlName : public testing::TestWithParam<EscapeCase> {};

TEST_P(UrlName, EncodesWhatBreaksAnAddress)
{
    expectEscapedToAscii(EscapeUrlName, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UrlName,
    testing::Values(EscapeCase{"plain", "home_icon-1.gif", "home_icon-1.gif"},
                    EscapeCase{"blank and brackets", "my icon (2).gif", "my%20icon%20%282%29.gif"},
                    EscapeCase{"quotes", "it's\"x\".gif", "it%27s%22x%22.gif"},
                    EscapeCase{"fragment, query, percent", "a#b?c%d.gif", "a%23b%3Fc%25d.gif"},
                    EscapeCase{"backslash and angle brackets", "a\\<b>.gif", "a%5C%3Cb%3E.gif"},
                    EscapeCase{"non-ASCII as UTF-8 bytes", QString::fromUtf8("\xC3\xA9t\xC3\xA9.gif"),
                               "%C3%A9t%C3%A9.gif"},
                    EscapeCase{"ampersand", "a&b.gif", "a%26b.gif"}));

TEST(UrlFolder, KeepsSlashesAndExistingPercentEscapes)
{
    // %20 is not encoded again as %2520, the scheme's colon and slashes stay, and a quote and )
    // are encoded.
    EXPECT_EQ(EscapeUrlFolder("my%20images/sub dir"), "my%20images/sub%20dir");
    EXPECT_EQ(EscapeUrlFolder("http://example.com/img"), "http://example.com/img");
    EXPECT_EQ(EscapeUrlFolder("a\")b"), "a%22%29b");
}

class CssString : public testing::TestWithParam<EscapeCase> {};

TEST_P(CssString, CannotLeaveTheStringOrTheSheet)
{
    expectEscapedToAscii(EscapeCssString, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CssString,
    testing::Values(EscapeCase{"plain", "Times New Roman", "Times New Roman"},
                    EscapeCase{"quote ends no string", "X\"}body{display:none}", "X\\\"}body{display:none}"},
                    EscapeCase{"backslash", "a\\b", "a\\\\b"},
                    EscapeCase{"end of the style element", "</style><script>", "\\3C /style>\\3C script>"},
                    EscapeCase{"line breaks dropped", "Ari\r\nal\f", "Arial"},
                    EscapeCase{"tab as hex escape", "a\tb", "a\\9 b"},
                    EscapeCase{"non-ASCII as hex escape", QString::fromUtf8("Meiry\xC5\x8D"), "Meiry\\14D "},
                    EscapeCase{"astral as one escape", QString::fromUtf8("\xF0\x9F\x98\x80"), "\\1F600 "}));

TEST(CssKeyword, TakesPlainWordsOnly)
{
    // Letters and hyphens pass with their case kept. A null string, punctuation, blanks, digits,
    // non-ASCII letters and comments all give the fallback.
    EXPECT_EQ(CssKeywordOr("solid", "x"), "solid");
    EXPECT_EQ(CssKeywordOr("Center", "x"), "Center");
    EXPECT_EQ(CssKeywordOr("x-large", "y"), "x-large");
    for (const QString& bad : {QString(), QString("solid;}"), QString("solid "), QString("a1"), QString("dot\"ted"),
                              QString::fromUtf8("s\xC3\xB6lid"), QString("a/*b*/")})
        EXPECT_EQ(CssKeywordOr(bad, "solid"), "solid") << bad.toStdString();
}

class JsString : public testing::TestWithParam<EscapeCase> {};

TEST_P(JsString, StaysOneAsciiLiteralInsideAScriptElement)
{
    expectEscapedToAscii(EscapeJsString, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsString,
    testing::Values(EscapeCase{"plain", "page.html", "page.html"},
                    EscapeCase{"both quotes and backslash", "a'b\"c\\d", "a\\'b\\\"c\\\\d"},
                    EscapeCase{"line breaks", "a\r\nb", "a\\r\\nb"},
                    EscapeCase{"line and paragraph separators", QString(QChar(0x2028)) + QChar(0x2029),
                               "\\u2028\\u2029"},
                    EscapeCase{"end of script", "</script><b>", "<\\/script><b>"},
                    EscapeCase{"comment opener", "<!--<script>", "<\\!--<script>"},
                    EscapeCase{"control character", QString("a") + QChar(1), "a\\u0001"},
                    EscapeCase{"non-ASCII as UTF-16 units", QString::fromUtf8("\xC3\xA9\xF0\x9F\x98\x80"),
                               "\\u00e9\\ud83d\\ude00"}));

} // namespace
