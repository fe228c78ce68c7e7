/*
 * Gives the menu file names of a folder without ".ini", sorted by LibraryNameLess.
 */
#include "menus/menu_listing.h"

#include "platform/folder_listing.h"
#include "templates/theme_library.h"

#include <algorithm>

QStringList MenuFileNames(const QString& folder)
{
    QStringList names;
    for (const QString& file : ListFolder(folder, ListedEntries::Files, {QStringLiteral("*.ini")}))
        names << file.chopped(4);
    std::sort(names.begin(), names.end(), LibraryNameLess);
    return names;
}
