/*
 * Tests menu_storage, which turns TBtnMenu records into CRLF ini files with a [Menu] section and
 * numbered [SubItemN] sections, reads them back and deletes them. Saving goes through
 * SaveMenuToIni or WriteMenuFile into a folder, with the file named after the menu. Loading goes
 * through LoadMenuFromIni or ReadMenuFile by name, or through MenuFromIniBytes straight from
 * bytes. The tests compare the exact written bytes with a hand-written file and check round trips,
 * lenient reading of values written by other tools, text escaping, encodings, case-insensitive
 * names, names that would leave the folder, and that a failed write keeps the old file. CopyMenu
 * and FreeMenuItems are checked as record helpers.
 */
#include "menus/menu_storage.h"

#include "platform/ini_file.h"
#include "support/file_size_limit.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A menu with one link entry and one separator, every field set to a value
// that differs from its default where the format allows.
TBtnMenu twoEntryMenu()
{
    TBtnMenu m;
    m.Name = "Products";
    m.bAutosize = false;
    m.Width = 120;
    m.Height = 80;
    m.CellSpacing = 2;
    m.bBgColor = true;
    m.BgColor = clWhite;
    m.bBgImage = true;
    m.BgImage = "back.gif";
    m.SeperateColor = clSilver;
    m.bBrSetParts = true;
    m.BrSize = 1;
    m.BrColor = clNavy;
    m.BrStyle = "solid";
    m.bBrLeft = true;
    m.BrSizeLeft = 1;
    m.BrColorLeft = clRed;
    m.BrStyleLeft = "dashed";
    m.BrStyleRight = "solid";
    m.bBrTop = true;
    m.BrSizeTop = 2;
    m.BrColorTop = clGreen;
    m.BrStyleTop = "dotted";
    m.BrColorBottom = clBtnFace; // a system colour: negative in signed decimal
    m.BrStyleBottom = "solid";

    TBtnMenuItem home;
    home.Text = "Home";
    home.Vertical = "Middle";
    home.Horizontal = "Left";
    home.Padding = 3;
    home.Link = "index.html";
    home.Target = "_blank";
    home.Icon = "home.gif";
    home.IconAlign = 1;
    home.FontNormal = {.Name = "Verdana", .Size = 8, .Bold = true, .Italic = false, .Underline = true, .Color = clBlack};
    home.BrStyleNormal = "solid";
    home.bBgColorNormal = true;
    home.BgColorNormal = clSilver;
    home.FontHot = {.Name = "Arial", .Size = 10, .Bold = false, .Italic = true, .Underline = false, .Color = clRed};
    home.BrSizeHot = 1;
    home.BrColorHot = clGray;
    home.BrStyleHot = "solid";
    home.bBgColorHot = true;
    home.BgColorHot = clWhite;
    home.bBgImageHot = true;
    home.BgImageHot = "hot.gif";

    TBtnMenuItem separator;
    separator.bAsDivision = true;
    separator.Vertical = "Middle";
    separator.Horizontal = "Center";
    separator.BrStyleNormal = "solid";
    separator.BrStyleHot = "solid";

    m.Items = {home, separator};
    return m;
}

