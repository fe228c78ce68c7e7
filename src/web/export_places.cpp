/*
 * Turns the wizard's sub-folder text into the places one export writes to, and creates the
 * resource folder. IsValidResourceFolder and PlainResourceFolder vet and normalise the typed
 * folder. placeFor, shared by both public entry points, joins the result to the page's directory
 * to fill an ExportPlace; the entry points differ only in the Folder written when no sub-folder is
 * typed. MakeExportFolder then creates the resolved ResDir.
 */
#include "web/export_places.h"

#include "platform/file_names.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

bool IsValidResourceFolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    for (const QChar c : {u'\'', u'#', u'%', u'?'}) {
        if (folder.contains(c))
            return false;
    }
    // Each "/"-separated part is checked on its own, so an empty part from "a//b" or a leading "/"
    // must itself pass IsExactFileName.
    const QStringList parts = folder.split(u'/');
    return std::all_of(parts.begin(), parts.end(), [](const QString& part) {
        return part == QLatin1String("..") || IsExactFileName(part);
    });
}

QString PlainResourceFolder(const QString& folder)
{
    QStringList parts = folder.split(u'/');
    // "images/" splits to "images" and "", and only that one trailing empty part is dropped.
    if (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast();
    // "." parts say nothing, but "." alone is no sub-folder and stays refused.
    if (parts.size() > 1)
        parts.removeAll(QStringLiteral("."));
    const QString plain = parts.join(u'/');
    // When nothing is left, the typed text is returned unchanged so the validator still sees it:
    // "/" becomes [""] and joins to "", so "/" itself comes back and is judged as typed.
    return plain.isEmpty() ? folder : plain;
}

namespace {

Result<ExportPlace> placeFor(const QString& pagePath, const QString& subFolder, const QString& ownFolder,
                             ExportCodeKind kind, const QString& prefix)
{
    const QString folder = PlainResourceFolder(subFolder);
    // An empty plain folder means no sub-folder and skips validation.
    if (!folder.isEmpty() && !IsValidResourceFolder(folder))
        return failure(QStringLiteral("The sub folder \"%1\" is not a usable folder name: give a folder below the "
                                      "HTML file's folder (parts separated by \"/\", \"..\" for the folder above), "
                                      "without \\ : * ? < > | \" ' # %.")
                           .arg(subFolder));
    const QString pageDir = QFileInfo(pagePath).absolutePath();
    ExportPlace place;
    place.Folder = folder.isEmpty() ? ownFolder : folder;
    // cleanPath resolves ".." and strips any trailing "/": page "/site/pages/a.htm" with "../img"
    // gives "/site/img", then "/" is added back.
    place.ResDir = QDir::cleanPath(pageDir + u'/' + folder);
    if (!place.ResDir.endsWith(u'/'))
        place.ResDir += u'/';
    if (kind == ExportCodeKind::JavaScript)
        place.IncludeFile = place.ResDir + prefix + QLatin1String("tovi.js");
    return place;
}

} // namespace

Result<ExportPlace> NewPagePlace(const QString& pagePath, const QString& subFolder, ExportCodeKind kind,
                                 const QString& prefix)
{
    return placeFor(pagePath, subFolder, QStringLiteral("."), kind, prefix);
}

Result<ExportPlace> InsertPlace(const QString& pagePath, const QString& subFolder, ExportCodeKind kind,
                                const QString& prefix)
{
    return placeFor(pagePath, subFolder, QString(), kind, prefix);
}

Status MakeExportFolder(const QString& dir)
{
    // An existing folder counts as success; QDir::mkdir makes only the last level.
    if (QFileInfo(dir).isDir() || QDir().mkdir(dir))
        return success();
    return failure(QStringLiteral("Can't create directory: ") + QDir::toNativeSeparators(dir));
}
