#include "templates/theme_names.h"

#include "platform/file_names.h"

std::optional<QString> ThemeNameError(const QString& typedName)
{
    const QString name = typedName.trimmed();
    if (name.isEmpty())
        return kThemeNameEmptyMessage;
    if (!IsSafeThemeFolderName(name))
        return kThemeNameCharactersMessage;
    return std::nullopt;
}

bool IsSafeThemeFolderName(const QString& name)
{
    // Exactly the folder name: blanks around it would name another folder.
    return IsValidFileName(name) && name == name.trimmed();
}

bool IsPlainEntryName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains('/')
        && !name.contains('\\') && !name.contains(QChar(0));
}
