#pragma once

#include "platform/result.h"

#include <QString>

// The prefix put in front of every id, image name, script name and file name
// of one export. Unchecked: none. Checked: the typed text trimmed, with "m"
// in front when it begins with a digit (ids and script names may not).
//
// The prefix ends up inside script identifiers and in file names, and the
// roll-over script finds a button's number after the first "tbtn" in its
// image name, so a prefix is refused unless it holds only ASCII letters,
// digits and "_" and no "tbtn". The error says why, fit for an error box.
Result<QString> ExportPrefix(bool addPrefix, const QString& typed);