// Ends every line with CRLF, the last one included, to match the bytes the writer produces.
QByteArray crlfLines(std::initializer_list<const char*> lines)
{
    QByteArray bytes;
    for (const char* line : lines)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

// Expected bytes of SaveMenuToIni for twoEntryMenu(): keys in a fixed order, flags as 0 or 1,
// colours as signed decimal, fields left at their defaults still written, and the separator entry
// written with every key even though it has no text.
const QByteArray kTwoEntryFile = crlfLines({
    "[Menu]",
    "Name=Products",
    "bAutosize=0",
    "Width=120",
    "Height=80",
    "CellSpacing=2",
    "bBgColor=1",
    "BgColor=16777215",
    "bBgImage=1",
    "BgImage=back.gif",
    "SeperateColor=12632256",
    "bBrSetParts=1",
    "BrSize=1",
    "BrColor=8388608",
    "BrStyle=solid",
    "bBrLeft=1",
    "BrSizeLeft=1",
    "BrColorLeft=255",
    "BrStyleLeft=dashed",
    "bBrRight=0",
    "BrSizeRight=0",
    "BrColorRight=0",
    "BrStyleRight=solid",
    "bBrTop=1",
    "BrSizeTop=2",
    "BrColorTop=32768",
    "BrStyleTop=dotted",
    "bBrBottom=0",
    "BrSizeBottom=0",
    "BrColorBottom=-16777201",
    "BrStyleBottom=solid",
    "[SubItem0]",
    "bAsDivision=0",
    "Text=Home",
    "Vertical=Middle",
    "Horizontal=Left",
    "Padding=3",
    "Link=index.html",
    "Target=_blank",
    "Icon=home.gif",
    "IconAlign=1",
    "FontNameNormal=Verdana",
    "FontSizeNormal=8",
    "bFontItalicNormal=0",
    "bFontBoldNormal=1",
    "bFontUnderlineNormal=1",
    "FontColorNormal=0",
    "BrSizeNormal=0",
    "BrColorNormal=0",
    "BrStyleNormal=solid",
    "bBgColorNormal=1",
    "BgColorNormal=12632256",
    "bBgImageNormal=0",
    "BgImageNormal=",
    "FontNameHot=Arial",
    "FontSizeHot=10",
    "bFontItalicHot=1",
    "bFontBoldHot=0",
    "bFontUnderlineHot=0",
    "FontColorHot=255",
    "BrSizeHot=1",
    "BrColorHot=8421504",
    "BrStyleHot=solid",
    "bBgColorHot=1",
    "BgColorHot=16777215",
    "bBgImageHot=1",
    "BgImageHot=hot.gif",
    "[SubItem1]",
    "bAsDivision=1",
    "Text=",
    "Vertical=Middle",
    "Horizontal=Center",
    "Padding=0",
    "Link=",
    "Target=",
    "Icon=",
    "IconAlign=0",
    "FontNameNormal=Verdana",
    "FontSizeNormal=8",
    "bFontItalicNormal=0",
    "bFontBoldNormal=0",
    "bFontUnderlineNormal=0",
    "FontColorNormal=0",
    "BrSizeNormal=0",
    "BrColorNormal=0",
    "BrStyleNormal=solid",
    "bBgColorNormal=0",
    "BgColorNormal=0",
    "bBgImageNormal=0",
    "BgImageNormal=",
    "FontNameHot=Verdana",
    "FontSizeHot=8",
    "bFontItalicHot=0",
    "bFontBoldHot=0",
    "bFontUnderlineHot=0",
    "FontColorHot=0",
    "BrSizeHot=0",
    "BrColorHot=0",
    "BrStyleHot=solid",
    "bBgColorHot=0",
    "BgColorHot=0",
    "bBgImageHot=0",
    "BgImageHot=",
});

// Builds a menu with count entries whose texts are "Entry 0", "Entry 1" and so on, all other
// fields at their defaults.
TBtnMenu menuWithEntries(const QString& name, int count)
{
    TBtnMenu m;
    m.Name = name;
    for (int i = 0; i < count; ++i) {
        TBtnMenuItem item;
        item.Text = QString("Entry %1").arg(i);
        m.Items.push_back(item);
    }
    return m;
}

// A menu file of the given sections, each with one key unless listed empty.
QByteArray fileWithSections(std::initializer_list<const char*> sections, const char* emptySection = "")
{
    // Each section gets a Text key equal to its own name, so the entry texts read back show which
    // sections were taken; the section named emptySection gets no key at all.
    QByteArray bytes = "[Menu]\r\nName=m\r\n";
    for (const char* s : sections) {
        bytes += QByteArray("[") + s + "]\r\n";
        if (qstrcmp(s, emptySection) != 0)
            bytes += QByteArray("Text=") + s + "\r\n";
    }
    return bytes;
}

TEST(MenuFile, TwoEntryMenuMatchesTheHandWrittenFile)
{
    ScopedProgramFolder home;
    const TBtnMenu menu = twoEntryMenu();
    // The folder ends in a slash, and the file is named after menu.Name, giving Products.ini; the
    // loaded record must then equal the saved one field by field.
    ASSERT_TRUE(SaveMenuToIni(home.path() + "menu/", &menu));
    EXPECT_EQ(readWholeFile(home.path() + "menu/Products.ini"), kTwoEntryFile);

    TBtnMenu loaded;
    ASSERT_TRUE(LoadMenuFromIni(home.path() + "menu/", "Products", &loaded));
    EXPECT_EQ(loaded, menu);
}

TEST(MenuFile, SaveThenLoadGivesTheSameMenu)
{
    ScopedProgramFolder home;
    TBtnMenu menu = twoEntryMenu();
    // A non-ASCII name, which also becomes the file name.
    menu.Name = "Café €";
    // This text holds CR, LF, a section header, a key and backslashes: written unescaped, it would
    // start a new [Menu] section and a Link key.
    menu.Items[0].Text = "Line one\r\n[Menu]\r\nLink=x\nback\\slash \\n\r";
    // Blanks and quotes at the ends must come back unchanged, even though the reader trims blanks
    // and strips quotes around plain values.
    menu.Items[1].Text = "  \"quoted with blanks\"  ";
    menu.Items[1].Link = "'single'";
    menu.Items[1].FontHot.Name = "Times New Roman";
    menu.Items.push_back(menu.Items[0]);
    ASSERT_TRUE(SaveMenuToIni(home.path(), &menu));

    const QByteArray bytes = readWholeFile(home.path() + "Café €.ini");
    // One line per key: 30 for the menu and 35 for each entry, plus the headers.
    EXPECT_EQ(bytes.count('\n'), 31 + 3 * 36);
    const IniFile ini = IniFile::fromBytes(bytes);
    EXPECT_EQ(ini.sectionNames(), (QStringList{"Menu", "SubItem0", "SubItem1", "SubItem2"}));
    // SubItem0 keeps its real Link, so the Link=x inside the text did not become a key.
    EXPECT_EQ(ini.readString("SubItem0", "Link", {}), u"index.html"_qs);

    TBtnMenu loaded;
    ASSERT_TRUE(LoadMenuFromIni(home.path(), menu.Name, &loaded));
    EXPECT_EQ(loaded, menu);
}

TEST(MenuFile, EntryListEndsAtTheFirstMissingOrEmptySection)
{
    const struct {
        const char* what;
        QByteArray bytes;
        QStringList texts;
    } cases[] = {
        {"gap after SubItem1", fileWithSections({"SubItem0", "SubItem1", "SubItem3"}), {"SubItem0", "SubItem1"}},
        {"empty SubItem1", fileWithSections({"SubItem0", "SubItem1", "SubItem2"}, "SubItem1"), {"SubItem0"}},
        {"no SubItem0", fileWithSections({"SubItem1"}), {}},
        {"names ignore case", fileWithSections({"subitem0", "SUBITEM1"}), {"subitem0", "SUBITEM1"}},
    };
    // Sections are read from SubItem0 upward and stop at the first missing or keyless one: a gap
    // at SubItem2 drops SubItem3, an empty SubItem1 drops everything after SubItem0, no SubItem0
    // gives no entries, and section names match ignoring case.
    for (const auto& c : cases) {
        const TBtnMenu menu = MenuFromIniBytes(c.bytes);
        QStringList texts;
        for (const TBtnMenuItem& item : menu.Items)
            texts << item.Text;
        EXPECT_EQ(texts, c.texts) << c.what;
    }
}

TEST(MenuFile, SavingFewerEntriesLeavesNoFormerSection)
{
    ScopedProgramFolder home;
    const TBtnMenu five = menuWithEntries("list", 5);
    const TBtnMenu three = menuWithEntries("list", 3);
    // Left over, SubItem3 and SubItem4 from the five-entry save would be read back as entries,
    // because they follow SubItem2 with no gap.
    ASSERT_TRUE(SaveMenuToIni(home.path(), &five));
    ASSERT_TRUE(SaveMenuToIni(home.path(), &three));
    const IniFile ini = IniFile::fromBytes(readWholeFile(home.path() + "list.ini"));
    EXPECT_EQ(ini.sectionNames(), (QStringList{"Menu", "SubItem0", "SubItem1", "SubItem2"}));
}

TEST(MenuFile, MissingKeysReadAsTheirDefaults)
{
    // A file with no [Menu] section still parses: every menu field takes its default, and the
    // single entry takes its defaults apart from Text.
    const TBtnMenu menu = MenuFromIniBytes("[SubItem0]\r\nText=Only text\r\n");
    EXPECT_EQ(menu.Name, QString());
    EXPECT_TRUE(menu.bAutosize);
    EXPECT_EQ(menu.SeperateColor, clSilver);
    EXPECT_EQ(menu.BrStyle, u"solid"_qs);
    EXPECT_EQ(menu.BrStyleBottom, u"solid"_qs);
    EXPECT_FALSE(menu.bBrLeft);
    ASSERT_EQ(menu.Items.size(), 1u);
    const TBtnMenuItem& item = menu.Items[0];
    EXPECT_EQ(item.Text, u"Only text"_qs);
    EXPECT_EQ(item.Vertical, u"Middle"_qs);
    EXPECT_EQ(item.Horizontal, u"Center"_qs);
    EXPECT_EQ(item.FontNormal, MenuDefaultFont());
    EXPECT_EQ(item.FontHot, MenuDefaultFont());
    EXPECT_EQ(item.BrStyleNormal, u"solid"_qs);
    EXPECT_EQ(item.BrStyleHot, u"solid"_qs);

    // Empty input and an empty [Menu] section read the same, with no entries.
    EXPECT_EQ(MenuFromIniBytes(QByteArray()), MenuFromIniBytes("[Menu]\r\n"));
    EXPECT_TRUE(MenuFromIniBytes(QByteArray()).Items.empty());
}

TEST(MenuFile, FlagsAndNumbersWrittenByOtherTools)
{
    const TBtnMenu menu = MenuFromIniBytes("[Menu]\r\n"
                                           "bBgColor=5\r\n"
                                           "bAutosize=yes\r\n"
                                           "bBrSetParts=99999999999\r\n"
                                           "bBrLeft = \"1\" \r\n"
                                           "Width=0x20\r\n"
                                           "Height=12px\r\n"
                                           "BgColor=-16777201\r\n"
                                           "  Name  =   'Quoted name'   \r\n"
                                           "BgImage=\" spaced.gif \"\r\n");
    EXPECT_TRUE(menu.bBgColor); // any non-zero value is true
    EXPECT_TRUE(menu.bAutosize); // not a number: the default, true
    EXPECT_FALSE(menu.bBrSetParts); // out of range: the default, false
    EXPECT_TRUE(menu.bBrLeft);
    // Width=0x20 is read as hex, 32, while Height=12px has trailing letters and reads as 0. The
    // colour keeps its negative value. Blanks around keys and values, and quotes around values,
    // are stripped, but blanks inside the quotes are kept.
    EXPECT_EQ(menu.Width, 32);
    EXPECT_EQ(menu.Height, 0);
    EXPECT_EQ(menu.BgColor, clBtnFace);
    EXPECT_EQ(menu.Name, u"Quoted name"_qs);
    EXPECT_EQ(menu.BgImage, u" spaced.gif "_qs);
}

TEST(MenuFile, TextLineBreaksAreEscapedOnOneLine)
{
    TBtnMenu menu = menuWithEntries("m", 1);
    menu.Items[0].Text = "one\r\ntwo\\three";
    // On write, CR, LF and backslash become the two-character escapes \r, \n and \\, so the text
    // stays on one line of the file.
    EXPECT_TRUE(MenuToIniBytes(menu).contains("\r\nText=one\\r\\ntwo\\\\three\r\n"));
    // Texts from files written without escaping keep their backslashes.
    EXPECT_EQ(DecodeMenuText(u"C:\\path\\x \\"_qs), u"C:\\path\\x \\"_qs);
    EXPECT_EQ(DecodeMenuText(u"a\\nb\\r\\\\"_qs), u"a\nb\r\\"_qs);
}

TEST(MenuFile, ReadsWindows1252AndWritesUtf8)
{
    ScopedProgramFolder home;
    // The Text bytes are single-byte Windows-1252 and not valid UTF-8; the reader turns them into
    // "Café € 5", and saving writes the same text back as UTF-8.
    home.write("menu/old.ini", "[Menu]\r\nName=old\r\n[SubItem0]\r\nText=Caf\xE9 \x80 5\r\n");
    TBtnMenu menu;
    ASSERT_TRUE(LoadMenuFromIni(MenuFolder(), "old", &menu));
    ASSERT_EQ(menu.Items.size(), 1u);
    EXPECT_EQ(menu.Items[0].Text, u"Café € 5"_qs);
    ASSERT_TRUE(SaveMenuToIni(MenuFolder(), &menu));
    EXPECT_TRUE(readWholeFile(home.path() + "menu/old.ini").contains("Text=Caf\xC3\xA9 \xE2\x82\xAC 5\r\n"));
}

TEST(MenuFile, MissingFileLeavesTheRecordUntouched)
{
    ScopedProgramFolder home;
    TBtnMenu menu = twoEntryMenu();
    const TBtnMenu before = menu;
    // A failed load must leave the passed record exactly as it was, and a null record simply gives
    // false.
    EXPECT_FALSE(LoadMenuFromIni(home.path(), "absent", &menu));
    EXPECT_EQ(menu, before);
    EXPECT_FALSE(ReadMenuFile(home.path(), "absent").ok());
    EXPECT_FALSE(LoadMenuFromIni(home.path(), "absent", nullptr));
}

TEST(MenuFile, NamesAreMatchedIgnoringCase)
{
    ScopedProgramFolder home;
    home.write("menu/Main.ini", "[Menu]\r\nName=Main\r\n");
    TBtnMenu menu;
    // "main" finds Main.ini ignoring case, and the record gets the spelling "Main" from the Name
    // key.
    ASSERT_TRUE(LoadMenuFromIni(MenuFolder(), "main", &menu));
    EXPECT_EQ(menu.Name, u"Main"_qs);

    // Saving "main" replaces "Main.ini" instead of adding a second file.
    menu.Name = "main";
    menu.Width = 99;
    // Saving under "main" must write into the existing Main.ini rather than create main.ini, which
    // would be a second file on a case-sensitive file system.
    ASSERT_TRUE(SaveMenuToIni(MenuFolder(), &menu));
    EXPECT_EQ(QDir(MenuFolder()).entryList(QDir::Files), QStringList{"Main.ini"});
    EXPECT_EQ(MenuFromIniBytes(readWholeFile(MenuFolder() + "Main.ini")).Width, 99);

    // DeleteMenuFile takes only the record and removes Main.ini, found by name ignoring case.
    EXPECT_TRUE(DeleteMenuFile(&menu));
    EXPECT_TRUE(QDir(MenuFolder()).entryList(QDir::Files).isEmpty());
}

TEST(MenuFile, DeleteRemovesOnlyTheMenuFromTheMenuFolder)
{
    ScopedProgramFolder home;
    home.write("menu/Products.ini", kTwoEntryFile);
    home.write("menu/template/Products.ini", kTwoEntryFile);
    const TBtnMenu menu = twoEntryMenu();
    // Only the file in MenuFolder() goes, and the copy in the template subfolder stays. A second
    // delete of the now missing file still succeeds, and a null record fails.
    EXPECT_TRUE(DeleteMenuFile(&menu));
    EXPECT_FALSE(QFileInfo::exists(home.path() + "menu/Products.ini"));
    EXPECT_TRUE(QFileInfo::exists(home.path() + "menu/template/Products.ini"));
    EXPECT_TRUE(DeleteMenuFile(&menu)); // already gone
    EXPECT_FALSE(DeleteMenuFile(nullptr));
}

TEST(MenuFile, NamesThatLeaveTheFolderAreNeverUsed)
{
    ScopedProgramFolder home;
    const QString outside = home.write("x.ini", "[Menu]\r\nName=outside\r\n");
    QDir().mkpath(MenuFolder());
    // Each name would climb out of the folder, be empty, or hold a path, a drive or a control
    // character. All four calls must refuse it, WriteMenuFile with a message, and the loaded
    // record must stay default.
    for (const QString& name : {u"../x"_qs, u""_qs, u".."_qs, u"a/b"_qs, u"c:x"_qs, u"tab\t"_qs}) {
        TBtnMenu menu = menuWithEntries(name, 1);
        EXPECT_FALSE(SaveMenuToIni(MenuFolder(), &menu)) << qPrintable(name);
        EXPECT_FALSE(WriteMenuFile(MenuFolder(), menu).message().isEmpty());
        EXPECT_FALSE(DeleteMenuFile(&menu)) << qPrintable(name);
        TBtnMenu loaded;
        EXPECT_FALSE(LoadMenuFromIni(MenuFolder(), name, &loaded)) << qPrintable(name);
        EXPECT_EQ(loaded, TBtnMenu());
    }
    // x.ini, one level up, is untouched, and no file, hidden or not, was created in either folder.
    EXPECT_EQ(readWholeFile(outside), QByteArray("[Menu]\r\nName=outside\r\n"));
    EXPECT_TRUE(QDir(MenuFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"x.ini"});
}

TEST(MenuFile, FailedWriteLeavesTheOldFile)
{
    ScopedProgramFolder home;
    const QString path = home.write("menu/Products.ini", "[Menu]\r\nName=Products\r\n");
    const TBtnMenu menu = twoEntryMenu();
    bool written = true;
    {
        // With a 64-byte limit the full file cannot be written; the old file must stay whole, and
        // no hidden temporary file may be left beside it.
        FileSizeLimit limit(64);
        written = SaveMenuToIni(MenuFolder(), &menu);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readWholeFile(path), QByteArray("[Menu]\r\nName=Products\r\n"));
    EXPECT_EQ(QDir(MenuFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"Products.ini"});

    // A folder that cannot be made.
    home.write("blocked", "a file, not a folder");
    EXPECT_FALSE(SaveMenuToIni(home.path() + "blocked/menu/", &menu));
}

TEST(MenuRecords, CopyIsDeepAndFreeEmptiesTheList)
{
    const TBtnMenu source = twoEntryMenu();
    TBtnMenu copy;
    // Changing a font name in the copy must not reach source, so entries are copied by value; a
    // null pointer on either side is ignored.
    CopyMenu(&copy, &source);
    EXPECT_EQ(copy, source);
    copy.Items[0].FontNormal.Name = "Changed";
    EXPECT_EQ(source.Items[0].FontNormal.Name, u"Verdana"_qs);

    CopyMenu(nullptr, &source);
    CopyMenu(&copy, nullptr);
    // FreeMenuItems empties only the entry list, keeps the menu fields and accepts null.
    FreeMenuItems(&copy);
    EXPECT_TRUE(copy.Items.empty());
    EXPECT_EQ(copy.Name, source.Name);
    FreeMenuItems(nullptr);
}

} // namespace
