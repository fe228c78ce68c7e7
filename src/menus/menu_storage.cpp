#include "menus/menu_storage.h"

#include "menus/menu_file_cache.h"
#include "platform/file_names.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "platform/save_file.h"
#include "platform/read_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstring>

namespace {

const QString kMenuSection = QStringLiteral("Menu");
const QString kItemSectionPrefix = QStringLiteral("SubItem");
const QString kFileSuffix = QStringLiteral(".ini");

// A key's name: a constant, or a constant followed by the entry state it
// belongs to ("FontName" "Hot"). Reading a menu looks up thousands of keys,
// so the name is not built as a string unless the key is written.
struct KeyName {
    template <std::size_t N>
    constexpr KeyName(const char (&name)[N]) : base(name, qsizetype(N - 1))
    {
    }
    template <std::size_t N>
    constexpr KeyName(const char (&name)[N], QLatin1StringView state) : base(name, qsizetype(N - 1)), state(state)
    {
    }

    QLatin1StringView base;
    QLatin1StringView state;
};

// Stores each key through an IniFile. The key lists below are shared by the
// writer and the reader, so both keep the file's order and defaults.
struct KeyWriter {
    IniFile& ini;
    QString section;

    static QString spelled(KeyName key) { return QString(key.base) + key.state; }
    void flag(KeyName key, bool value, bool) { ini.writeBool(section, spelled(key), value); }
    void integer(KeyName key, std::int32_t value, std::int32_t) { ini.writeInteger(section, spelled(key), value); }
    void color(KeyName key, TColor value, TColor) { ini.writeInteger(section, spelled(key), std::int32_t(value)); }
    void text(KeyName key, const QString& value, const QString&) { ini.writeString(section, spelled(key), value); }
    void multiline(KeyName key, const QString& value, const QString&)
    {
        ini.writeString(section, spelled(key), EncodeMenuText(value));
    }
};

// Adds up the lines a KeyWriter would write, building none of them.
struct KeyCounter {
    qint64 bytes = 0;

    void add(KeyName key, const QString& value) { bytes += IniFile::keyLineBytes(QString(key.base) + key.state, value); }
    void flag(KeyName key, bool value, bool) { add(key, value ? QStringLiteral("1") : QStringLiteral("0")); }
    void integer(KeyName key, std::int32_t value, std::int32_t) { add(key, QString::number(value)); }
    void color(KeyName key, TColor value, TColor) { add(key, QString::number(std::int32_t(value))); }
    void text(KeyName key, const QString& value, const QString&) { add(key, value); }
    void multiline(KeyName key, const QString& value, const QString&) { add(key, EncodeMenuText(value)); }
};

struct KeyReader {
    IniSection section;
    std::array<char, 64> spelling{};

