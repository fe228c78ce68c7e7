/*
 * Lists a folder's entries through QDir, then keeps an entry only after QFileInfo confirms that it
 * is a regular file or a folder.
 */
#include "platform/folder_listing.h"

#include <QDir>
#include <QFileInfo>

QStringList ListFolder(const QString& folder, ListedEntries kinds, const QStringList& nameFilters)
{
    const QDir dir(folder);
    const QStringList all =
        dir.entryList(nameFilters, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    // Files gives files only, Folders gives folders only, and FilesAndFolders gives both.
    const bool files = kinds != ListedEntries::Folders;
    const bool folders = kinds != ListedEntries::Files;
    QStringList names;
    for (const QString& name : all) {
        // QFileInfo follows links: a link counts as what it points at.
        const QFileInfo info(dir.filePath(name));
        if ((files && info.isFile()) || (folders && info.isDir()))
            names << name;
    }
    return names;
}
