/*
 * Tests that PageFile reads a page's bytes into editor text with one '\n' per line break,
 * recognises the page's encoding and prevailing line break, and turns edited editor text back into
 * bytes that leave everything outside the change as it was. Each test takes text(), edits it, then
 * calls bytesFor, so positions in the edit are UTF-16 offsets into text(). afterSave gives the
 * PageFile that the next edit is written from. Load and SavePageFile go through a real file in a
 * temporary directory, and their failures carry the path in their message.
 */
#include "web/page_file.h"

#include "support/file_size_limit.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// The editor's text after inserting code at pos, as the wizard does it.
QString Inserted(const PageFile& page, qsizetype pos, const QString& code)
{
    // text is a local copy, so insert leaves the page untouched. EditorLineBreaks turns the code's
    // CR LF into the single '\n' that text() uses, so each inserted break counts as one character,
    // the same as the breaks already in text.
    QString text = page.text();
    return text.insert(pos, EditorLineBreaks(code));
}

// The code is ASCII with CR LF breaks, so toLatin1() gives its exact bytes. Replacing "\r\n" then
// gives the same code written in any other break.
const QString kCode = QStringLiteral("<!-- Begin -->\r\n<p>bar</p>\r\n<!-- End -->\r\n");

TEST(PageFile, EditorTextHasOneLineBreakCharacterPerBreak)
{
    // The input has four kinds of break: CR LF, LF, lone CR and U+2029 (E2 80 A9 in UTF-8). Each
    // becomes exactly one '\n'.
    const PageFile page = PageFile::FromBytes("a\r\nb\nc\rd\xE2\x80\xA9" "e");
    EXPECT_EQ(page.text(), QStringLiteral("a\nb\nc\nd\ne"));
    EXPECT_EQ(EditorLineBreaks(QStringLiteral("x\r\ny\r\n")), QStringLiteral("x\ny\n"));
}

// lineBreak is the break lineBreak() must report. It is also the break the inserted code is
// expected to be written in.
struct EncodingCase {
    const char* name;
    QByteArray bytes;
    PageEncoding encoding;
    const char* lineBreak;
};

void PrintTo(const EncodingCase& c, std::ostream* os)
{
    *os << c.name;
}

class Encodings : public testing::TestWithParam<EncodingCase> {};

TEST_P(Encodings, AreRecognisedAndKeptOutsideTheInsertion)
{
    const EncodingCase& c = GetParam();
    const PageFile page = PageFile::FromBytes(c.bytes);
    EXPECT_EQ(page.encoding(), c.encoding);
    EXPECT_EQ(page.lineBreak(), QString::fromLatin1(c.lineBreak));
    // Nothing changed: the very same bytes.
    EXPECT_EQ(page.bytesFor(page.text()), c.bytes);
    // Code after the first line: the page's bytes around it, the code in the
    // page's line breaks.
    const qsizetype cut = page.text().indexOf(u'\n') + 1;
    // cut is the UTF-16 offset just after the first '\n' of text(), or 0 when there is none,
    // because indexOf returns -1.
    const QByteArray saved = page.bytesFor(Inserted(page, cut, kCode));
    // The loop finds the matching byte offset in the raw bytes: it stops at the first CR or LF and
    // counts CR LF as two bytes. For "\xEF\xBB\xBF<html>\n" this gives 3 + 6 + 1 = 10.
    qsizetype byteCut = 0;
    while (byteCut < c.bytes.size() && c.bytes[byteCut] != '\r' && c.bytes[byteCut] != '\n')
        ++byteCut;
    // With no break at all, byteCut falls back to 0, matching cut = 0, so the code is expected at
    // the very start.
    if (byteCut < c.bytes.size())
        byteCut += c.bytes.mid(byteCut, 2) == "\r\n" ? 2 : 1;
    else
        byteCut = 0;
    QByteArray code = kCode.toLatin1();
    code.replace("\r\n", c.lineBreak);
    EXPECT_EQ(saved, c.bytes.left(byteCut) + code + c.bytes.mid(byteCut));
}

// MixedMostlyCrLf has three CR LF and one LF and expects "\r\n", the most frequent break. A page
// with no break expects "\r\n" too.
INSTANTIATE_TEST_SUITE_P(
    Cases, Encodings,
    testing::Values(
        EncodingCase{"Windows1252Lf", QByteArray("<html>\n<p>caf\xE9 \x80 \x81</p>\n</html>\n"),
                     PageEncoding::Windows1252, "\n"},
        EncodingCase{"Utf8CrLf", QByteArray("<html>\r\n<p>caf\xC3\xA9 \xF0\x9F\x98\x80</p>\r\n</html>"),
                     PageEncoding::Utf8, "\r\n"},
        EncodingCase{"Utf8Bom", QByteArray("\xEF\xBB\xBF<html>\n<p>\xC3\xA9</p>\n"), PageEncoding::Utf8WithBom, "\n"},
        EncodingCase{"AsciiCr", QByteArray("<html>\r<p>x</p>\r"), PageEncoding::Ascii, "\r"},
        EncodingCase{"MixedMostlyCrLf", QByteArray("<html>\r\n<p>\nx\r\n</p>\r\n"), PageEncoding::Ascii, "\r\n"},
        EncodingCase{"OneLf", QByteArray("<html>\n"), PageEncoding::Ascii, "\n"},
        EncodingCase{"NoBreakAtAllGetsCrLf", QByteArray("<p>x</p>"), PageEncoding::Ascii, "\r\n"}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return info.param.name; });

