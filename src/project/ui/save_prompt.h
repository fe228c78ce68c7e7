#pragma once

#include <functional>

class QWidget;

// How a save ended: written, given up by the user (no file name chosen),
// refused because the project has no button (so it holds no work to keep),
// or failed (the save has told the user why).
enum class SaveOutcome { Saved, Cancelled, NothingToSave, Failed };

// The question asked before the current project is closed or replaced:
// "Do you want to save the current project?" with Yes, No and Cancel, asked
// only when the project is modified. Yes runs `save`; the caller may go on
// only when it saved, so work is never dropped after a save that did not
// happen. No goes on without saving; Cancel stops. Gives true when the
// caller may go on.
bool ConfirmSaveBeforeDiscard(QWidget* parent, bool modified, const std::function<SaveOutcome()>& save);
