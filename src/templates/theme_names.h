#pragma once

#include <QString>

#include <optional>

// The texts the theme name dialog shows when it refuses a name.
inline const QString kThemeNameEmptyMessage = QStringLiteral("Please input the button theme name.");
inline const QString kThemeNameCharactersMessage =
    QStringLiteral("Theme name can not contain characters: \\ / : * ? < > | \"");
inline const QString kDuplicateThemeMessage = QStringLiteral("Duplicate theme name!");

// Checks a theme name as typed (it is trimmed first). Gives the message to
// show when the name cannot become a folder of the template folder, nothing
// when it can. "." and ".." are refused like the forbidden characters: as a
// folder name they would point at the template folder or above it.
std::optional<QString> ThemeNameError(const QString& typedName);

// True when name is usable as one folder name directly below the template
// folder: not empty, no separator or other forbidden character, no control
// character, not "." or "..", no blanks around it.
bool IsSafeThemeFolderName(const QString& name);

// The weaker test for names found on disk, which may hold characters the
// dialog refuses: one entry name that stays inside its folder (not empty,
// not "." or "..", no separator of either kind, no NUL).
bool IsPlainEntryName(const QString& name);
