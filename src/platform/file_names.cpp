#include "platform/file_names.h"

#include "platform/folder_listing.h"

#include <QDir>
#include <QFileInfo>

bool IsValidFileName(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed == u"." || trimmed == u"..")
        return false;
    static const QString forbidden = QStringLiteral("\\/:*?<>|\"");
    for (const QChar c : name) {
        if (forbidden.contains(c) || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString FindFileIgnoringCase(const QString& folder, const QString& fileName)
{
    if (!IsValidFileName(fileName))
        return {};
    const QDir dir(folder);
    const QString exact = dir.filePath(fileName);
    if (QFileInfo(exact).isFile())
        return exact;
    QStringList names = ListFolder(folder, ListedEntries::Files);
    names.sort();
    for (const QString& candidate : names) {
        if (candidate.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(candidate);
    }
    return {};
}
