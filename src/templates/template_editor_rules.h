#pragma once

#include "templates/template_draft.h"
#include "templates/theme_library.h"

#include <QString>

#include <optional>

// What the template editor decides without its window: which names it
// accepts, when storing would replace another template, and which state the
// live preview shows as the pointer moves over it.

inline const QString kTemplateNameEmptyMessage = QStringLiteral("Please input the template name.");
inline const QString kTemplateNameCharactersMessage =
    QStringLiteral("Template name can not contain characters: \\ / : * ? < > | \"");
inline const QString kAddThemeFirstMessage =
    QStringLiteral("There is no button theme yet. Please add a button theme first (Template, Add button theme).");

// The message for a template name as typed (trimmed first), nothing when the
// name can become the template's file name. "." and ".." and control
// characters are refused with the characters message: the theme folder
// would refuse them after the editor had closed.
std::optional<QString> TemplateNameError(const QString& typedName);

// The question asked before a template of the same name is replaced.
QString ReplaceTemplateQuestion(const QString& name, const QString& themeName);

// The library template that storing name into the theme themeName would
// replace, when it is another than edited (the template being edited, null
// for a new one): a template of that name ignoring case.
const TTemplateConfig* TemplateReplacedBy(const ThemeLibrary& library, const QString& themeName,
                                          const QString& name, const TTemplateConfig* edited);

// The live preview follows the pointer as a button would.
enum class PreviewEvent { Enter, Leave, Press, Release };

// The state to draw after event, 0 when the preview stays as it is: enter
// shows mouse over, leave normal, a press pressed; a release shows mouse
// over, or normal without one. A state the draft lacks is never drawn.
int PreviewStateAfter(const TemplateDraft& draft, PreviewEvent event);
