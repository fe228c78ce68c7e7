#pragma once

#include <QString>
#include <QStringList>

// The names of the menu files in folder: every regular "*.ini" file (after
// following links) with the extension cut off, in the library's name order
// (ignoring case first) so the list reads the same on every system. Pipes,
// devices and broken links named like menu files are not listed.
QStringList MenuFileNames(const QString& folder);
