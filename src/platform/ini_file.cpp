#include "platform/ini_file.h"

#include "platform/text_encoding.h"

#include <limits>

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimBlanks(QStringView s)
{
    while (!s.isEmpty() && isBlank(s.front()))
        s = s.mid(1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    return s;
}

bool hasMatchingQuotes(QStringView s)
{
    return s.size() >= 2 && (s.front() == u'"' || s.front() == u'\'') && s.back() == s.front();
}

QString valueFromFile(QStringView raw)
{
    QStringView v = trimBlanks(raw);
    if (hasMatchingQuotes(v))
        v = v.mid(1, v.size() - 2);
    return v.toString();
}

// Names are compared ignoring case unit by unit. Nearly all names are
// ASCII, folded here; others take Unicode's simple case folding.
char16_t foldUnit(char16_t u)
{
    if (u < 0x80)
        return u >= u'A' && u <= u'Z' ? char16_t(u + 0x20) : u;
    return QChar(u).toCaseFolded().unicode();
}

QString valueForFile(QString v)
{
    if (v.contains(u'\r') || v.contains(u'\n')) {
        v.replace(u'\r', u' ');
        v.replace(u'\n', u' ');
    }
    const bool changedOnReading =
        hasMatchingQuotes(v) || (!v.isEmpty() && (isBlank(v.front()) || isBlank(v.back())));
    return changedOnReading ? u'"' + v + u'"' : v;
}

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int d = 99;
    if (u >= u'0' && u <= u'9')
        d = u - u'0';
    else if (u >= u'a' && u <= u'f')
        d = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        d = u - u'A' + 10;
    return d < base ? d : -1;
}

} // namespace

std::size_t IniFile::NameHash::operator()(const QString& name) const noexcept
{
    std::size_t h = 14695981039346656037ull; // FNV-1a
    for (QChar c : name) {
        h ^= foldUnit(c.unicode());
        h *= 1099511628211ull;
    }
    return h;
}

bool IniFile::NameEqual::operator()(const QString& a, const QString& b) const noexcept
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldUnit(a[i].unicode()) != foldUnit(b[i].unicode()))
            return false;
    }
    return true;
}

bool ParseIniInteger(const QString& text, std::int32_t& value)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (text.size() - i > 2 && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == text.size())
        return false;
    // Hexadecimal may spell the whole 32-bit pattern; decimal stays signed.
    const std::uint64_t limit = base == 16 && !negative ? 0xFFFFFFFFull
                                : negative              ? 0x80000000ull
                                                        : 0x7FFFFFFFull;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0)
            return false;
        magnitude = magnitude * base + d;
        if (magnitude > limit)
            return false;
    }
    const auto bits = static_cast<std::uint32_t>(negative ? (0 - magnitude) : magnitude);
    value = static_cast<std::int32_t>(bits);
    return true;
}

IniFile IniFile::fromBytes(const QByteArray& bytes)
{
    IniFile ini;
    // The byte order mark goes before decoding: the rest may still not be
    // valid UTF-8, and read as Windows-1252 the mark would become letters
    // in front of the first section's name.
    static const QByteArray utf8Mark("\xEF\xBB\xBF");
    QString text = DecodeText(bytes.startsWith(utf8Mark) ? bytes.mid(utf8Mark.size()) : bytes);
    text.remove(u'\r');

    Section* current = nullptr;
    qsizetype lineStart = 0;
    while (lineStart <= text.size()) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        const QStringView line = trimBlanks(QStringView(text).mid(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + 1;

        if (line.isEmpty() || line.front() == u';')
            continue;
        if (line.front() == u'[') {
            qsizetype close = line.indexOf(u']');
            if (close < 0)
                close = line.size();
            const QString name = trimBlanks(line.mid(1, close - 1)).toString();
            ini.sections_.push_back(Section{name, {}, {}});
            current = &ini.sections_.back();
            ini.firstSection_.try_emplace(name, qsizetype(ini.sections_.size() - 1));
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || current == nullptr)
            continue;
        QString key = trimBlanks(line.left(eq)).toString();
        if (key.isEmpty())
            continue;
        addEntry(*current, std::move(key), valueFromFile(line.mid(eq + 1)));
    }
    return ini;
}

void IniFile::addEntry(Section& s, QString key, QString value)
{
    s.entries.push_back(Entry{std::move(key), std::move(value)});
    s.firstKey.try_emplace(s.entries.back().key, qsizetype(s.entries.size() - 1));
}

QByteArray IniFile::toBytes() const
{
    QString text;
    qsizetype size = 0;
    for (const Section& s : sections_) {
        size += s.name.size() + 4;
        for (const Entry& e : s.entries)
            size += e.key.size() + e.value.size() + 5;
    }
    text.reserve(size);
    for (const Section& s : sections_) {
        text += u'[';
        text += s.name;
        text += QLatin1String("]\r\n");
        for (const Entry& e : s.entries) {
            text += e.key;
            text += u'=';
            text += valueForFile(e.value);
            text += QLatin1String("\r\n");
        }
    }
    return EncodeText(text);
}

bool IniFile::sectionExists(const QString& section) const
{
    const auto it = firstSection_.find(section);
    return it != firstSection_.end() && !sections_[std::size_t(it->second)].entries.empty();
}

QStringList IniFile::sectionNames() const
{
    QStringList names;
    for (const Section& s : sections_)
        names << s.name;
    return names;
}

const QString* IniFile::find(const QString& section, const QString& key) const
{
    const auto s = firstSection_.find(section);
    if (s == firstSection_.end())
        return nullptr;
    const Section& sec = sections_[std::size_t(s->second)];
    const auto k = sec.firstKey.find(key);
    return k == sec.firstKey.end() ? nullptr : &sec.entries[std::size_t(k->second)].value;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const QString* v = find(section, key);
    return v ? *v : defaultValue;
}

std::int32_t IniFile::readInteger(const QString& section, const QString& key, std::int32_t defaultValue) const
{
    const QString* v = find(section, key);
    std::int32_t value = 0;
    return v && ParseIniInteger(*v, value) ? value : defaultValue;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

IniFile::Section& IniFile::sectionForWriting(const QString& section)
{
    const auto it = firstSection_.find(section);
    if (it != firstSection_.end())
        return sections_[std::size_t(it->second)];
    sections_.push_back(Section{section, {}, {}});
    firstSection_.try_emplace(section, qsizetype(sections_.size() - 1));
    return sections_.back();
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    Section& s = sectionForWriting(section);
    const auto it = s.firstKey.find(key);
    if (it != s.firstKey.end())
        s.entries[std::size_t(it->second)].value = value;
    else
        addEntry(s, key, value);
}

void IniFile::writeInteger(const QString& section, const QString& key, std::int32_t value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
