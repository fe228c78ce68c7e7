/*
 * Lists the menu files of a folder as captioned records, checks for a template by name, and saves
 * a renamed copy into the template folder.
 */
#include "menus/menu_folder_list.h"

#include "menus/menu_storage.h"
#include "platform/file_names.h"

#include <QDir>

std::vector<NamedMenu> LoadMenusOfFolder(const QString& folder)
{
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.ini")});
    // Hidden and system files are listed too, sorted by name ignoring case.
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    std::vector<NamedMenu> menus;
    menus.reserve(size_t(files.size()));
    for (const QString& file : files) {
        NamedMenu named;
        // Drops the four characters of the extension.
        named.caption = file.left(file.size() - 4);
        named.file = file;
        // A failed read leaves the zero-filled record, as the list promises.
        if (Result<TBtnMenu> read = ReadMenuFile(folder, named.caption))
            named.menu = std::move(*read);
        else
            named.readError = read.message();
        // A name that differs only in letter case is kept as it is.
        if (named.menu.Name.compare(named.caption, Qt::CaseInsensitive) != 0)
            named.menu.Name = named.caption;
        menus.push_back(std::move(named));
    }
    return menus;
}

bool MenuTemplateExists(const QString& name)
{
    return !FindFileIgnoringCase(MenuTemplateFolder(), name + QStringLiteral(".ini")).isEmpty();
}

Status SaveMenuAsTemplate(const TBtnMenu& menu, const QString& name)
{
    // The menu passed in keeps its name; only the copy is renamed.
    TBtnMenu copy = menu;
    copy.Name = name;
    return WriteMenuFile(MenuTemplateFolder(), copy);
}
