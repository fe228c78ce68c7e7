#include "platform/ini_file.h"

#include "platform/text_encoding.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>
#include <limits>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArrayView trimBlanks(QByteArrayView s)
{
    while (!s.isEmpty() && isBlank(s.front()))
        s = s.sliced(1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    return s;
}

bool hasMatchingQuotes(QByteArrayView s)
{
    return s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front();
}

char16_t foldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c; }

// Names are hashed eight case-folded code units at a time: the lookups of
// a menu's thousands of keys are bound by it. A unit goes in as one byte
// (a unit beyond ASCII mixed into one), eight to a word. ASCII is folded
// here; other names go through full Unicode folding, which folds ASCII the
// same way, so a name hashes alike however it is held.
constexpr std::uint64_t kHashMultiplier = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

std::uint64_t mixWord(std::uint64_t h, std::uint64_t word) { return (h ^ word) * kHashMultiplier; }

quint32 finishHash(std::uint64_t h, qsizetype units)
{
    h = mixWord(h, std::uint64_t(units));
    return quint32(h ^ (h >> 32));
}

std::uint64_t unitByte(char16_t unit) { return (unit & 0xFF) ^ (unit >> 8); }

quint32 nameHash(QStringView name);

// The units of a name already folded, in any range.
quint32 foldedHash(QStringView folded)
{
    std::uint64_t h = 0;
    for (qsizetype at = 0; at < folded.size(); at += 8) {
        std::uint64_t word = 0;
        for (qsizetype i = at; i < std::min(at + 8, folded.size()); ++i)
            word |= unitByte(folded[i].unicode()) << (8 * (i - at));
        h = mixWord(h, word);
    }
    return finishHash(h, folded.size());
}

// Eight ASCII bytes with their capitals made small.
std::uint64_t foldAsciiWord(std::uint64_t word)
{
    const std::uint64_t ones = 0x0101010101010101ull;
    const std::uint64_t atLeastA = word + ones * (0x80 - 'A');
    const std::uint64_t beyondZ = word + ones * (0x80 - 'Z' - 1);
    const std::uint64_t capitals = (atLeastA & ~beyondZ) & kHighBits;
    return word | (capitals >> 2);
}

// Bytes taken as single code units (UTF-8 or Latin-1 that is ASCII); falls
// back to the full folding of the decoded name when it holds anything else.
template <class Decode>
quint32 bytesHash(const char* data, qsizetype size, Decode decode)
{
    std::uint64_t h = 0;
    for (qsizetype at = 0; at < size; at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + at, std::size_t(std::min<qsizetype>(8, size - at)));
        if (word & kHighBits)
            return nameHash(QStringView(decode()));
        h = mixWord(h, foldAsciiWord(word));
    }
    return finishHash(h, size);
}

quint32 nameHash(QStringView name)
{
    std::uint64_t h = 0;
    for (qsizetype at = 0; at < name.size(); at += 8) {
        std::uint64_t word = 0;
        for (qsizetype i = at; i < std::min(at + 8, name.size()); ++i) {
            const char16_t unit = name[i].unicode();
            if (unit >= 0x80)
                return foldedHash(QStringView(name.toString().toCaseFolded()));
            word |= std::uint64_t(foldAscii(unit)) << (8 * (i - at));
        }
        h = mixWord(h, word);
    }
    return finishHash(h, name.size());
}

// Key names of the callers' own, as Latin-1.
quint32 nameHash(QLatin1StringView name)
{
    return bytesHash(name.data(), name.size(), [&] { return QString(name); });
}

quint32 nameHash(QByteArrayView utf8)
{
    return bytesHash(utf8.data(), utf8.size(), [&] { return QString::fromUtf8(utf8); });
}

char16_t unitOf(char c) { return char16_t(uchar(c)); }
char16_t unitOf(QChar c) { return c.unicode(); }
char16_t unitOf(QLatin1Char c) { return c.unicode(); }

