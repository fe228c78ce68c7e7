#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QString>

#include <vector>

// One file of the data shipped beside the program: its path below the
// program folder (with "/") and its bytes.
struct ShippedFile {
    QString path;
    QByteArray bytes;
};

// Writes the files below folder, creating the folders they need, in path
// order. A file that already holds exactly these bytes is left untouched,
// so a rebuild changes no time stamps. A file the user changed or deleted
// since it was shipped (or one of their own at a shipped file's place) is
// never replaced or brought back; the folder's list of shipped files
// (shipped_manifest.h) tells them apart. Gives the number of files written.
// Paths must be relative and stay inside folder.
Result<int> WriteShippedFiles(const QString& folder, std::vector<ShippedFile> files);
