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

namespace {

// Menu files are a few kilobytes; a menu of a few thousand entries, far
// beyond any real one, still fits.
constexpr qint64 kMaxMenuFileBytes = 4 * 1024 * 1024;

const QString kMenuSection = QStringLiteral("Menu");
const QString kItemSectionPrefix = QStringLiteral("SubItem");
const QString kFileSuffix = QStringLiteral(".ini");

// Stores each key through an IniFile. The key lists below are shared by the
// writer and the reader, so both keep the file's order and defaults.
struct KeyWriter {
    IniFile& ini;
    QString section;

    void flag(const QString& key, bool value, bool) { ini.writeBool(section, key, value); }
    void integer(const QString& key, std::int32_t value, std::int32_t) { ini.writeInteger(section, key, value); }
    void color(const QString& key, TColor value, TColor) { ini.writeInteger(section, key, std::int32_t(value)); }
    void text(const QString& key, const QString& value, const QString&) { ini.writeString(section, key, value); }
    void multiline(const QString& key, const QString& value, const QString&)
    {
        ini.writeString(section, key, EncodeMenuText(value));
    }
};

struct KeyReader {
    const IniFile& ini;
    QString section;

    void flag(const QString& key, bool& value, bool def) { value = ini.readBool(section, key, def); }
    void integer(const QString& key, std::int32_t& value, std::int32_t def) { value = ini.readInteger(section, key, def); }
    void color(const QString& key, TColor& value, TColor def)
    {
        value = TColor(ini.readInteger(section, key, std::int32_t(def)));
    }
    void text(const QString& key, QString& value, const QString& def) { value = ini.readString(section, key, def); }
    void multiline(const QString& key, QString& value, const QString& def)
    {
        value = DecodeMenuText(ini.readString(section, key, EncodeMenuText(def)));
    }
};

// Section "Menu": 30 keys. M is TBtnMenu or const TBtnMenu.
template <class M, class V>
void menuKeys(M& m, V& v)
{
    const QString solid = QStringLiteral("solid");
    v.text(u"Name"_qs, m.Name, QString());
    v.flag(u"bAutosize"_qs, m.bAutosize, true);
    v.integer(u"Width"_qs, m.Width, 0);
    v.integer(u"Height"_qs, m.Height, 0);
    v.integer(u"CellSpacing"_qs, m.CellSpacing, 0);
    v.flag(u"bBgColor"_qs, m.bBgColor, false);
    v.color(u"BgColor"_qs, m.BgColor, 0);
    v.flag(u"bBgImage"_qs, m.bBgImage, false);
    v.text(u"BgImage"_qs, m.BgImage, QString());
    v.color(u"SeperateColor"_qs, m.SeperateColor, clSilver);
    v.flag(u"bBrSetParts"_qs, m.bBrSetParts, false);
    v.integer(u"BrSize"_qs, m.BrSize, 0);
    v.color(u"BrColor"_qs, m.BrColor, 0);
    v.text(u"BrStyle"_qs, m.BrStyle, solid);
    v.flag(u"bBrLeft"_qs, m.bBrLeft, false);
    v.integer(u"BrSizeLeft"_qs, m.BrSizeLeft, 0);
    v.color(u"BrColorLeft"_qs, m.BrColorLeft, 0);
    v.text(u"BrStyleLeft"_qs, m.BrStyleLeft, solid);
    v.flag(u"bBrRight"_qs, m.bBrRight, false);
    v.integer(u"BrSizeRight"_qs, m.BrSizeRight, 0);
    v.color(u"BrColorRight"_qs, m.BrColorRight, 0);
    v.text(u"BrStyleRight"_qs, m.BrStyleRight, solid);
    v.flag(u"bBrTop"_qs, m.bBrTop, false);
    v.integer(u"BrSizeTop"_qs, m.BrSizeTop, 0);
    v.color(u"BrColorTop"_qs, m.BrColorTop, 0);
    v.text(u"BrStyleTop"_qs, m.BrStyleTop, solid);
    v.flag(u"bBrBottom"_qs, m.bBrBottom, false);
    v.integer(u"BrSizeBottom"_qs, m.BrSizeBottom, 0);
    v.color(u"BrColorBottom"_qs, m.BrColorBottom, 0);
    v.text(u"BrStyleBottom"_qs, m.BrStyleBottom, solid);
}

// The 13 keys of one state of an entry ("Normal" or "Hot"). Note the order
// of the style flags: italic, bold, underline.
template <class V, class Font, class Int, class Color, class Text, class Flag>
void stateKeys(V& v, const QString& state, Font& font, Int& brSize, Color& brColor, Text& brStyle,
               Flag& bBgColor, Color& bgColor, Flag& bBgImage, Text& bgImage)
{
    v.text(QStringLiteral("FontName") + state, font.Name, QStringLiteral("Verdana"));
    v.integer(QStringLiteral("FontSize") + state, font.Size, 8);
    v.flag(QStringLiteral("bFontItalic") + state, font.Italic, false);
    v.flag(QStringLiteral("bFontBold") + state, font.Bold, false);
    v.flag(QStringLiteral("bFontUnderline") + state, font.Underline, false);
    v.color(QStringLiteral("FontColor") + state, font.Color, 0);
    v.integer(QStringLiteral("BrSize") + state, brSize, 0);
    v.color(QStringLiteral("BrColor") + state, brColor, 0);
    v.text(QStringLiteral("BrStyle") + state, brStyle, QStringLiteral("solid"));
    v.flag(QStringLiteral("bBgColor") + state, bBgColor, false);
    v.color(QStringLiteral("BgColor") + state, bgColor, 0);
    v.flag(QStringLiteral("bBgImage") + state, bBgImage, false);
    v.text(QStringLiteral("BgImage") + state, bgImage, QString());
}

// Section "SubItem<n>": 35 keys. I is TBtnMenuItem or const TBtnMenuItem.
template <class I, class V>
void itemKeys(I& item, V& v)
{
    v.flag(u"bAsDivision"_qs, item.bAsDivision, false);
    v.multiline(u"Text"_qs, item.Text, QString());
    v.text(u"Vertical"_qs, item.Vertical, QStringLiteral("Middle"));
    v.text(u"Horizontal"_qs, item.Horizontal, QStringLiteral("Center"));
    v.integer(u"Padding"_qs, item.Padding, 0);
    v.text(u"Link"_qs, item.Link, QString());
    v.text(u"Target"_qs, item.Target, QString());
    v.text(u"Icon"_qs, item.Icon, QString());
    v.integer(u"IconAlign"_qs, item.IconAlign, 0);
    stateKeys(v, u"Normal"_qs, item.FontNormal, item.BrSizeNormal, item.BrColorNormal, item.BrStyleNormal,
              item.bBgColorNormal, item.BgColorNormal, item.bBgImageNormal, item.BgImageNormal);
    stateKeys(v, u"Hot"_qs, item.FontHot, item.BrSizeHot, item.BrColorHot, item.BrStyleHot, item.bBgColorHot,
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

TBtnMenu MenuFromIniBytes(const QByteArray& bytes)
{
    const IniFile ini = IniFile::fromBytes(bytes);
    TBtnMenu menu;
    KeyReader menuReader{ini, kMenuSection};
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
        KeyReader itemReader{ini, itemSection(n)};
        itemKeys(item, itemReader);
        menu.Items.push_back(std::move(item));
    }
    return menu;
}

Status WriteMenuFile(const QString& folder, const TBtnMenu& menu)
{
    if (!IsValidFileName(menu.Name))
        return invalidName(menu.Name);
    if (!QDir().mkpath(folder))
        return failure(QStringLiteral("The folder \"%1\" cannot be created.").arg(QDir::toNativeSeparators(folder)));
    return SaveFileWhole(menuPath(folder, menu.Name), MenuToIniBytes(menu));
}

Result<TBtnMenu> ReadMenuFile(const QString& folder, const QString& name)
{
    if (!IsValidFileName(name))
        return invalidName(name);
    const QString path = FindFileIgnoringCase(folder, name + kFileSuffix);
    if (path.isEmpty())
        return failure(QStringLiteral("The menu \"%1\" does not exist.").arg(name));
    const Result<QByteArray> bytes = ReadWholeFile(path, kMaxMenuFileBytes);
    if (!bytes)
        return failure(QStringLiteral("The menu file \"%1\" cannot be read: %2")
                           .arg(QDir::toNativeSeparators(path), bytes.message()));
    // Generators read every menu button's file on each preview refresh; an
    // unchanged file is not parsed again.
    return MenuFromFileBytes(QFileInfo(path).absoluteFilePath(), *bytes);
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