// Wanted is QStringView or QLatin1StringView.
template <class Wanted>
bool sameName(QByteArrayView stored, Wanted wanted)
{
    // Nearly always spelled alike. Stored text is valid UTF-8, so it holds
    // no byte of a Latin-1 letter beyond ASCII on its own.
    if constexpr (std::is_same_v<Wanted, QLatin1StringView>) {
        if (stored.size() == wanted.size() && std::memcmp(stored.data(), wanted.data(), std::size_t(stored.size())) == 0)
            return true;
    }
    const qsizetype n = std::min(stored.size(), wanted.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t a = unitOf(stored[i]), b = unitOf(wanted[i]);
        if (a >= 0x80 || b >= 0x80)
            return QString::fromUtf8(stored).compare(wanted, Qt::CaseInsensitive) == 0;
        if (foldAscii(a) != foldAscii(b))
            return false;
    }
    // Folding maps one character to one, so an ASCII name equals only a
    // name of as many characters.
    return stored.size() == wanted.size();
}

// A QString taken by value would detach on indexing.
bool sameName(QByteArrayView stored, const QString& wanted)
{
    return sameName(stored, QStringView(wanted));
}

bool isBlankOnFile(char c) { return isBlank(c) || c == '\r' || c == '\n'; }

// A value that the reading rules would change (blanks at either end, or
// matching quotes around it) goes inside double quotes.
bool quotedForFile(QByteArrayView v)
{
    return hasMatchingQuotes(v) || (!v.isEmpty() && (isBlankOnFile(v.front()) || isBlankOnFile(v.back())));
}

void appendValueForFile(QByteArray& out, QByteArrayView v)
{
    const bool quoted = quotedForFile(v);
    if (quoted)
        out += '"';
    // No line can hold a CR or LF: each becomes a blank.
    for (const char c : v)
        out += (c == '\r' || c == '\n') ? ' ' : c;
    if (quoted)
        out += '"';
}

int digitValue(char16_t u, int base)
{
    int d = 99;
    if (u >= u'0' && u <= u'9')
        d = u - u'0';
    else if (u >= u'a' && u <= u'f')
        d = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        d = u - u'A' + 10;
    return d < base ? d : -1;
}

template <class View>
bool parseInteger(View text, std::int32_t& value)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (unitOf(text[i]) == u'+' || unitOf(text[i]) == u'-')) {
        negative = unitOf(text[i]) == u'-';
        ++i;
    }
    int base = 10;
    if (text.size() - i > 2 && unitOf(text[i]) == u'0' && (unitOf(text[i + 1]) == u'x' || unitOf(text[i + 1]) == u'X')) {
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
        const int d = digitValue(unitOf(text[i]), base);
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

// Counted eight bytes at a time: a menu file is read on every preview.
qsizetype countLineFeeds(QByteArrayView text)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull, low7 = 0x7F7F7F7F7F7F7F7Full;
    qsizetype count = 0, at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, 8);
        const std::uint64_t v = word ^ (ones * '\n'); // a line feed becomes a zero byte
        // The high bit of each byte that is zero, exactly.
        const std::uint64_t zeros = ~(((v & low7) + low7) | v | low7);
        count += std::popcount(zeros);
    }
    for (; at < text.size(); ++at)
        count += text[at] == '\n';
    return count;
}

// The file's text as UTF-8 without CRs, sharing the file's own bytes when
// they are that already.
QByteArray textOfFile(const QByteArray& bytes)
{
    // The byte order mark goes before decoding: the rest may still not be
    // valid UTF-8, and read as Windows-1252 the mark would become letters
    // in front of the first section's name.
    static const QByteArray utf8Mark("\xEF\xBB\xBF");
    QByteArray text = bytes.startsWith(utf8Mark) ? bytes.sliced(utf8Mark.size()) : bytes;
    if (!IsValidUtf8(text))
        text = DecodeWindows1252(text).toUtf8();
    else if (text.data_ptr().d_ptr() == nullptr)
        text.detach(); // bytes borrowed from the caller are not kept
    // CRs are dropped wherever they stand. The common CR LF line end is cut
    // off line by line while parsing, without a copy of the text; only a
    // text with CRs elsewhere is copied without them.
    for (qsizetype cr = text.indexOf('\r'); cr >= 0; cr = text.indexOf('\r', cr + 1)) {
        if (cr + 1 == text.size() || text[cr + 1] != '\n') {
            text.removeIf([](char c) { return c == '\r'; });
            break;
        }
    }
    return text;
}

} // namespace

bool ParseIniInteger(const QString& text, std::int32_t& value)
{
    return parseInteger(QStringView(text), value);
}