// The page counts two CR LF, one LF and one CR, so the inserted "X\nY" is written with "\r\n". The
// LF after "two" and the CR after "three" stay as they were.
TEST(PageFile, KeepsMixedLineBreaksOutsideTheChange)
{
    const QByteArray bytes("one\r\ntwo\nthree\rfour\r\n");
    const PageFile page = PageFile::FromBytes(bytes);
    QString edited = page.text();
    edited.insert(edited.indexOf(QStringLiteral("three")), QStringLiteral("X\nY"));
    EXPECT_EQ(page.bytesFor(edited), QByteArray("one\r\ntwo\nX\r\nYthree\rfour\r\n"));
}

// Before the edit point, text() has two UTF-16 units for the 4-byte emoji, and one unit each for
// U+2029 (3 bytes) and CR LF (2 bytes). Mapping the offset back to bytes must allow for every one
// of these lengths.
TEST(PageFile, FindsItsBytesPastLongSequencesAndBreaks)
{
    // A pair of surrogates, U+2029 and CR LF before the change; a lone CR after it.
    const QByteArray bytes("a\xF0\x9F\x98\x80" "b\xE2\x80\xA9" "c\r\nd\re");
    const PageFile page = PageFile::FromBytes(bytes);
    QString edited = page.text();
    edited.insert(edited.indexOf(u'd') + 1, QStringLiteral("X"));
    EXPECT_EQ(page.bytesFor(edited), QByteArray("a\xF0\x9F\x98\x80" "b\xE2\x80\xA9" "c\r\ndX\re"));
}

// In the Windows-1252 page, U+00E9 is written as E9 and U+20AC as 80. U+4E2D has no byte there and
// becomes &#20013; (0x4E2D = 20013), and U+1F600 becomes &#128512;. An ASCII page writes U+00E9 as
// &#233;, and a UTF-8 page keeps its mark.
TEST(PageFile, WritesCharactersTheEncodingLacksAsNumericReferences)
{
    const PageFile latin = PageFile::FromBytes("<p>\xE9</p>\n");
    EXPECT_EQ(latin.bytesFor(latin.text() + QStringLiteral("\u00E9\u20AC\u4E2D\U0001F600")),
              QByteArray("<p>\xE9</p>\n\xE9\x80&#20013;&#128512;"));
    const PageFile ascii = PageFile::FromBytes("<p></p>");
    EXPECT_EQ(ascii.bytesFor(QStringLiteral("<p>\u00E9</p>")), QByteArray("<p>&#233;</p>"));
    const PageFile utf8 = PageFile::FromBytes("\xEF\xBB\xBF<p>\xC3\xA9</p>");
    EXPECT_EQ(utf8.bytesFor(QStringLiteral("<p>\u00E9\u4E2D</p>")), QByteArray("\xEF\xBB\xBF<p>\xC3\xA9\xE4\xB8\xAD</p>"));
}

TEST(PageFile, DoesNotSplitASurrogatePair)
{
    // Two emoji sharing their high surrogate: the change is the whole pair.
    const PageFile page = PageFile::FromBytes("a\xF0\x9F\x98\x80z");
    // U+1F600 and U+1F601 share the high surrogate and differ only in the low one. The diff must
    // widen to the whole pair, so only the last byte of F0 9F 98 8x changes, from 80 to 81.
    const QByteArray saved = page.bytesFor(QStringLiteral("a\U0001F601z"));
    EXPECT_EQ(saved, QByteArray("a\xF0\x9F\x98\x81z"));
}

