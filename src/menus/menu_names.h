#pragma once

#include <QString>

#include <optional>

// The texts the menu editor and the template name prompt show when they
// refuse a name. Both prompts share the message on characters.
inline const QString kMenuNameEmptyMessage = QStringLiteral("Please input the popup menu name.");
inline const QString kMenuTemplateNameEmptyMessage = QStringLiteral("Please input the menu template name.");
inline const QString kMenuNameCharactersMessage =
    QStringLiteral("Menu name can not contain characters: \\ / : * ? < > | \"");

// Checks a typed name (trimmed first) that is to become the file name of a
// menu or menu template. Gives the message to show, nothing when the name
// is usable. Besides the nine characters, "." and ".." and control
// characters are refused with the same message: they would name no file
// of the menu folder, or one outside it.
std::optional<QString> MenuNameError(const QString& typed, const QString& emptyMessage);
