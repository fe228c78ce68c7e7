/*
 * Decides, without any window, whether a typed template name is accepted, which existing template
 * a store would overwrite, and which state the live preview draws after each pointer event.
 */
#include "templates/template_editor_rules.h"

#include "platform/file_names.h"

std::optional<QString> TemplateNameError(const QString& typedName)
{
    return StoredNameError(typedName.trimmed(), kTemplateNameEmptyMessage, kTemplateNameCharactersMessage);
}

QString ReplaceTemplateQuestion(const QString& name, const QString& themeName)
{
    return QStringLiteral("The theme \"%1\" already has a button template named \"%2\". Do you want to replace it?")
        .arg(themeName, name);
}

const TTemplateConfig* TemplateReplacedBy(const ThemeLibrary& library, const QString& themeName,
                                          const QString& name, const TTemplateConfig* edited)
{
    const TTemplateConfig* same = library.findTemplate(library.findTheme(themeName), name);
    // Storing over the template being edited asks nothing; with edited null, any match counts as a
    // replacement.
    return same != edited ? same : nullptr;
}

int PreviewStateAfter(const TemplateDraft& draft, PreviewEvent event)
{
    const auto shown = [&draft](int k) { return draft.hasState(k) ? k : 0; };
    switch (event) {
    case PreviewEvent::Enter:
        return shown(2);
    case PreviewEvent::Leave:
        return shown(1);
    case PreviewEvent::Press:
        return shown(3);
    case PreviewEvent::Release:
        // The pointer is still over the preview after a release, so mouse over is preferred, then
        // normal; 0 only when neither exists.
        return draft.hasState(2) ? 2 : shown(1);
    }
    return 0;
}
