#pragma once

#include "menus/menu_model.h"
#include "platform/result.h"

#include <QByteArray>
#include <QString>

// Popup menus are stored one INI file per menu: the menu's Name + ".ini" in
// "menu/" of the program folder, menu templates in "menu/template/". The
// section "Menu" holds the 30 settings of the menu, the sections "SubItem0",
// "SubItem1", ... one entry each (35 keys), numbered without gaps: reading
// stops at the first number whose section is missing or empty. Flags are
// written "1" / "0", numbers and colours in signed decimal; a key that is
// missing or not a number reads as its default. Line breaks in an entry's
// Text are stored as \r and \n, a backslash as \\ (see EncodeMenuText).
//
// File names are matched ignoring case, so "Main.ini" serves the menu
// "main". A name that is not a valid file name (IsValidFileName) is never
// used to build a path.

QString MenuFolder(); // "menu/" of the program folder
QString MenuTemplateFolder(); // "menu/template/" of the program folder

// Menu files are a few kilobytes; a menu of a few thousand entries, far
// beyond any real one, still fits. A larger file is not read, so none is
// written.
inline constexpr qint64 kMaxMenuFileBytes = 4 * 1024 * 1024;

// The file's content. Any bytes give a menu; missing keys take defaults.
QByteArray MenuToIniBytes(const TBtnMenu& menu);
TBtnMenu MenuFromIniBytes(const QByteArray& bytes);
// The length of MenuToIniBytes(menu), weighed without building it.
qint64 MenuFileSize(const TBtnMenu& menu);

// Writes folder + menu.Name + ".ini" whole, replacing any file of that name
// (in any case) only once the new content is safely written. Creates the
// folder when it is missing. A menu whose file would pass kMaxMenuFileBytes
// is refused with its size before its file is built, the old file kept.
Status WriteMenuFile(const QString& folder, const TBtnMenu& menu);
// Reads the menu called name from folder. The menu's Name comes from the
// file's "Name" key, not from the file name.
Result<TBtnMenu> ReadMenuFile(const QString& folder, const QString& name);
// Why the menu called name cannot be read from folder although its file is
// there, or something else (a folder, a pipe) stands in its place (the
// message names the entry and gives the reason); empty when it reads, and
// when there is no such entry: that menu is missing, not broken.
QString MenuFileProblem(const QString& folder, const QString& name);
// Deletes the file of the menu called name from folder; success when it is
// gone, including when there was none.
Status RemoveMenuFile(const QString& folder, const QString& name);

// The same operations for callers that only need to know whether they worked.
// Dir is a folder, with or without its trailing "/".
bool SaveMenuToIni(const QString& Dir, const TBtnMenu* Menu);
// Fills Menu from the file; false, Menu untouched, when the file is missing
// or unreadable or Name is not a valid file name.
bool LoadMenuFromIni(const QString& Dir, const QString& Name, TBtnMenu* Menu);
// Deletes Menu's file from "menu/" of the program folder (menu templates
// are never deleted this way). False when Menu is null, its Name is not a
// valid file name or the file stays.
bool DeleteMenuFile(const TBtnMenu* Menu);
bool DeleteMenuFile(const QString& Dir, const TBtnMenu* Menu);

// An entry's Text on one line of the file and back: CR as \r, LF as \n, a
// backslash as \\. Decoding keeps any other backslash as it stands, so texts
// written without this escaping read as they were unless they hold \r, \n
// or \\.
QString EncodeMenuText(const QString& text);
QString DecodeMenuText(const QString& stored);
