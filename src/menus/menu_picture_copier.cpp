/*
 * Copies menu pictures from the preview folder into an export folder, at most once per name for
 * each copier, and records the names that fail in the caller's list. The constructor checks that
 * the export folder exists and finds the preview path only once, so a folder created later still
 * counts as missing.
 */
#include "menus/menu_picture_copier.h"

#include "platform/copy_file.h"
#include "platform/file_names.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QFileInfo>

MenuPictureCopier::MenuPictureCopier(const QString& exportDir, QStringList* notCopied)
    : exportDir_(exportDir), notCopied_(notCopied)
{
    if (!exportDir_.isEmpty()) {
        exportDirExists_ = QFileInfo(exportDir_).isDir();
        previewDir_ = ProgramSubfolder(QStringLiteral("preview"));
    }
}

void MenuPictureCopier::copy(const QString& name)
{
    if (exportDir_.isEmpty() || name.isEmpty() || done_.contains(name))
        return;
    // The name is marked done before the attempt, so a failed name is neither retried nor reported
    // twice.
    done_.insert(name);
    if (!tryCopy(name) && notCopied_ && !notCopied_->contains(name))
        notCopied_->append(name);
}

bool MenuPictureCopier::tryCopy(const QString& name) const
{
    if (!exportDirExists_ || !IsValidFileName(name))
        return false;
    const QString source = FindFileIgnoringCase(previewDir_, name);
    if (source.isEmpty())
        return false;
    // The page names the picture as the menu does; the export folder gets that name.
    return CopyFileOver(source, QDir(exportDir_).filePath(name)).ok();
}
