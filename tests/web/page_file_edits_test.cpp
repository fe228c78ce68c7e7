// Random pages in every encoding the wizard reads, with random edits: the
// saved page reads back, in the page's encoding, as the editor's text, and
// every byte outside the edited span is saved as it was.
#include "web/page_file.h"

#include "platform/text_encoding.h"
#include "support/page_edit_check.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using page_edit_check::Character;
using page_edit_check::Fault;

// One character of the page (or one line break): its bytes and the text
// the editor holds for it.
struct Unit {
    QByteArray bytes;
    QString text;
};

struct PageCase {
    const char* name;
    PageEncoding encoding;
};

void PrintTo(const PageCase& c, std::ostream* os)
{
    *os << c.name;
}

class PageEdits : public testing::TestWithParam<PageCase> {
protected:
    std::mt19937 random{29};

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    Unit lineBreak()
    {
        static const char* const breaks[] = {"\r", "\n", "\r\n"};
        return {breaks[pick(3)], QStringLiteral("\n")};
    }

    Unit utf8Unit(bool mayBeAMark)
    {
        static const char32_t characters[] = {U'\u00E9', U'\u20AC', U'\u2029', U'\u4E2D', U'\U0001F600', U'\uFEFF'};
        const int count = mayBeAMark ? 6 : 5;
        const char32_t c = characters[pick(count)];
        const QString text = Character(c);
        return {text.toUtf8(), c == U'\u2029' ? QStringLiteral("\n") : text};
    }

    Unit windows1252Unit()
    {
        const QByteArray byte(1, char(0x80 + pick(0x80)));
        return {byte, DecodeWindows1252(byte)};
    }

    std::vector<Unit> page(PageEncoding encoding)
    {
        std::vector<Unit> units;
        const int length = pick(24);
        for (int i = 0; i < length; ++i) {
            const int kind = pick(6);
            if (kind < 2)
                units.push_back(lineBreak());
            else if (kind < 4 || encoding == PageEncoding::Ascii)
                units.push_back({QByteArray(1, "<b>x &;"[pick(7)]), QString()});
            else if (encoding == PageEncoding::Windows1252)
                units.push_back(windows1252Unit());
            else
                units.push_back(utf8Unit(encoding == PageEncoding::Utf8WithBom || i > 0));
            if (units.back().text.isEmpty())
                units.back().text = QString::fromLatin1(units.back().bytes);
            // A CR and an LF side by side are one break, not two.
            if (units.size() > 1 && units[units.size() - 2].bytes.endsWith('\r') && units.back().bytes.startsWith('\n'))
                units.pop_back();
        }
        return units;
    }

    QString editorText(int length)
    {
        static const QString pool = QStringLiteral("\n\nab<>\u00E9\u20AC\u0081\u4E2D\U0001F600\uFEFF");
        QString text;
        for (int i = 0; i < length; ++i) {
            qsizetype at = pick(int(pool.size()));
            if (pool[at].isLowSurrogate())
                --at;
            text += pool.mid(at, pool[at].isHighSurrogate() ? 2 : 1);
        }
        return text;
    }
};

QByteArray joined(const std::vector<Unit>& units)
{
    QByteArray out;
    for (const Unit& unit : units)
        out += unit.bytes;
    return out;
}

