#include "templates/library_commands.h"
#include "templates/library_loading.h"

#include "platform/save_file.h"
#include "rendering/template_file.h"
#include "templates/library_budget.h"
#include "templates/library_paths.h"
#include "templates/theme_names.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString NativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

Error CannotCreateFolder(const QString& folder)
{
    return failure(QStringLiteral("Could not create the folder \"%1\".").arg(NativePath(folder)));
}

// True when folder (ending in "/") is the entry name directly inside
// templateFolder, and name cannot lead anywhere else.
bool IsDirectChild(const QString& templateFolder, const QString& name, const QString& folder)
{
    if (!IsPlainEntryName(name))
        return false;
    const QString parent = QDir::cleanPath(QFileInfo(templateFolder).absoluteFilePath());
    const QFileInfo child(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    return QDir::cleanPath(child.absolutePath()) == parent && child.fileName() == name;
}

// The entries directly inside folder whose names equal name ignoring case.
// The library reads names ignoring case, so on a case-sensitive disk one
// theme or template may stand for several entries.
QStringList EntriesIgnoringCase(const QString& folder, const QString& name, QDir::Filters kind)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(kind | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (IsPlainEntryName(entry) && QString::compare(entry, name, Qt::CaseInsensitive) == 0)
            paths << dir.filePath(entry);
    }
    return paths;
}

// Every file the library read as the template templateName of the theme
// themeName: all letter cases of the file name, in all letter cases of the
// theme folder.
QStringList TemplateFiles(const QString& templateFolder, const QString& themeName, const QString& templateName)
{
    QStringList files;
    for (const QString& themeFolder : EntriesIgnoringCase(templateFolder, themeName, QDir::Dirs))
        files << EntriesIgnoringCase(themeFolder, templateName + kTemplateFileExtension, QDir::Files);
    return files;
}

bool EnsureFolder(const QString& folder)
{
    return QFileInfo(folder).isDir() || QDir().mkdir(folder);
}

} // namespace

Result<TThemeListNode*> AddThemeToLibrary(ThemeLibrary& library, const QString& templateFolder,
                                          const QString& typedName)
{
    const QString name = typedName.trimmed();
    if (auto error = ThemeNameError(name))
        return failure(*error);
    if (library.findTheme(name))
        return failure(kDuplicateThemeMessage);
    if (!QDir().mkpath(templateFolder))
        return CannotCreateFolder(templateFolder);
    const QString folder = ThemeFolderPath(templateFolder, name);
    if (!EnsureFolder(folder))
        return CannotCreateFolder(folder);
    return library.addTheme(name);
}

Status RenameThemeInLibrary(ThemeLibrary& library, const QString& templateFolder, TThemeListNode* theme,
                            const QString& typedName)
{
    if (library.indexOf(theme) < 0)
        return failure(QStringLiteral("The button theme is no longer in the library."));
    const QString name = typedName.trimmed();
    if (auto error = ThemeNameError(name))
        return failure(*error);
    if (library.findTheme(name))
        return failure(kDuplicateThemeMessage);
    const QString from = ThemeFolderPath(templateFolder, theme->Name);
    const QString to = ThemeFolderPath(templateFolder, name);
    const QString fromEntry = templateFolder + theme->Name;
    const QString toEntry = templateFolder + name;
    // rename() would silently replace an empty folder of the new name.
    const bool moved = IsDirectChild(templateFolder, theme->Name, from) && QFileInfo::exists(fromEntry)
        && !QFileInfo::exists(toEntry) && QDir().rename(fromEntry, toEntry);
    if (!moved) {
        return failure(QStringLiteral("Could not rename the theme folder \"%1\" to \"%2\".")
                           .arg(NativePath(from), NativePath(to)));
    }
    library.renameTheme(theme, name);
    return success();
}

bool RemoveFolderTree(const QString& folder)
{
    return QDir(folder).removeRecursively();
}

