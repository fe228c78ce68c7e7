#pragma once

#include <QString>

// Where the library lives on disk: the template folder (the program folder's
// "template/"), one folder per theme in it, one ".zdt" file per template in
// a theme folder. Folder paths end in "/".
QString TemplateLibraryFolder();
QString ThemeFolderPath(const QString& templateFolder, const QString& themeName);
QString TemplateFilePath(const QString& templateFolder, const QString& themeName, const QString& templateName);

// The extension of template files, compared ignoring case.
inline const QString kTemplateFileExtension = QStringLiteral(".zdt");