    QLatin1StringView spelled(KeyName key)
    {
        if (key.state.isEmpty())
            return key.base;
        // The names are this file's constants, all far shorter.
        const qsizetype size = key.base.size() + key.state.size();
        Q_ASSERT(size <= qsizetype(spelling.size()));
        std::memcpy(spelling.data(), key.base.data(), std::size_t(key.base.size()));
        std::memcpy(spelling.data() + key.base.size(), key.state.data(), std::size_t(key.state.size()));
        return QLatin1StringView(spelling.data(), size);
    }
    void flag(KeyName key, bool& value, bool def) { value = section.readBool(spelled(key), def); }
    void integer(KeyName key, std::int32_t& value, std::int32_t def)
    {
        value = section.readInteger(spelled(key), def);
    }
    void color(KeyName key, TColor& value, TColor def)
    {
        value = TColor(section.readInteger(spelled(key), std::int32_t(def)));
    }
    void text(KeyName key, QString& value, const QString& def) { value = section.readString(spelled(key), def); }
    void multiline(KeyName key, QString& value, const QString& def)
    {
        value = DecodeMenuText(section.readString(spelled(key), EncodeMenuText(def)));
    }
};

// Section "Menu": 30 keys. M is TBtnMenu or const TBtnMenu.
template <class M, class V>
void menuKeys(M& m, V& v)
{
    const QString& solid = kMenuDefaultBorderStyle;
    v.text("Name", m.Name, QString());
    v.flag("bAutosize", m.bAutosize, true);
    v.integer("Width", m.Width, 0);
    v.integer("Height", m.Height, 0);
    v.integer("CellSpacing", m.CellSpacing, 0);
    v.flag("bBgColor", m.bBgColor, false);
    v.color("BgColor", m.BgColor, 0);
    v.flag("bBgImage", m.bBgImage, false);
    v.text("BgImage", m.BgImage, QString());
    v.color("SeperateColor", m.SeperateColor, clSilver);
    v.flag("bBrSetParts", m.bBrSetParts, false);
    v.integer("BrSize", m.BrSize, 0);
    v.color("BrColor", m.BrColor, 0);
    v.text("BrStyle", m.BrStyle, solid);
    v.flag("bBrLeft", m.bBrLeft, false);
    v.integer("BrSizeLeft", m.BrSizeLeft, 0);
    v.color("BrColorLeft", m.BrColorLeft, 0);
    v.text("BrStyleLeft", m.BrStyleLeft, solid);
    v.flag("bBrRight", m.bBrRight, false);
    v.integer("BrSizeRight", m.BrSizeRight, 0);
    v.color("BrColorRight", m.BrColorRight, 0);
    v.text("BrStyleRight", m.BrStyleRight, solid);
    v.flag("bBrTop", m.bBrTop, false);
    v.integer("BrSizeTop", m.BrSizeTop, 0);
    v.color("BrColorTop", m.BrColorTop, 0);
    v.text("BrStyleTop", m.BrStyleTop, solid);
    v.flag("bBrBottom", m.bBrBottom, false);
    v.integer("BrSizeBottom", m.BrSizeBottom, 0);
    v.color("BrColorBottom", m.BrColorBottom, 0);
    v.text("BrStyleBottom", m.BrStyleBottom, solid);
}

// The 13 keys of one state of an entry ("Normal" or "Hot"). Note the order
// of the style flags: italic, bold, underline.
template <class V, class Font, class Int, class Color, class Text, class Flag>
void stateKeys(V& v, QLatin1StringView state, Font& font, Int& brSize, Color& brColor, Text& brStyle,
               Flag& bBgColor, Color& bgColor, Flag& bBgImage, Text& bgImage)
{
    v.text({"FontName", state}, font.Name, QStringLiteral("Verdana"));
    v.integer({"FontSize", state}, font.Size, 8);
    v.flag({"bFontItalic", state}, font.Italic, false);
    v.flag({"bFontBold", state}, font.Bold, false);
    v.flag({"bFontUnderline", state}, font.Underline, false);
    v.color({"FontColor", state}, font.Color, 0);
    v.integer({"BrSize", state}, brSize, 0);
    v.color({"BrColor", state}, brColor, 0);
    v.text({"BrStyle", state}, brStyle, kMenuDefaultBorderStyle);
    v.flag({"bBgColor", state}, bBgColor, false);
    v.color({"BgColor", state}, bgColor, 0);
    v.flag({"bBgImage", state}, bBgImage, false);
    v.text({"BgImage", state}, bgImage, QString());
}

// Section "SubItem<n>": 35 keys. I is TBtnMenuItem or const TBtnMenuItem.
template <class I, class V>
void itemKeys(I& item, V& v)
{
    v.flag("bAsDivision", item.bAsDivision, false);
    v.multiline("Text", item.Text, QString());
    v.text("Vertical", item.Vertical, kMenuDefaultVertical);
    v.text("Horizontal", item.Horizontal, kMenuDefaultHorizontal);
    v.integer("Padding", item.Padding, 0);
    v.text("Link", item.Link, QString());
    v.text("Target", item.Target, QString());
    v.text("Icon", item.Icon, QString());
    v.integer("IconAlign", item.IconAlign, 0);
    stateKeys(v, QLatin1StringView("Normal"), item.FontNormal, item.BrSizeNormal, item.BrColorNormal, item.BrStyleNormal,
              item.bBgColorNormal, item.BgColorNormal, item.bBgImageNormal, item.BgImageNormal);
    stateKeys(v, QLatin1StringView("Hot"), item.FontHot, item.BrSizeHot, item.BrColorHot, item.BrStyleHot, item.bBgColorHot,
              item.BgColorHot, item.bBgImageHot, item.BgImageHot);
}

QString itemSection(qsizetype n)
{
    return kItemSectionPrefix + QString::number(n);
}

Error invalidName(const QString& name)
{
    return failure(QStringLiteral("\"%1\" cannot be used as a menu name: a name must not be empty and must "
                                  "not contain any of \\ / : * ? < > | \".")
                       .arg(name));
}

// The existing file of the menu (in whatever case it was written), or the
// path a new one gets.
QString menuPath(const QString& folder, const QString& name)
{
    const QString existing = FindFileIgnoringCase(folder, name + kFileSuffix);
    return existing.isEmpty() ? QDir(folder).filePath(name + kFileSuffix) : existing;
}

} // namespace