// After a save the wizard goes on from the page as saved, read in the
// encoding the page was read in: an edit that leaves the bytes looking like
// another encoding does not change how the next edit is written.
TEST(PageFile, AfterASaveKeepsTheEncodingTheEditsAreWrittenIn)
{
    const struct {
        const char* name;
        QByteArray page;
        QString first;  // the editor's text at the first save
        QString second; // and at the next
        QByteArray saved; // the page after the second save
        PageEncoding encoding;
    } cases[] = {
        // "Ã" then "©" after it: C3 A9 is valid UTF-8.
        {"Windows-1252 that looks like UTF-8", "<p>\xC3</p>", QStringLiteral("<p>\u00C3\u00A9</p>"),
         QStringLiteral("\u00E9<p>\u00C3\u00A9</p>"), "\xE9<p>\xC3\xA9</p>", PageEncoding::Windows1252},
        {"Windows-1252 left without any 8-bit byte", "<p>\xE9</p>", QStringLiteral("<p></p>"),
         QStringLiteral("<p>\u00E9</p>"), "<p>\xE9</p>", PageEncoding::Windows1252},
        {"UTF-8 left without any 8-bit byte", "<p>\xC3\xA9</p>", QStringLiteral("<p></p>"),
         QStringLiteral("<p>\u00E9</p>"), "<p>\xC3\xA9</p>", PageEncoding::Utf8},
        {"ASCII", "<p></p>", QStringLiteral("<p>\u00E9</p>"), QStringLiteral("<p>\u00E9\u00E9</p>"),
         "<p>&#233;&#233;</p>", PageEncoding::Ascii},
        // A page that comes to start with U+FEFF gains the mark that keeps it text.
        {"UTF-8 that comes to start with U+FEFF", "<p>\xC3\xA9</p>", QStringLiteral("\uFEFF<p>\u00E9</p>"),
         QStringLiteral("\uFEFF<p>\u00E9\u00E9</p>"), "\xEF\xBB\xBF\xEF\xBB\xBF<p>\xC3\xA9\xC3\xA9</p>",
         PageEncoding::Utf8WithBom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PageFile page = PageFile::FromBytes(c.page);
        // saved stands for the page as it is on disk after the first save. The checks below show
        // that it keeps the page's original encoding and line break, even when the new bytes would
        // be recognised differently.
        const PageFile saved = page.afterSave(c.first);
        EXPECT_EQ(saved.encoding(), c.encoding);
        EXPECT_EQ(saved.lineBreak(), page.lineBreak());
        // Re-encoding saved's own text must give exactly what the first save wrote.
        EXPECT_EQ(saved.bytesFor(saved.text()), page.bytesFor(c.first)) << "the bytes on disk";
        // What the encoding lacks is on disk as a numeric reference.
        QString onDisk = c.first;
        // An ASCII page stores U+00E9 as the reference &#233;, so reading it back gives that
        // reference as text.
        if (c.encoding == PageEncoding::Ascii)
            onDisk.replace(QStringLiteral("\u00E9"), QStringLiteral("&#233;"));
        EXPECT_EQ(saved.text(), onDisk);
        // Hex with spaces gives a readable byte-by-byte diff on failure.
        EXPECT_EQ(saved.bytesFor(c.second).toHex(' ').toStdString(), c.saved.toHex(' ').toStdString());
    }
}

TEST(PageFile, EmptyPageTakesTheCode)
{
    const PageFile page = PageFile::FromBytes(QByteArray());
    EXPECT_EQ(page.text(), QString());
    // With no break in the page to follow, the code is written with CR LF, as in the
    // NoBreakAtAllGetsCrLf case.
    EXPECT_EQ(page.bytesFor(EditorLineBreaks(kCode)), kCode.toLatin1());
}

class PageFileOnDisk : public testing::Test {
protected:
    // The failed open is only reported, so the path is still returned. QFile's destructor closes
    // f, so the bytes are on disk before the caller reads the file.
    QString write(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("page.html"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(PageFileOnDisk, LoadsAndSavesBackWhole)
{
    // The page uses LF and a Windows-1252 E9. The expected file has the code with LF breaks and
    // the E9 unchanged.
    const QByteArray bytes("<html>\n<body>caf\xE9</body>\n</html>\n");
    const QString path = write(bytes);
    const Result<PageFile> page = PageFile::Load(path);
    ASSERT_TRUE(page.ok());
    const QString edited = Inserted(*page, page->text().indexOf(QStringLiteral("</body>")), kCode);
    ASSERT_TRUE(SavePageFile(path, *page, edited).ok());
    EXPECT_EQ(readWholeFile(path),
              QByteArray("<html>\n<body>caf\xE9<!-- Begin -->\n<p>bar</p>\n<!-- End -->\n</body>\n</html>\n"));
}

TEST_F(PageFileOnDisk, ReportsAMissingPageByName)
{
    const QString path = dir.filePath(QStringLiteral("gone.html"));
    const Result<PageFile> page = PageFile::Load(path);
    ASSERT_FALSE(page.ok());
    EXPECT_TRUE(page.message().contains(path));
    // Saving to the missing path must fail as well, with a message that begins with "Can't create
    // file:" directly followed by the path, and must not create the file.
    const Status saved = SavePageFile(path, PageFile::FromBytes("x"), QStringLiteral("y"));
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.message().startsWith(QStringLiteral("Can't create file:") + path));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PageFileOnDisk, AFailedWriteIsReportedAndKeepsThePage)
{
    const QString path = write("<p>old</p>");
    Status saved = success();
    {
        // The limit lives only inside this block, so readWholeFile below runs without it. The
        // 100-character text is over the 16 the limit is built with, so the save must fail and the
        // old bytes must stay whole.
        FileSizeLimit limit(16);
        saved = SavePageFile(path, PageFile::FromBytes("<p>old</p>"), QString(100, u'x'));
    }
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.message().startsWith(QStringLiteral("Can't create file:") + path));
    EXPECT_EQ(readWholeFile(path), QByteArray("<p>old</p>"));
}

} // namespace
