#pragma once

#include <QString>
#include <QStringList>

// What a listing that feeds the file readers may hold.
enum class ListedEntries { Files, Folders, FilesAndFolders };

// The names of the entries of folder (hidden ones included, "." and ".."
// not), in no particular order, that are regular files or folders after
// following links, as asked. Pipes, devices, sockets and broken links are
// left out: a reader would block on a pipe or read a device without end.
// nameFilters are wildcards as QDir takes them ("*.ini"), none for all.
QStringList ListFolder(const QString& folder, ListedEntries kinds, const QStringList& nameFilters = {});