QString MenuFolder()
{
    return ProgramSubfolder(QStringLiteral("menu"));
}

QString MenuTemplateFolder()
{
    return ProgramSubfolder(QStringLiteral("menu/template"));
}

QString EncodeMenuText(const QString& text)
{
    QString stored;
    stored.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\')
            stored += u"\\\\";
        else if (c == u'\r')
            stored += u"\\r";
        else if (c == u'\n')
            stored += u"\\n";
        else
            stored += c;
    }
    return stored;
}

QString DecodeMenuText(const QString& stored)
{
    QString text;
    text.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar c = stored[i];
        const QChar next = i + 1 < stored.size() ? stored[i + 1] : QChar();
        if (c == u'\\' && (next == u'\\' || next == u'r' || next == u'n')) {
            text += next == u'\\' ? u'\\' : next == u'r' ? u'\r' : u'\n';
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

QByteArray MenuToIniBytes(const TBtnMenu& menu)
{
    IniFile ini;
    KeyWriter menuWriter{ini, kMenuSection};
    menuKeys(menu, menuWriter);
    for (std::size_t n = 0; n < menu.Items.size(); ++n) {
        KeyWriter itemWriter{ini, itemSection(qsizetype(n))};
        itemKeys(menu.Items[n], itemWriter);
    }
    return ini.toBytes();
}

qint64 MenuFileSize(const TBtnMenu& menu)
{
    KeyCounter counter;
    counter.bytes = IniFile::sectionLineBytes(kMenuSection);
    menuKeys(menu, counter);
    for (std::size_t n = 0; n < menu.Items.size(); ++n) {
        counter.bytes += IniFile::sectionLineBytes(itemSection(qsizetype(n)));
        itemKeys(menu.Items[n], counter);
    }
    return counter.bytes;
}

TBtnMenu MenuFromIniBytes(const QByteArray& bytes)
{
    const IniFile ini = IniFile::fromBytes(bytes);
    TBtnMenu menu;
    KeyReader menuReader{ini.section(kMenuSection), {}};
    menuKeys(menu, menuReader);
    // Sections are numbered without gaps; the first missing number ends the
    // list. There cannot be more entries than sections, which bounds the loop.
    // Counting them first sizes the list once: a large list grown entry by
    // entry would hold two copies of itself at its peak.
    qsizetype count = 0;
    while (ini.sectionExists(itemSection(count)))
        ++count;
    menu.Items.reserve(std::size_t(count));
    for (qsizetype n = 0; n < count; ++n) {
        TBtnMenuItem item;
        KeyReader itemReader{ini.section(itemSection(n)), {}};
        itemKeys(item, itemReader);
        menu.Items.push_back(std::move(item));
    }
    return menu;
}

Status WriteMenuFile(const QString& folder, const TBtnMenu& menu)
{
    if (!IsValidFileName(menu.Name))
        return invalidName(menu.Name);
    // Every entry is written with all its keys, so a file of short entries
    // grows some twenty-fold when written back: weighed before it is built,
    // a menu that its reader would refuse is not written and the old file
    // stays.
    const QString path = menuPath(folder, menu.Name);
    if (const Status readable = CheckReadableAgain(path, MenuFileSize(menu), kMaxMenuFileBytes); !readable)
        return readable;
    if (!QDir().mkpath(folder))
        return failure(QStringLiteral("The folder \"%1\" cannot be created.").arg(QDir::toNativeSeparators(folder)));
    return SaveFileWhole(path, MenuToIniBytes(menu));
}

Result<TBtnMenu> ReadMenuFile(const QString& folder, const QString& name)
{
    if (!IsValidFileName(name))
        return invalidName(name);
    const QString path = FindFileIgnoringCase(folder, name + kFileSuffix);
    if (path.isEmpty()) {
        // A folder or a pipe in the file's place is no missing menu: saving
        // the menu anew there would fail as well.
        const QString entry = FindEntryIgnoringCase(folder, name + kFileSuffix);
        if (entry.isEmpty())
            return failure(QStringLiteral("The menu \"%1\" does not exist.").arg(name));
        const QFileInfo info(entry);
        const QString kind = info.isDir()      ? QStringLiteral("a folder")
                             : info.exists() ? QStringLiteral("a pipe, device or socket")
                                             : QStringLiteral("a link to nothing");
        return failure(QStringLiteral("The menu \"%1\" cannot be read: \"%2\" is %3, not a menu file.")
                           .arg(name, QDir::toNativeSeparators(entry), kind));
    }
    const Result<QByteArray> bytes = ReadWholeFile(path, kMaxMenuFileBytes);
    if (!bytes)
        return failure(QStringLiteral("The menu file \"%1\" cannot be read: %2")
                           .arg(QDir::toNativeSeparators(path), bytes.message()));
    // Generators read every menu button's file on each preview refresh; an
    // unchanged file is not parsed again.
    return MenuFromFileBytes(QFileInfo(path).absoluteFilePath(), *bytes);
}

QString MenuFileProblem(const QString& folder, const QString& name)
{
    if (!IsValidFileName(name) || FindEntryIgnoringCase(folder, name + kFileSuffix).isEmpty())
        return {};
    const Result<TBtnMenu> read = ReadMenuFile(folder, name);
    return read ? QString() : read.message();
}

Status RemoveMenuFile(const QString& folder, const QString& name)
{
    if (!IsValidFileName(name))
        return invalidName(name);
    const QString path = FindFileIgnoringCase(folder, name + kFileSuffix);
    if (path.isEmpty())
        return success();
    QFile file(path);
    if (!file.remove())
        return failure(QStringLiteral("The menu file \"%1\" cannot be deleted: %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
    return success();
}

bool SaveMenuToIni(const QString& Dir, const TBtnMenu* Menu)
{
    return Menu && WriteMenuFile(Dir, *Menu).ok();
}

bool LoadMenuFromIni(const QString& Dir, const QString& Name, TBtnMenu* Menu)
{
    if (!Menu)
        return false;
    Result<TBtnMenu> read = ReadMenuFile(Dir, Name);
    if (!read)
        return false;
    *Menu = std::move(read).value();
    return true;
}

bool DeleteMenuFile(const TBtnMenu* Menu)
{
    return DeleteMenuFile(MenuFolder(), Menu);
}

bool DeleteMenuFile(const QString& Dir, const TBtnMenu* Menu)
{
    return Menu && RemoveMenuFile(Dir, Menu->Name).ok();
}
