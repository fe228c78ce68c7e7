#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// An INI document in memory, with the semantics of the classic Windows
// private-profile functions rather than QSettings (which quotes, escapes and
// reorders):
// - lines end at LF, CR is dropped; blank lines and lines starting with ";"
//   are skipped; lines without "=" or with an empty key name are skipped, as
//   are keys before the first section;
// - "[Name]" starts a section; section and key names are trimmed and compared
//   ignoring case; the first section of a name and the first key of a name
//   within it win;
// - values are trimmed of blanks (spaces and tabs) and lose one pair of
//   matching surrounding quotes (' or ");
// - a section exists only when it holds at least one key.
// Any bytes parse; text is decoded as UTF-8 when valid, else Windows-1252.
//
// Writing builds the document section by section in the order of the first
// writes and gives "[Section]" and "Key=Value" lines ending in CR LF, in
// UTF-8. A value that the reading rules would change (blanks at either end,
// or matching quotes around it) is written inside double quotes so that it
// reads back as it was; a CR or LF in a value, which no line can hold, is
// written as a blank. Section and key names are the caller's constants and
// must hold none of "[", "]", "=", CR or LF.
class IniFile;

// One section of an IniFile, found once: a reader of many keys of a section
// reads them through it rather than finding the section again for each key.
// Its keys are the caller's constants; it reads them by the rules of
// IniFile's own readers. Valid while its IniFile is alive and not written to.
class IniSection {
public:
    // Holds at least one key, as IniFile::sectionExists.
    bool exists() const;
    QString readString(QLatin1StringView key, const QString& defaultValue) const;
    std::int32_t readInteger(QLatin1StringView key, std::int32_t defaultValue) const;
    bool readBool(QLatin1StringView key, bool defaultValue) const;

private:
    friend class IniFile;
    IniSection(const IniFile& ini, qsizetype index) : ini_(&ini), index_(index) {}

    const IniFile* ini_;
    qsizetype index_; // -1 when the file has no such section
};

class IniFile {
public:
    static IniFile fromBytes(const QByteArray& bytes);
    QByteArray toBytes() const;

    bool sectionExists(const QString& section) const;
    QStringList sectionNames() const;
    // The first section of the name (none when there is no such section).
    IniSection section(const QString& name) const;

    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;
    // Signed decimal or "0x" hexadecimal (hexadecimal up to 0xFFFFFFFF, taken
    // as the 32-bit pattern); anything else, or a number out of the 32-bit
    // range, gives defaultValue.
    std::int32_t readInteger(const QString& section, const QString& key, std::int32_t defaultValue) const;
    // Read as an integer; any non-zero value is true.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    // Replaces the value of an existing key or appends the key (and the
    // section) at the end.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, std::int32_t value);
    // "1" or "0".
    void writeBool(const QString& section, const QString& key, bool value);

    // The bytes toBytes gives for a section's "[Name]" line and for a
    // "Key=Value" line, so that a writer can weigh a document of many
    // sections before it builds one.
    static qint64 sectionLineBytes(const QString& section);
    static qint64 keyLineBytes(const QString& key, const QString& value);

private:
    friend class IniSection;

    // A run of bytes in text_.
    struct Span {
        qint32 at = 0;
        qint32 size = 0;
    };
    struct Entry {
        Span key;
        Span value; // already trimmed and unquoted
    };
    // A section's entries run from its firstEntry to the next section's.
    struct Section {
        Span name;
        quint32 nameHash; // of the case-folded name
        qint32 firstEntry;
    };

    QByteArrayView bytesOf(Span span) const { return QByteArrayView(text_).sliced(span.at, span.size); }
    qint32 entryEnd(qsizetype section) const;
    qsizetype findSection(const QString& section) const; // the first of the name, or -1
    // The first entry of the key in the section, or nullptr; Name is
    // QStringView or QLatin1StringView.
    template <class Name>
    const Entry* findEntry(qsizetype section, Name key) const;
    QString stringOf(const Entry* entry, const QString& defaultValue) const;
    std::int32_t integerOf(const Entry* entry, std::int32_t defaultValue) const;
    Span append(QByteArrayView utf8);
    qsizetype sectionForWriting(const QString& section);

    // Kept lean, as a file may be large: the text once, in UTF-8 (the file
    // itself when it is UTF-8 without CRs), and a few numbers per line that
    // point into it. Names and values written later are appended to it.
    QByteArray text_;
    std::vector<Entry> entries_; // section by section, in file order
    // The hash of each entry's case-folded key, apart from the entries so
    // that finding a key scans only these.
    std::vector<quint32> keyHashes_;
    std::vector<Section> sections_; // in file order, duplicates included
    std::vector<qint32> byName_; // every section, ordered by (nameHash, index)
};

// The integer rules of IniFile::readInteger on one value; false when the
// text is not a number in range.
bool ParseIniInteger(const QString& text, std::int32_t& value);
