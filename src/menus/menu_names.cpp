#include "menus/menu_names.h"

#include "platform/file_names.h"

std::optional<QString> MenuNameError(const QString& typed, const QString& emptyMessage)
{
    const QString name = TrimBlanksAndControls(typed);
    if (name.isEmpty())
        return emptyMessage;
    if (!IsValidFileName(name))
        return kMenuNameCharactersMessage;
    return std::nullopt;
}
