/*
 * Lists the example project files of a folder and finds each example's preview page, matching
 * names regardless of case. ExamplePreviewPage calls FindEntryIgnoringCase twice, first for the
 * sub-folder and then for the page inside it.
 */
#include "project/example_list.h"

#include "project/project_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The entry of dir whose name equals name ignoring case; an exact match
// wins over a folded one.
QString FindEntryIgnoringCase(const QDir& dir, const QString& name, QDir::Filters kind)
{
    // Trying the exact name first means that a case-sensitive file system holding both spellings
    // picks the exact one.
    if (QFileInfo(dir.filePath(name)).exists())
        return dir.filePath(name);
    // The entries are sorted by name, so when several entries fold to the same name, the first in
    // that order wins.
    const QStringList entries = dir.entryList(kind | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

} // namespace

std::vector<ExampleProject> ListExampleProjects(const QString& folder)
{
    const QDir dir(folder);
    const QString suffix = QStringLiteral(".") + QString::fromLatin1(kProjectFileSuffix);
    std::vector<ExampleProject> examples;
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString fileName = entry.fileName();
        // A file named only by the suffix is skipped, so no example gets an empty name.
        if (fileName.size() <= suffix.size() || !fileName.endsWith(suffix, Qt::CaseInsensitive))
            continue;
        examples.push_back({fileName.chopped(suffix.size()), entry.filePath()});
    }
    std::sort(examples.begin(), examples.end(), [](const ExampleProject& a, const ExampleProject& b) {
        const int folded = a.Name.compare(b.Name, Qt::CaseInsensitive);
        // Names that differ only in case fall back to an ordinary comparison, so the order never
        // depends on the listing order.
        return folded != 0 ? folded < 0 : a.Name < b.Name;
    });
    return examples;
}

QString ExamplePreviewPage(const QString& folder, const QString& name)
{
    const QString page = QStringLiteral("preview.html");
    const QDir dir(folder);
    const QString sub = FindEntryIgnoringCase(dir, name, QDir::Dirs);
    if (!sub.isEmpty()) {
        const QString found = FindEntryIgnoringCase(QDir(sub), page, QDir::Files);
        if (!found.isEmpty())
            return found;
    }
    return dir.filePath(name + QLatin1Char('/') + page);
}
