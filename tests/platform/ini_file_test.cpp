/*
 * Checks IniFile, which parses bytes into sections of key=value lines and reads, writes and
 * serialises them. Reads use case-insensitive names, including letters beyond ASCII, the first of
 * duplicate sections or keys, trimmed values with one matching pair of quotes removed, and 32-bit
 * integer parsing that falls back to the default on anything out of range or malformed.
 * IniSection, found once through section(), must answer exactly as the file-level readers do.
 * Writes keep the first spelling of a name, replace values in place, end lines with CR LF and
 * quote or flatten values so that they read back unchanged.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Each line exercises one parsing rule, and the cases below name the outcome of each; "Tabbed"
// ends in LF alone to show both line endings are accepted.
const QByteArray kSample =
    "; written by hand\r\n"
    "\r\n"
    "orphan=before any section\r\n"
    "[Menu]\r\n"
    "Name=first\r\n"
    "NAME=second\r\n"
    "  Spaced Key  =  spaced value  \r\n"
    "Equation=a=b\r\n"
    "no equals sign here\r\n"
    "=no key\r\n"
    "   ; indented comment=1\r\n"
    "Double=\"quoted\"\r\n"
    "Single='quoted'\r\n"
    "Mixed=\"quoted'\r\n"
    "Inner=say \"hi\"\r\n"
    "Lonely=\"\r\n"
    "Tabbed=\t x \t\n" // a line ending in LF alone
    "Blanks=\"  kept  \"\r\n"
    "Empty=\r\n"
    "[ menu ]\r\n"
    "Name=second section of the same name\r\n"
    "Later=ignored\r\n"
    "[Empty]\r\n"
    "[Other\r\n"
    "Key=value without closing bracket\r\n";

TEST(IniFile, ReadsWithPrivateProfileRules)
{
    // Case by case: the first of Name and NAME wins, blanks around keys and values are trimmed, a
    // value splits at its first equals sign, quotes are removed only as a matching pair, lines
    // without a key or with a semicolon are ignored, the second section named menu is never
    // consulted, and an unclosed bracket still opens a section.
    const IniFile ini = IniFile::fromBytes(kSample);
    const struct {
        const char* section;
        const char* key;
        QString expected;
    } cases[] = {
        {"Menu", "Name", u"first"_qs},
        {"MENU", "name", u"first"_qs},
        {"Menu", "spaced key", u"spaced value"_qs},
        {"Menu", "Equation", u"a=b"_qs},
        {"Menu", "Double", u"quoted"_qs},
        {"Menu", "Single", u"quoted"_qs},
        {"Menu", "Mixed", u"\"quoted'"_qs},
        {"Menu", "Inner", u"say \"hi\""_qs},
        {"Menu", "Lonely", u"\""_qs},
        {"Menu", "Tabbed", u"x"_qs},
        {"Menu", "Blanks", u"  kept  "_qs},
        {"Menu", "Empty", u""_qs},
        {"Menu", "Later", u"default"_qs},
        {"Menu", "no equals sign here", u"default"_qs},
        {"Menu", "; indented comment", u"default"_qs},
        {"Menu", "orphan", u"default"_qs},
        {"Other", "Key", u"value without closing bracket"_qs},
        {"Missing", "Name", u"default"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.readString(c.section, c.key, u"default"_qs), c.expected) << c.section << "/" << c.key;
}

// Reading many keys of one section through the section found once follows
// the same rules as reading each key by section and name.
TEST(IniFile, SectionReadsAsTheFileReads)
{
    // Count's blanks are trimmed to 12 and Flag's 0x0 reads as zero, so false.
    const IniFile ini = IniFile::fromBytes(kSample + "[Numbers]\r\nCount= 12 \r\nFlag=0x0\r\nWord=twelve\r\n");
    const char* const keys[] = {"Name", "NAME", "spaced KEY", "Equation", "Double", "Mixed", "Lonely", "Blanks",
                                "Empty", "Later", "no equals sign here", "orphan", "Key", "Count", "flag", "Word",
                                "A key longer than sixteen letters"};
    // Mixed case, an empty section and a missing one are all looked up both ways.
    for (const char* section : {"Menu", "mENU", "Other", "Numbers", "Empty", "Missing"}) {
        const IniSection read = ini.section(QString::fromLatin1(section));
        EXPECT_EQ(read.exists(), ini.sectionExists(QString::fromLatin1(section))) << section;
        for (const char* key : keys) {
            const QLatin1StringView latin1(key);
            const QString name(latin1);
            const std::string where = std::string(section) + '/' + key;
            // String, integer and flag reads of the same key must agree between the section and
            // the whole file, default included.
            EXPECT_EQ(read.readString(latin1, u"default"_qs), ini.readString(section, name, u"default"_qs)) << where;
            EXPECT_EQ(read.readInteger(latin1, -7), ini.readInteger(section, name, -7)) << where;
            EXPECT_EQ(read.readBool(latin1, true), ini.readBool(section, name, true)) << where;
        }
    }
    EXPECT_EQ(ini.section(u"numbers"_qs).readInteger(QLatin1StringView("COUNT"), 0), 12);
    EXPECT_FALSE(ini.section(u"numbers"_qs).readBool(QLatin1StringView("Flag"), true));
}

TEST(IniFile, SectionKeysBeyondAsciiMatchIgnoringCase)
{
    // "\xC3\x9C" is a capital U umlaut; E2 84 AA the Kelvin sign.
    const IniFile ini = IniFile::fromBytes("[S]\r\n\xC3\x9C=1\r\n\xE2\x84\xAA" "elvinsHeatScale=2\r\nkelvin=3\r\n");
    const IniSection read = ini.section(u"s"_qs);
    // A Latin-1 small u umlaut asked for matches the capital stored in UTF-8.
    EXPECT_EQ(read.readInteger(QLatin1StringView("\xFC"), 0), 1); // Latin-1 small u umlaut
    // A name stored beyond ASCII folds to the plain one asked for.
    EXPECT_EQ(read.readInteger(QLatin1StringView("KELVINSHEATSCALE"), 0), 2);
    EXPECT_EQ(read.readInteger(QLatin1StringView("Kelvin"), 0), 3);
    // Names match whole, so Kelvins does not match Kelvin and gives the default.
    EXPECT_EQ(read.readInteger(QLatin1StringView("Kelvins"), 0), 0);
}

TEST(IniFile, NamesOutsideAsciiCompareIgnoringCase)
{
    const IniFile ini = IniFile::fromBytes("[\xC3\x84rger]\r\n\xC3\x9C=1\r\n\xC3\xBC=2\r\n");
    // Both keys fold to the same name; the one stored first, with value 1, is found.
    EXPECT_EQ(ini.readInteger(u"\u00e4RGER"_qs, u"\u00fc"_qs, 0), 1); // the first of the two spellings wins
    EXPECT_EQ(ini.readInteger(u"\u00c4rger"_qs, u"\u00dc"_qs, 0), 1);
    // Folding is only by case, so a plain A or U does not match a letter with an umlaut.
    EXPECT_EQ(ini.readInteger(u"Arger"_qs, u"U"_qs, 0), 0);
}

TEST(IniFile, SectionExistsOnlyWithAKey)
{
    // The empty [Later] comes before [later], which holds a key.
    const IniFile ini = IniFile::fromBytes(kSample + "[Later]\r\n[later]\r\nKey=1\r\n");
    EXPECT_TRUE(ini.sectionExists("menu"));
    EXPECT_TRUE(ini.sectionExists("Other"));
    EXPECT_FALSE(ini.sectionExists("Empty"));
    EXPECT_FALSE(ini.sectionExists("Missing"));
    // The first section of a name wins, even when it is empty.
    EXPECT_FALSE(ini.sectionExists("Later"));
}

TEST(IniFile, ReadsIntegersAndFlags)
{
    const struct {
        const char* text;
        std::int32_t expected; // the default is 77
    } cases[] = {
        {"5", 5},
        {"-12", -12},
        {"+4", 4},
        {" 7 ", 7},
        {"\"8\"", 8},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", 77},
        {"-2147483649", 77},
        {"99999999999", 77},
        {"0x1F", 31},
        {"0XfF", 255},
        {"0xFFFFFFFF", -1},
        {"0x100000000", 77},
        {"-0x10", -16},
        {"0x", 77},
        {"yes", 77},
        {"12abc", 77},
        {"1 2", 77},
        {"1.5", 77},
        {"-", 77},
        {"", 77},
        {"\xD9\xA3", 77}, // an Arabic-Indic digit is not a decimal digit here
    };
    // Each case is a fresh one-key file, so any value that does not parse gives the default 77.
    for (const auto& c : cases) {
        const IniFile ini = IniFile::fromBytes(QByteArray("[S]\r\nK=") + c.text + "\r\n");
        EXPECT_EQ(ini.readInteger("S", "K", 77), c.expected) << c.text;
    }

    // A flag is true for any integer but 0, and takes the default when the value is not an integer
    // at all.
    const IniFile flags = IniFile::fromBytes("[S]\r\nFive=5\r\nZero=0\r\nYes=yes\r\nHuge=99999999999\r\nMinus=-1\r\n");
    EXPECT_TRUE(flags.readBool("S", "Five", false));
    EXPECT_FALSE(flags.readBool("S", "Zero", true));
    EXPECT_TRUE(flags.readBool("S", "Minus", false));
    for (const bool def : {false, true}) {
        EXPECT_EQ(flags.readBool("S", "Yes", def), def);
        // 99999999999 is outside 32 bits and so counts as unreadable, not as true.
        EXPECT_EQ(flags.readBool("S", "Huge", def), def);
        EXPECT_EQ(flags.readBool("S", "Missing", def), def);
    }
}

TEST(IniFile, WritesSectionsAndKeysWithCrLf)
{
    IniFile ini;
    ini.writeString("Menu", "Name", "main");
    ini.writeBool("Menu", "bAutosize", true);
    ini.writeInteger("SubItem0", "Padding", -3);
    ini.writeBool("SubItem0", "bAsDivision", false);
    // Writing to menu and MENU lands in the section first written as Menu.
    ini.writeInteger("menu", "width", 120); // same section, ignoring case
    // The key keeps its first spelling, Name, and its place; only the value changes.
    ini.writeString("MENU", "NAME", "other"); // replaces in place
    EXPECT_EQ(ini.toBytes(), QByteArray("[Menu]\r\n"
                                        "Name=other\r\n"
                                        "bAutosize=1\r\n"
                                        "width=120\r\n"
                                        "[SubItem0]\r\n"
                                        "Padding=-3\r\n"
                                        "bAsDivision=0\r\n"));
    // A file with nothing written serialises to no bytes at all.
    EXPECT_EQ(IniFile().toBytes(), QByteArray());
}

TEST(IniFile, WrittenValuesReadBackAsTheyWere)
{
    // Blanks at either end, quotes, an equals sign, a semicolon, a bracketed name, non-ASCII text
    // and a 300000-character value all need to survive writing and reading.
    const QString values[] = {
        u""_qs, u" leading"_qs, u"trailing\t"_qs, u"\"quoted\""_qs, u"'single'"_qs, u"\""_qs,
        u"\"\""_qs, u"a=b"_qs, u"; not a comment"_qs, u"[Menu]"_qs, u"Café € 中"_qs,
        u"\"half"_qs, QString(300000, u'x'),
    };
    IniFile ini;
    for (int i = 0; i < int(std::size(values)); ++i)
        ini.writeString("S", QString::number(i), values[i]);
    const IniFile back = IniFile::fromBytes(ini.toBytes());
    for (int i = 0; i < int(std::size(values)); ++i)
        EXPECT_EQ(back.readString("S", QString::number(i), u"default"_qs), values[i]) << i;
    // A value that looks like [Menu] must not become a section of its own.
    EXPECT_EQ(back.sectionNames(), QStringList{"S"});
}

TEST(IniFile, LineBreaksInAValueNeverStartANewLine)
{
    IniFile ini;
    ini.writeString("S", "Text", "one\r\n[Menu]\nLink=x");
    const IniFile back = IniFile::fromBytes(ini.toBytes());
    // Each CR and each LF becomes one blank, so CR LF gives two, and the written line stays one
    // line.
    EXPECT_EQ(back.readString("S", "Text", {}), u"one  [Menu] Link=x"_qs);
    EXPECT_EQ(back.sectionNames(), QStringList{"S"});
    EXPECT_EQ(back.readString("S", "Link", u"none"_qs), u"none"_qs);
}

TEST(IniFile, ReadsWindows1252AndSkipsAByteOrderMark)
{
    // Without a byte order mark the bytes are taken as Windows-1252, where E9 and 80 give the
    // accented e and the euro sign.
    EXPECT_EQ(IniFile::fromBytes("[S]\r\nK=Caf\xE9 \x80\r\n").readString("S", "K", {}), u"Café €"_qs);
    EXPECT_EQ(IniFile::fromBytes("\xEF\xBB\xBF[S]\r\nK=Caf\xC3\xA9\r\n").readString("S", "K", {}), u"Café"_qs);
    // A mark in front of text that is not UTF-8 after all.
    EXPECT_EQ(IniFile::fromBytes("\xEF\xBB\xBF[S]\r\nK=Caf\xE9\r\n").readString("S", "K", {}), u"Café"_qs);
}

} // namespace

// The section and key here are UTF-8 from the source file, so folding applies to both.
TEST(IniFile, NamesBeyondAsciiMatchIgnoringCase)
{
    const IniFile ini = IniFile::fromBytes("[Größe]\r\nÄrger=1\r\nKELVIN=2\r\n");
    EXPECT_TRUE(ini.sectionExists(u"größe"_qs));
    // The uppercase spelling keeps the sharp s and must still match.
    EXPECT_TRUE(ini.sectionExists(u"GRÖßE"_qs));
    EXPECT_EQ(ini.readInteger(u"gRÖße"_qs, u"ärger"_qs, 0), 1);
    // The Kelvin sign folds to a plain k.
    EXPECT_EQ(ini.readInteger(u"Größe"_qs, u"\u212Aelvin"_qs, 0), 2);
}

// The document keeps what it needs of the bytes it was read from, also
// when they were only lent (a view over a buffer that goes away).
TEST(IniFile, OutlivesBorrowedBytes)
{
    // The lone CR inside Split's value is dropped, as the expected ab shows.
    auto buffer = std::make_unique<QByteArray>("[S]\nKey=value\nSplit=a\rb\n");
    // fromRawData lends the buffer without copying, so the parsed file must not refer back to it.
    const IniFile ini = IniFile::fromBytes(QByteArray::fromRawData(buffer->constData(), buffer->size()));
    // The bytes are overwritten and freed before any read.
    buffer->fill('#');
    buffer.reset();
    EXPECT_EQ(ini.readString("S", "Key", {}), u"value"_qs);
    EXPECT_EQ(ini.readString("S", "Split", {}), u"ab"_qs);
}