IniFile IniFile::fromBytes(const QByteArray& bytes)
{
    IniFile ini;
    ini.text_ = textOfFile(bytes);
    // Beyond 2 GB the numbers would not fit; no reader passes such a file.
    if (ini.text_.size() > std::numeric_limits<qint32>::max())
        ini.text_.clear();
    const QByteArrayView text(ini.text_);
    auto spanOf = [&](QByteArrayView part) { return Span{qint32(part.data() - text.data()), qint32(part.size())}; };

    // Room for a record per line, reserved (not touched) up front: growing
    // the arrays as lines come would hold the old and the new copy at once.
    const qsizetype lines = countLineFeeds(text) + 1;
    ini.sections_.reserve(std::size_t(lines));
    ini.entries_.reserve(std::size_t(lines));
    ini.keyHashes_.reserve(std::size_t(lines));
    bool inSection = false;
    qsizetype lineStart = 0;
    while (lineStart <= text.size()) {
        qsizetype lineEnd = text.indexOf('\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        QByteArrayView line = text.sliced(lineStart, lineEnd - lineStart);
        if (line.endsWith('\r'))
            line.chop(1);
        line = trimBlanks(line);
        lineStart = lineEnd + 1;

        if (line.isEmpty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            qsizetype close = line.indexOf(']');
            if (close < 0)
                close = line.size();
            const QByteArrayView name = trimBlanks(line.sliced(1, close - 1));
            ini.sections_.push_back(Section{spanOf(name), nameHash(name), qint32(ini.entries_.size())});
            inSection = true;
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (eq < 0 || !inSection)
            continue;
        const QByteArrayView key = trimBlanks(line.first(eq));
        if (key.isEmpty())
            continue;
        QByteArrayView value = trimBlanks(line.sliced(eq + 1));
        if (hasMatchingQuotes(value))
            value = value.sliced(1, value.size() - 2);
        ini.entries_.push_back(Entry{spanOf(key), spanOf(value)});
        ini.keyHashes_.push_back(nameHash(key));
    }
    ini.byName_.resize(ini.sections_.size());
    for (qsizetype i = 0; i < qsizetype(ini.byName_.size()); ++i)
        ini.byName_[std::size_t(i)] = qint32(i);
    std::sort(ini.byName_.begin(), ini.byName_.end(), [&](qint32 a, qint32 b) {
        const quint32 ha = ini.sections_[std::size_t(a)].nameHash, hb = ini.sections_[std::size_t(b)].nameHash;
        return ha != hb ? ha < hb : a < b;
    });
    return ini;
}

qint32 IniFile::entryEnd(qsizetype section) const
{
    return std::size_t(section + 1) < sections_.size() ? sections_[std::size_t(section + 1)].firstEntry
                                                       : qint32(entries_.size());
}

qsizetype IniFile::findSection(const QString& section) const
{
    const quint32 h = nameHash(section);
    auto it = std::lower_bound(byName_.begin(), byName_.end(), h,
                               [&](qint32 i, quint32 hash) { return sections_[std::size_t(i)].nameHash < hash; });
    for (; it != byName_.end() && sections_[std::size_t(*it)].nameHash == h; ++it)
        if (sameName(bytesOf(sections_[std::size_t(*it)].name), section))
            return *it;
    return -1;
}

template <class Name>
const IniFile::Entry* IniFile::findEntry(qsizetype section, Name key) const
{
    if (section < 0)
        return nullptr;
    const quint32 h = nameHash(key);
    const quint32* hashes = keyHashes_.data();
    for (qint32 e = sections_[std::size_t(section)].firstEntry, end = entryEnd(section); e < end; ++e) {
        if (hashes[e] == h && sameName(bytesOf(entries_[std::size_t(e)].key), key))
            return &entries_[std::size_t(e)];
    }
    return nullptr;
}

QString IniFile::stringOf(const Entry* entry, const QString& defaultValue) const
{
    return entry ? QString::fromUtf8(bytesOf(entry->value)) : defaultValue;
}

std::int32_t IniFile::integerOf(const Entry* entry, std::int32_t defaultValue) const
{
    std::int32_t value = 0;
    return entry && parseInteger(bytesOf(entry->value), value) ? value : defaultValue;
}

QByteArray IniFile::toBytes() const
{
    qsizetype size = 0;
    for (const Section& s : sections_)
        size += s.name.size + 4;
    for (const Entry& e : entries_)
        size += e.key.size + e.value.size + 5;
    QByteArray out;
    out.reserve(size);
    for (qsizetype s = 0; s < qsizetype(sections_.size()); ++s) {
        out += '[';
        out += bytesOf(sections_[std::size_t(s)].name);
        out += "]\r\n";
        for (qint32 e = sections_[std::size_t(s)].firstEntry, end = entryEnd(s); e < end; ++e) {
            out += bytesOf(entries_[std::size_t(e)].key);
            out += '=';
            appendValueForFile(out, bytesOf(entries_[std::size_t(e)].value));
            out += "\r\n";
        }
    }
    return out;
}

qint64 IniFile::sectionLineBytes(const QString& section)
{
    return section.toUtf8().size() + 4; // "[", "]" and CR LF
}

qint64 IniFile::keyLineBytes(const QString& key, const QString& value)
{
    // Each CR or LF of the value is written as one blank: the length stays.
    const QByteArray v = value.toUtf8();
    return key.toUtf8().size() + 1 + v.size() + (quotedForFile(v) ? 2 : 0) + 2;
}

bool IniFile::sectionExists(const QString& section) const
{
    return this->section(section).exists();
}

QStringList IniFile::sectionNames() const
{
    QStringList names;
    for (const Section& s : sections_)
        names << QString::fromUtf8(bytesOf(s.name));
    return names;
}

IniSection IniFile::section(const QString& name) const
{
    return IniSection(*this, findSection(name));
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return stringOf(findEntry(findSection(section), QStringView(key)), defaultValue);
}

std::int32_t IniFile::readInteger(const QString& section, const QString& key, std::int32_t defaultValue) const
{
    return integerOf(findEntry(findSection(section), QStringView(key)), defaultValue);
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniSection::exists() const
{
    return index_ >= 0 && ini_->sections_[std::size_t(index_)].firstEntry < ini_->entryEnd(index_);
}

QString IniSection::readString(QLatin1StringView key, const QString& defaultValue) const
{
    return ini_->stringOf(ini_->findEntry(index_, key), defaultValue);
}

std::int32_t IniSection::readInteger(QLatin1StringView key, std::int32_t defaultValue) const
{
    return ini_->integerOf(ini_->findEntry(index_, key), defaultValue);
}

bool IniSection::readBool(QLatin1StringView key, bool defaultValue) const
{
    return readInteger(key, defaultValue ? 1 : 0) != 0;
}

IniFile::Span IniFile::append(QByteArrayView utf8)
{
    const Span span{qint32(text_.size()), qint32(utf8.size())};
    text_ += utf8;
    return span;
}

qsizetype IniFile::sectionForWriting(const QString& section)
{
    const qsizetype found = findSection(section);
    if (found >= 0)
        return found;
    const quint32 h = nameHash(section);
    sections_.push_back(Section{append(section.toUtf8()), h, qint32(entries_.size())});
    // The new section has the highest index, so it goes after every other
    // section of its hash.
    const auto at = std::upper_bound(byName_.begin(), byName_.end(), h,
                                     [&](quint32 hash, qint32 i) { return hash < sections_[std::size_t(i)].nameHash; });
    byName_.insert(at, qint32(sections_.size() - 1));
    return qsizetype(sections_.size() - 1);
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    const qsizetype s = sectionForWriting(section);
    const quint32 h = nameHash(key);
    const qint32 end = entryEnd(s);
    for (qint32 e = sections_[std::size_t(s)].firstEntry; e < end; ++e) {
        Entry& entry = entries_[std::size_t(e)];
        if (keyHashes_[std::size_t(e)] == h && sameName(bytesOf(entry.key), key)) {
            // The old value stays in the text, unused: documents are
            // written once, so little is ever left behind.
            entry.value = append(value.toUtf8());
            return;
        }
    }
    // Writers fill the last section; a key added to an earlier one moves
    // the entries of the later sections up by one.
    const Span keySpan = append(key.toUtf8());
    const Span valueSpan = append(value.toUtf8());
    entries_.insert(entries_.begin() + end, Entry{keySpan, valueSpan});
    keyHashes_.insert(keyHashes_.begin() + end, h);
    for (std::size_t later = std::size_t(s) + 1; later < sections_.size(); ++later)
        ++sections_[later].firstEntry;
}

void IniFile::writeInteger(const QString& section, const QString& key, std::int32_t value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
