#include "templates/library_loading.h"

#include "rendering/template_file.h"
#include "templates/library_paths.h"
#include "platform/folder_listing.h"
#include "platform/out_of_memory.h"
#include "platform/read_file.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <new>

namespace {

QStringList SortedEntries(const QDir& dir, ListedEntries kinds, const QStringList& nameFilters = {})
{
    QStringList names = ListFolder(dir.path(), kinds, nameFilters);
    std::sort(names.begin(), names.end(), LibraryNameLess);
    return names;
}

void LoadTheme(ThemeLibrary& library, const QString& templateFolder, const QString& themeName,
               const LibraryErrorSink& onError)
{
    TThemeListNode* node = library.addTheme(themeName);
    QDir themeDir(ThemeFolderPath(templateFolder, themeName));
    const QStringList files = SortedEntries(themeDir, ListedEntries::Files, {QStringLiteral("*") + kTemplateFileExtension});
    for (const QString& fileName : files) {
        const QString path = themeDir.path() + '/' + fileName;
        const QString name = fileName.left(fileName.size() - kTemplateFileExtension.size());
        try {
            auto loaded = LoadTemplateFile(path, name);
            if (!loaded) {
                if (onError)
                    onError(TemplateLoadErrorMessage(path, loaded.message()));
                continue;
            }
            library.putTemplate(node, std::move(loaded).value());
        } catch (const std::bad_alloc&) {
            if (onError)
                onError(kLowMemoryMessage);
        }
    }
}

} // namespace

QString TemplateLoadErrorMessage(const QString& path, const QString& reason)
{
    // The reason may be a sentence of its own; the message adds its own stop.
    QString text = reason;
    while (text.endsWith('.'))
        text.chop(1);
    return QStringLiteral("Error when loading button template file \"") + path + QStringLiteral("\" :  ") + text + '.';
}

Result<std::unique_ptr<TTemplateConfig>> LoadTemplateFile(const QString& path, const QString& name)
{
    return CatchingOutOfMemory([&]() -> Result<std::unique_ptr<TTemplateConfig>> {
        const Result<QByteArray> bytes = ReadWholeFile(path, kMaxTemplateFileSize);
        if (!bytes)
            return bytes.error();
        auto tpl = std::make_unique<TTemplateConfig>();
        tpl->Name = name;
        const Status status = LoadTemplateFromStream(*tpl, *bytes);
        if (!status)
            return status.error();
        return tpl;
    });
}

ThemeLibrary LoadThemeLibrary(const QString& templateFolder, const LibraryErrorSink& onError)
{
    ThemeLibrary library;
    const QDir dir(templateFolder);
    // Every folder or plain file is a theme: a plain file simply has no
    // templates. Pipes, devices and sockets are no theme at all.
    for (const QString& themeName : SortedEntries(dir, ListedEntries::FilesAndFolders))
        LoadTheme(library, templateFolder, themeName, onError);
    return library;
}
