#include "project/ui/save_prompt.h"

#include "platform/ui/desktop_services.h"

#include <QString>

bool ConfirmSaveBeforeDiscard(QWidget* parent, bool modified, const std::function<SaveOutcome()>& save)
{
    if (!modified)
        return true;
    switch (Desktop().ask(parent, QStringLiteral("Do you want to save the current project?"),
                          MessageButtons::YesNoCancel, MessageIcon::Question)) {
    case MessageAnswer::Yes: {
        // A project without buttons is not saved, but nothing is lost by
        // going on either.
        const SaveOutcome outcome = save();
        return outcome == SaveOutcome::Saved || outcome == SaveOutcome::NothingToSave;
    }
    case MessageAnswer::No: return true;
    case MessageAnswer::Cancel:
    case MessageAnswer::Ok: break;
    }
    return false;
}
