/*
 * Trims the typed name, then applies the shared stored-name rules with the menu message.
 */
#include "menus/menu_names.h"

#include "platform/file_names.h"

std::optional<QString> MenuNameError(const QString& typed, const QString& emptyMessage)
{
    return StoredNameError(TrimBlanksAndControls(typed), emptyMessage, kMenuNameCharactersMessage);
}
