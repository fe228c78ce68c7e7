#pragma once

#include "platform/result.h"
#include "templates/library_budget.h"
#include "templates/theme_library.h"

#include <QString>

#include <functional>
#include <memory>

// The changes the template browser makes to the library, each on disk and
// in memory together: when the disk refuses, the library stays as it was
// and the error names the folder or file. templateFolder ends in "/".

// Adds the theme typedName (trimmed): refused when the name is not a usable
// folder name or a theme of that name ignoring case exists. Creates the
// theme folder when it does not exist.
Result<TThemeListNode*> AddThemeToLibrary(ThemeLibrary& library, const QString& templateFolder,
                                          const QString& typedName);

// Renames theme and its folder to typedName (trimmed). A name equal to any
// theme's ignoring case, the theme's own included, is a duplicate.
Status RenameThemeInLibrary(ThemeLibrary& library, const QString& templateFolder, TThemeListNode* theme,
                            const QString& typedName);

// Deletes theme with its templates and its folder with everything in it
// (on a case-sensitive disk: every folder whose name differs from the
// theme's only in letter case, as loading read them all as this theme).
// The folders removed are always directly below the template folder; a
// theme without a folder (a plain file of that name counts as none) is only
// taken out of the library. When the folder cannot
// be removed whole the theme stays, keeping the templates whose files are
// still there. removeTree removes a folder with everything in it and says
// whether all of it went (the default does so on disk).
using FolderTreeRemover = std::function<bool(const QString& folder)>;
bool RemoveFolderTree(const QString& folder);
Status DeleteThemeFromLibrary(ThemeLibrary& library, const QString& templateFolder, TThemeListNode* theme,
                              const FolderTreeRemover& removeTree = RemoveFolderTree);

// Deletes tpl and its file (every file loading read as it: its name in any
// letter case, in the theme's folders of any letter case). A template that
// is not in the library changes nothing; a file that exists but cannot be
// deleted keeps the template.
Status DeleteTemplateFromLibrary(ThemeLibrary& library, const QString& templateFolder, const TTemplateConfig* tpl);

// Writes tpl into the folder of the theme named themeName (created when
// missing), then puts it into that theme (created when missing): a template
// of the same name ignoring case is replaced in place, and so are its files
// of other letter cases (they are deleted). Returns the record that holds
// it in the library; on a write error the library is unchanged. A template
// that would take the library beyond budgetBytes (library_budget.h, the
// template it replaces given up) is refused before anything is written,
// with a message that names the sizes; so is a template whose file would
// be larger than a template file is read (weighed before it is built). The
// file is written one state image at a time.
Result<TTemplateConfig*> StoreTemplateInLibrary(ThemeLibrary& library, const QString& templateFolder,
                                                const QString& themeName, std::unique_ptr<TTemplateConfig> tpl,
                                                qint64 budgetBytes = kLibraryPictureBytes);