TEST_P(PageEdits, ReadBackAsEditedAndKeepEveryByteOutsideTheEdit)
{
    const PageEncoding encoding = GetParam().encoding;
    for (int round = 0; round < 3000; ++round) {
        std::vector<Unit> units = page(encoding);
        QByteArray bytes = joined(units);
        if (encoding == PageEncoding::Utf8WithBom)
            bytes.prepend("\xEF\xBB\xBF");
        const PageFile file = PageFile::FromBytes(bytes);
        if (file.encoding() != encoding)
            continue; // too few characters of its kind to tell
        QString text;
        for (const Unit& unit : units)
            text += unit.text;
        ASSERT_EQ(file.text(), text) << bytes.toHex().constData();
        ASSERT_EQ(file.bytesFor(text), bytes);

        // One edit in four starts at the very beginning, one in four runs to the end.
        const size_t from = pick(4) == 0 ? 0 : size_t(pick(int(units.size()) + 1));
        const size_t to = pick(4) == 0 ? units.size() : from + size_t(pick(int(units.size() - from) + 1));
        qsizetype start = 0, end = 0;
        for (size_t i = 0; i < to; ++i)
            (i < from ? start : end) += units[i].text.size();
        end += start;
        const QString edited = text.left(start) + editorText(pick(4)) + text.mid(end);

        ASSERT_EQ(Fault(bytes, edited), "") << "page " << bytes.toHex().constData() << ", edited \""
                                            << edited.toStdString() << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Encodings, PageEdits,
                         testing::Values(PageCase{"Ascii", PageEncoding::Ascii},
                                         PageCase{"Windows1252", PageEncoding::Windows1252},
                                         PageCase{"Utf8", PageEncoding::Utf8},
                                         PageCase{"Utf8WithBom", PageEncoding::Utf8WithBom}),
                         [](const testing::TestParamInfo<PageCase>& info) { return info.param.name; });

// Edits at either end of the text, beside byte order marks and line breaks.
TEST(PageFile, EditsAtTheEdgesKeepThePromise)
{
    struct Case {
        QByteArray page;
        QString edited;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF<p>\xC3\xA9", QStringLiteral("x<p>\u00E9")},
        {"\xEF\xBB\xBF\xEF\xBB\xBF<p>", QStringLiteral("x\uFEFF<p>")},
        {"\xEF\xBB\xBF\xEF\xBB\xBF<p>", QStringLiteral("<p>")},
        {"\xEF\xBB\xBF\xEF\xBB\xBF<p>", QStringLiteral("\uFEFF<p>x")},
        {"\xEF\xBB\xBF", QStringLiteral("\uFEFF")},
        {"<p>\r\n", QStringLiteral("<p>\nx")},
        {"a\r", QStringLiteral("a\n\n")},
        {"a\nb\r", QStringLiteral("a\nb\n\n")},
        {"a\rb", QStringLiteral("a\n")},
        {"x\r\ny", QStringLiteral("\ny")},
        {"x\r\ny", QStringLiteral("x\n")},
        {"\r\n\r\n", QStringLiteral("\n")},
        {"\xE9\r\n", QStringLiteral("\u20AC\u00E9\n\u4E2D")},
        // A UTF-8 page without a mark that comes to start with U+FEFF.
        {"\xC3\xA9\n", QStringLiteral("\uFEFF\u00E9\n")},
        {"a\xEF\xBB\xBF\xC3\xA9", QStringLiteral("\uFEFF\u00E9")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fault(c.page, c.edited), "") << c.page.toHex().constData() << " edited " << c.edited.toStdString();
}

TEST(PageFile, KeepsASecondByteOrderMarkAsText)
{
    const PageFile page = PageFile::FromBytes("\xEF\xBB\xBF\xEF\xBB\xBF<body></body>");
    EXPECT_EQ(page.text(), QStringLiteral("\uFEFF<body></body>"));
    QString edited = page.text();
    edited.insert(edited.indexOf(QStringLiteral("</body>")), QStringLiteral("<!--code-->"));
    EXPECT_EQ(page.bytesFor(edited), QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF<body><!--code--></body>"));
}

TEST(PageFile, NeverJoinsALoneCrToAnLf)
{
    struct Case {
        QByteArray page;
        QString edited;
        QByteArray saved;
    };
    const Case cases[] = {
        // The deleted character stood between a lone CR and an LF.
        {"a\rb\nc\n", QStringLiteral("a\n\nc\n"), "a\r\n\nc\n"},
        // New text in a page of lone CRs ends with a break before an LF.
        {"x\ry\rz\na", QStringLiteral("x\ny\nzQ\n\na"), "x\ry\rzQ\r\n\na"},
        // New text in a page of LFs starts with one after a lone CR.
        {"p\rq\nr\ns\n", QStringLiteral("p\n\nQq\nr\ns\n"), "p\r\n\nQq\nr\ns\n"},
    };
    for (const Case& c : cases) {
        const PageFile page = PageFile::FromBytes(c.page);
        EXPECT_EQ(page.bytesFor(c.edited), c.saved) << c.page.toHex().constData();
    }
}

} // namespace
