/*
 * Builds the paths of the template library on disk by joining strings; folder paths passed in must
 * already end in "/".
 */
#include "templates/library_paths.h"

#include "platform/program_folder.h"

QString TemplateLibraryFolder()
{
    return ProgramSubfolder(QStringLiteral("template"));
}

QString ThemeFolderPath(const QString& templateFolder, const QString& themeName)
{
    // Nothing is inserted between the parts, so "lib/" and "Blue" give "lib/Blue/".
    return templateFolder + themeName + '/';
}

QString TemplateFilePath(const QString& templateFolder, const QString& themeName, const QString& templateName)
{
    return ThemeFolderPath(templateFolder, themeName) + templateName + kTemplateFileExtension;
}
