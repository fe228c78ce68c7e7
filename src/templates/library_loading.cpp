#include "templates/library_loading.h"

#include "rendering/template_file.h"
#include "templates/library_budget.h"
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

// One scan of the template folder: the library it builds and what is left of
// its budget.
struct LibraryScan {
    ThemeLibrary& library;
    const LibraryErrorSink& onError;
    qint64 bytesLeft;
    const ProjectFileWeighing& projectFile;
    LeftOutTemplates leftOut;

    void report(const QString& message) const
    {
        if (onError)
            onError(message);
    }
};

Result<std::unique_ptr<TTemplateConfig>> LoadTemplateBytes(const QByteArray& bytes, const QString& name)
{
    auto tpl = std::make_unique<TTemplateConfig>();
    tpl->Name = name;
    const Status status = LoadTemplateFromStream(*tpl, bytes);
    if (!status)
        return status.error();
    return tpl;
}

void LoadTemplateInto(LibraryScan& scan, TThemeListNode* node, const QString& path, const QString& name)
{
    // A template replaces its case twin read earlier, giving back its share.
    const TTemplateConfig* twin = scan.library.findTemplate(node, name);
    const qint64 room = scan.bytesLeft + (twin ? TemplateLibraryBytes(*twin) : 0);
    // Every template costs at least its thumbnail: once that does not fit,
    // the rest of the folder is not even read.
    if (room < ThumbnailLookBytes()) {
        scan.leftOut.add(path);
        return;
    }
    const Result<QByteArray> bytes = CatchingOutOfMemory([&] { return ReadWholeFile(path, kMaxTemplateFileSize); });
    if (!bytes) {
        scan.report(TemplateLoadErrorMessage(path, bytes.message()));
        return;
    }
    // Refused from the sizes in its headers, before a picture is decoded. A
    // file whose headers cannot be read goes on to the reader, which says
    // what is wrong with it. A template no button can hold is refused
    // first: that does not depend on the templates read before it.
    if (const Result<qint64> claimed = TemplateFileStatePixels(*bytes); claimed) {
        // A project file stores three bytes a pixel and more.
        const qint64 atLeast = *claimed * Bitmap::kBytesPerPixel;
        if (scan.projectFile.weighs() && atLeast > scan.projectFile.maxFileBytes) {
            scan.leftOut.addBeyondProjectFile(path, atLeast, true);
            return;
        }
        const qint64 needed = TemplateLibraryBytesForPixels(*claimed);
        if (needed > room) {
            scan.leftOut.add(path, needed);
            return;
        }
    }
    auto loaded = CatchingOutOfMemory([&] { return LoadTemplateBytes(*bytes, name); });
    if (!loaded) {
        scan.report(TemplateLoadErrorMessage(path, loaded.message()));
        return;
    }
    if (scan.projectFile.weighs()) {
        const qint64 fileBytes = scan.projectFile.oneButtonFileBytes(**loaded);
        if (fileBytes > scan.projectFile.maxFileBytes) {
            scan.leftOut.addBeyondProjectFile(path, fileBytes, false);
            return;
        }
    }
    scan.bytesLeft = room - TemplateLibraryBytes(**loaded);
    scan.library.putTemplate(node, std::move(loaded).value());
}

void LoadTheme(LibraryScan& scan, const QString& templateFolder, const QString& themeName)
{
    TThemeListNode* node = scan.library.addTheme(themeName);
    QDir themeDir(ThemeFolderPath(templateFolder, themeName));
    const QStringList files = SortedEntries(themeDir, ListedEntries::Files, {QStringLiteral("*") + kTemplateFileExtension});
    for (const QString& fileName : files) {
        const QString path = themeDir.path() + '/' + fileName;
        const QString name = fileName.left(fileName.size() - kTemplateFileExtension.size());
        try {
            LoadTemplateInto(scan, node, path, name);
        } catch (const std::bad_alloc&) {
            scan.report(kLowMemoryMessage);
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
        return LoadTemplateBytes(*bytes, name);
    });
}

ThemeLibrary LoadThemeLibrary(const QString& templateFolder, const LibraryErrorSink& onError, qint64 budgetBytes,
                              const ProjectFileWeighing& projectFile)
{
    ThemeLibrary library;
    LibraryScan scan{library, onError, budgetBytes, projectFile, {}};
    try {
        const QDir dir(templateFolder);
        // Every folder or plain file is a theme: a plain file simply has no
        // templates. Pipes, devices and sockets are no theme at all.
        for (const QString& themeName : SortedEntries(dir, ListedEntries::FilesAndFolders))
            LoadTheme(scan, templateFolder, themeName);
    } catch (const std::bad_alloc&) {
        // The folder listing itself ran short: what was read stays.
        scan.report(kLowMemoryMessage);
    }
    if (!scan.leftOut.empty())
        scan.report(scan.leftOut.message(budgetBytes, projectFile.maxFileBytes));
    return library;
}
