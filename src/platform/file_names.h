#pragma once

#include <QString>

#include <optional>

// Names of themes, templates and menus become file and folder names. A name
// is usable only when, trimmed, it is not empty, is not "." or "..", and
// holds none of \ / : * ? < > | " nor a control character, so that no name
// read from a file or typed by the user can reach outside its folder.
bool IsValidFileName(const QString& name);

// A name taken exactly as it stands (a folder found on disk, a file chosen
// in a dialog, a part of a typed path): a valid file name without blanks
// around it, which would name another file.
bool IsExactFileName(const QString& name);

// Checks a name the user gave, as its dialog will store it (each dialog
// trims the typed text its own way first): emptyMessage when it is empty,
// charactersMessage when it cannot be a file name, nothing when it can.
std::optional<QString> StoredNameError(const QString& name, const QString& emptyMessage,
                                       const QString& charactersMessage);

// Text as typed without the blanks and control characters around it: what
// a typed name, address or file name means.
QString TrimBlanksAndControls(const QString& text);

// The path of the file called fileName in folder, matched ignoring case
// (on Windows, where these files come from, names are not case sensitive).
// An exact match wins; among several case variants the first in name order
// is taken. Empty when there is no such file or fileName is not a valid
// file name. folder may end in "/" or not.
QString FindFileIgnoringCase(const QString& folder, const QString& fileName);

// As FindFileIgnoringCase, for an entry of any kind: a folder, a pipe, a
// device or a broken link as well as a file. Nothing is opened: for telling
// what stands in a file's place.
QString FindEntryIgnoringCase(const QString& folder, const QString& fileName);