Status DeleteThemeFromLibrary(ThemeLibrary& library, const QString& templateFolder, TThemeListNode* theme,
                              const FolderTreeRemover& removeTree)
{
    if (library.indexOf(theme) < 0)
        return failure(QStringLiteral("The button theme is no longer in the library."));
    const QString folder = ThemeFolderPath(templateFolder, theme->Name);
    const QFileInfo info(templateFolder + theme->Name);
    if ((info.isDir() || info.isSymLink()) && !IsDirectChild(templateFolder, theme->Name, folder)) {
        return failure(QStringLiteral("The folder \"%1\" is not a theme folder of \"%2\"; it was not deleted.")
                           .arg(NativePath(folder), NativePath(templateFolder)));
    }
    for (const QString& entry : EntriesIgnoringCase(templateFolder, theme->Name, QDir::AllEntries)) {
        const QFileInfo found(entry);
        if (!found.isDir() && !found.isSymLink())
            continue; // a plain file of that name is not the theme's to delete
        // A link is removed as a link: what it points at is not the library's.
        const bool removed = found.isSymLink() ? QFile::remove(entry) : removeTree(entry);
        if (!removed) {
            const QString themeName = theme->Name;
            library.removeTemplatesIf(theme, [&](const TTemplateConfig& tpl) {
                return TemplateFiles(templateFolder, themeName, tpl.Name).isEmpty();
            });
            return failure(QStringLiteral("Could not delete the theme folder \"%1\".")
                               .arg(NativePath(QDir(entry).path() + '/')));
        }
    }
    library.removeTheme(theme);
    return success();
}

Status DeleteTemplateFromLibrary(ThemeLibrary& library, const QString& templateFolder, const TTemplateConfig* tpl)
{
    const TThemeListNode* theme = library.themeOf(tpl);
    if (!theme)
        return failure(QStringLiteral("The button template is no longer in the library."));
    for (const QString& path : TemplateFiles(templateFolder, theme->Name, tpl->Name)) {
        if (!QFile::remove(path))
            return failure(QStringLiteral("Could not delete the file \"%1\".").arg(NativePath(path)));
    }
    library.removeTemplate(tpl);
    return success();
}

Result<TTemplateConfig*> StoreTemplateInLibrary(ThemeLibrary& library, const QString& templateFolder,
                                                const QString& themeName, std::unique_ptr<TTemplateConfig> tpl,
                                                qint64 budgetBytes)
{
    if (!tpl)
        return failure(QStringLiteral("No button template to store."));
    if (auto error = ThemeNameError(themeName); error && !library.findTheme(themeName))
        return failure(*error);
    if (!IsSafeThemeFolderName(tpl->Name))
        return failure(QStringLiteral("The template name \"%1\" can not be a file name.").arg(tpl->Name));
    // An existing theme keeps the folder it was loaded from, whatever letter
    // case the caller typed (the folder names differ on case-sensitive disks).
    const TThemeListNode* existing = library.findTheme(themeName);
    const QString folderName = existing ? existing->Name : themeName;
    if (!IsPlainEntryName(folderName))
        return failure(kThemeNameCharactersMessage);
    const TTemplateConfig* replaced = existing ? library.findTemplate(existing, tpl->Name) : nullptr;
    if (const Status room = CheckLibraryRoom(library, *tpl, replaced, budgetBytes); !room)
        return room.error();
    const QString path = TemplateFilePath(templateFolder, folderName, tpl->Name);
    // Weighed before a byte is built: a template of the largest pictures
    // makes a file of 96 MB that would never be read again.
    if (const Status readable = CheckReadableAgain(path, TemplateFileBytes(*tpl), kMaxTemplateFileSize); !readable)
        return readable.error();
    if (!QDir().mkpath(templateFolder))
        return CannotCreateFolder(templateFolder);
    const QString folder = ThemeFolderPath(templateFolder, folderName);
    if (!EnsureFolder(folder))
        return CannotCreateFolder(folder);
    if (const Status saved = SaveFileStreamedWithinMemory(
            path, [&](const WriteFilePiece& write) { return WriteTemplateFilePieces(*tpl, write); });
        !saved)
        return saved.error();
    // The file replaces the template's file of any other letter case too,
    // which the next start would otherwise read in its place.
    const QString written = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const QString& other : TemplateFiles(templateFolder, folderName, tpl->Name)) {
        if (QDir::cleanPath(QFileInfo(other).absoluteFilePath()) != written && !QFile::remove(other))
            return failure(QStringLiteral("Could not delete the file \"%1\".").arg(NativePath(other)));
    }
    TThemeListNode* theme = library.addTheme(folderName);
    return library.putTemplate(theme, std::move(tpl));
}
