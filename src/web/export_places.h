#pragma once

#include "platform/result.h"

#include <QString>

// Where one export puts its files, decided from the wizard's choices before
// anything is written.

enum class ExportCodeKind { JavaScript, PureHtml };

// The resource sub-folder as typed for "A sub folder:": a relative path whose
// "/"-separated parts are each a valid file name or "..", holding none of
// ' # % ? (they would break the addresses and script strings the folder is
// written into). Empty is not a sub-folder; the callers decide what it means.
bool IsValidResourceFolder(const QString& folder);

// The sub-folder as the page's addresses write it: without a trailing "/"
// and without "." parts ("images/" and "./images" are "images").
QString PlainResourceFolder(const QString& folder);

struct ExportPlace {
    QString Folder;      // the image folder as the page's addresses write it
    QString ResDir;      // the local folder for pictures and the include file, ending in "/"
    QString IncludeFile; // ResDir + prefix + "tovi.js" for JavaScript, else empty
};

// pagePath: the page written or inserted into. subFolder: the trimmed text
// of the sub-folder box when "A sub folder:" is chosen, else empty.
//
// A new page keeps its resources beside it (Folder ".") when no sub-folder is
// given. Code inserted into a page writes an empty Folder then, so the
// generators write bare file names.
Result<ExportPlace> NewPagePlace(const QString& pagePath, const QString& subFolder, ExportCodeKind kind,
                                 const QString& prefix);
Result<ExportPlace> InsertPlace(const QString& pagePath, const QString& subFolder, ExportCodeKind kind,
                                const QString& prefix);

// Creates dir when it is missing, one level deep only (a missing parent is
// an error, as a mistyped path should not grow a tree of folders).
Status MakeExportFolder(const QString& dir);
