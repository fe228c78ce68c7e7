/*
 * Checks theme names: typed names for the dialog, names meant to become folders below the template
 * folder, and looser names found on disk.
 */
#include "templates/theme_names.h"

#include "platform/file_names.h"

std::optional<QString> ThemeNameError(const QString& typedName)
{
    return StoredNameError(typedName.trimmed(), kThemeNameEmptyMessage, kThemeNameCharactersMessage);
}

bool IsSafeThemeFolderName(const QString& name)
{
    return IsExactFileName(name);
}

bool IsPlainEntryName(const QString& name)
{
    // Characters such as ':' or '*' and surrounding blanks pass this test.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains('/')
        && !name.contains('\\') && !name.contains(QChar(0));
}
