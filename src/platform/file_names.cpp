/*
 * Checks names from files or typed by the user against the rules in file_names.h, and finds a file
 * or entry in a folder by a case-insensitive match. IsValidFileName is the base test: every other
 * function here calls it, directly or through IsExactFileName, so a rejected name is never joined
 * to a folder path.
 */
#include "platform/file_names.h"

#include "platform/folder_listing.h"

#include <QDir>
#include <QFileInfo>

bool IsValidFileName(const QString& name)
{
    const QString trimmed = name.trimmed();
    // Compared after trimming, so " .. " is refused just as ".." is.
    if (trimmed.isEmpty() || trimmed == u"." || trimmed == u"..")
        return false;
    static const QString forbidden = QStringLiteral("\\/:*?<>|\"");
    // The scan runs over the untrimmed name. A tab or newline at either end is trimmed away above
    // but is still a control character, so "a.txt\n" is refused.
    for (const QChar c : name) {
        if (forbidden.contains(c) || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool IsExactFileName(const QString& name)
{
    // IsValidFileName accepts " a.txt"; this test does not, because the spaces belong to the name.
    return IsValidFileName(name) && name == name.trimmed();
}

std::optional<QString> StoredNameError(const QString& name, const QString& emptyMessage,
                                       const QString& charactersMessage)
{
    if (name.isEmpty())
        return emptyMessage;
    if (!IsExactFileName(name))
        return charactersMessage;
    return std::nullopt;
}

QString TrimBlanksAndControls(const QString& text)
{
    const auto blankOrControl = [](QChar c) {
        // Code points up to 0x20 cover NUL through space. isSpace adds other Unicode spaces such
        // as the no-break space, and the category test adds the remaining controls such as 0x7F.
        return c.unicode() <= 0x20 || c.isSpace() || c.category() == QChar::Other_Control;
    };
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && blankOrControl(text[first]))
        ++first;
    // The bound on first means an all-blank text is not scanned a second time, and it comes back
    // empty.
    while (last > first && blankOrControl(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

QString FindFileIgnoringCase(const QString& folder, const QString& fileName)
{
    if (!IsValidFileName(fileName))
        return {};
    const QDir dir(folder);
    const QString exact = dir.filePath(fileName);
    // isFile follows links, so a link to a file matches here. A folder with that exact name does
    // not match and falls through to the scan.
    if (QFileInfo(exact).isFile())
        return exact;
    QStringList names = ListFolder(folder, ListedEntries::Files);
    // ListFolder gives no order. The case-sensitive sort puts "Menu.ini" before "menu.ini", so the
    // same case variant is always picked.
    names.sort();
    for (const QString& candidate : names) {
        if (candidate.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(candidate);
    }
    return {};
}

QString FindEntryIgnoringCase(const QString& folder, const QString& fileName)
{
    if (!IsValidFileName(fileName))
        return {};
    const QDir dir(folder);
    const QString exact = dir.filePath(fileName);
    // exists() follows links and is false for a broken link, which isSymLink still finds.
    if (QFileInfo(exact).exists() || QFileInfo(exact).isSymLink())
        return exact;
    QStringList names =
        dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& candidate : names) {
        if (candidate.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(candidate);
    }
    return {};
}
