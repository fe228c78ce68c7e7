/*
 * Checks that DecodeText reads bytes as UTF-8 only when the whole input is valid UTF-8, and
 * otherwise maps every byte through Windows-1252. Bytes that Windows-1252 leaves undefined keep
 * their own number as the code point. A second test feeds all 256 byte values and checks that each
 * gives one character and that EncodeText then DecodeText returns the same text.
 */
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

namespace {

// One table row; what is streamed into the failure message so a failing row names itself.
struct DecodeCase {
    const char* what;
    QByteArray bytes;
    QString expected;
};

TEST(TextEncoding, DecodesUtf8WhenValidElseWindows1252)
{
    const DecodeCase cases[] = {
        {"ascii", "Home", u"Home"_qs},
        {"utf-8 two and three bytes", "Caf\xC3\xA9 \xE2\x82\xAC", u"Café €"_qs},
        {"utf-8 four bytes", "\xF0\x9F\x98\x80", QString::fromUcs4(U"\U0001F600")},
        {"latin letters", "Caf\xE9", u"Café"_qs},
        {"1252 specials", "\x80\x85\x8A\x91\x92\x93\x94\x96\x97\x99\x9F", u"€…Š‘’“”–—™Ÿ"_qs},
        {"1252 undefined bytes keep their number", "\x81\x8D\x8F\x90\x9D",
         u"\u0081\u008D\u008F\u0090\u009D"_qs},
        {"overlong slash is not utf-8", "\xC0\xAF", u"À¯"_qs},
        {"surrogate is not utf-8", "\xED\xA0\x80", u"í\u00A0€"_qs},
        {"above U+10FFFF is not utf-8", "\xF4\x90\x80\x80", u"ô\u0090€€"_qs},
        {"cut sequence at the end", "ab\xE2\x82", u"abâ\u201A"_qs},
        {"one bad byte makes the whole text 1252", "\xC3\xA9\xE9", u"Ã©é"_qs},
    };
    for (const DecodeCase& c : cases)
        EXPECT_EQ(DecodeText(c.bytes), c.expected) << c.what;
}

TEST(TextEncoding, EveryByteDecodesAndNothingIsLost)
{
    QByteArray all;
    // Bytes 0 to 255 in order; bytes from 0x80 stand alone and are not valid UTF-8, so the
    // Windows-1252 path decodes the whole input.
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = DecodeText(all);
    // Stops here if a byte was dropped or merged, since the round trip below would then compare
    // the wrong text.
    ASSERT_EQ(text.size(), 256);
    // Writing as UTF-8 and reading again gives the same characters.
    EXPECT_EQ(DecodeText(EncodeText(text)), text);
}

} // namespace
