#include "templates/theme_names.h"

namespace {

bool HasForbiddenCharacter(const QString& name)
{
    static const QString forbidden = QStringLiteral("\\/:*?<>|\"");
    for (const QChar c : name) {
        if (forbidden.contains(c))
            return true;
    }
    return false;
}

} // namespace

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
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !HasForbiddenCharacter(name)
        && !name.contains(QChar(0));
}

bool IsPlainEntryName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains('/')
        && !name.contains('\\') && !name.contains(QChar(0));
}
