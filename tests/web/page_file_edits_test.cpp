// Random pages in every encoding the wizard reads, with random edits: the
// saved page reads back, in the page's encoding, as the editor's text, and
// every byte outside the edited span is saved as it was.
#include "web/page_file.h"

#include "platform/text_encoding.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringDecoder>

#include <random>
#include <set>
#include <vector>

namespace {

// One character; unlike QString::fromUcs4, keeps a U+FEFF.
QString character(char32_t c)
{
    const char16_t pair[] = {QChar::highSurrogate(c), QChar::lowSurrogate(c)};
    return QChar::requiresSurrogates(c) ? QString(reinterpret_cast<const QChar*>(pair), 2) : QString(QChar(char16_t(c)));
}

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
        const QString text = character(c);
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

QByteArray joined(const std::vector<Unit>& units, size_t from, size_t to)
{
    QByteArray out;
    for (size_t i = from; i < to; ++i)
        out += units[i].bytes;
    return out;
}

QString decoded(const QByteArray& bytes, PageEncoding encoding)
{
    if (encoding == PageEncoding::Windows1252)
        return DecodeWindows1252(bytes);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return utf8(encoding == PageEncoding::Utf8WithBom ? bytes.mid(3) : bytes);
}

bool hasCharacter(PageEncoding encoding, char32_t c)
{
    static const std::set<char32_t> windows1252 = [] {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all += char(b);
        const QList<uint> characters = DecodeWindows1252(all).toUcs4();
        return std::set<char32_t>(characters.begin(), characters.end());
    }();
    switch (encoding) {
    case PageEncoding::Ascii:
        return c < 0x80;
    case PageEncoding::Windows1252:
        return windows1252.count(c) > 0;
    default:
        return true;
    }
}

// The editor's text as the page holds it: what the encoding lacks is a
// numeric reference.
QString asWritten(const QString& text, PageEncoding encoding)
{
    QString out;
    for (const char32_t c : text.toUcs4())
        out += hasCharacter(encoding, c) ? character(c) : QStringLiteral("&#%1;").arg(quint32(c));
    return out;
}

TEST_P(PageEdits, ReadBackAsEditedAndKeepEveryByteOutsideTheEdit)
{
    const PageEncoding encoding = GetParam().encoding;
    for (int round = 0; round < 3000; ++round) {
        std::vector<Unit> units = page(encoding);
        QByteArray bytes = joined(units, 0, units.size());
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

        const size_t from = size_t(pick(int(units.size()) + 1));
        const size_t to = from + size_t(pick(int(units.size() - from) + 1));
        qsizetype start = 0, end = 0;
        for (size_t i = 0; i < to; ++i)
            (i < from ? start : end) += units[i].text.size();
        end += start;
        const QString edited = text.left(start) + editorText(pick(4)) + text.mid(end);

        const QByteArray saved = file.bytesFor(edited);
        const QString context = QStringLiteral("page %1, edited \"%2\", saved %3")
                                    .arg(QString::fromLatin1(bytes.toHex()), edited, QString::fromLatin1(saved.toHex()));
        ASSERT_EQ(EditorLineBreaks(decoded(saved, encoding)), asWritten(edited, encoding)) << qPrintable(context);

        // The edited span: what the two texts do not share at either end.
        qsizetype front = 0, back = 0;
        const qsizetype shorter = std::min(text.size(), edited.size());
        while (front < shorter && text[front] == edited[front])
            ++front;
        while (back < shorter - front && text[text.size() - 1 - back] == edited[edited.size() - 1 - back])
            ++back;
        size_t before = 0, after = units.size();
        for (qsizetype chars = 0; before < units.size() && chars + units[before].text.size() <= front; ++before)
            chars += units[before].text.size();
        for (qsizetype chars = 0; after > 0 && chars + units[after - 1].text.size() <= back; --after)
            chars += units[after - 1].text.size();
        const QByteArray head = (encoding == PageEncoding::Utf8WithBom ? QByteArray("\xEF\xBB\xBF") : QByteArray())
                                + joined(units, 0, before);
        ASSERT_TRUE(saved.startsWith(head)) << qPrintable(context);
        ASSERT_TRUE(saved.endsWith(joined(units, std::max(after, before), units.size()))) << qPrintable(context);
    }
}

INSTANTIATE_TEST_SUITE_P(Encodings, PageEdits,
                         testing::Values(PageCase{"Ascii", PageEncoding::Ascii},
                                         PageCase{"Windows1252", PageEncoding::Windows1252},
                                         PageCase{"Utf8", PageEncoding::Utf8},
                                         PageCase{"Utf8WithBom", PageEncoding::Utf8WithBom}),
                         [](const testing::TestParamInfo<PageCase>& info) { return info.param.name; });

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
