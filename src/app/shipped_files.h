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
// so a rebuild changes no time stamps. Gives the number of files written.
// Paths must be relative and stay inside folder.
Result<int> WriteShippedFiles(const QString& folder, std::vector<ShippedFile> files);
