// New blank and New from examples: the two commands that start a project
// afresh. Both leave it untitled and unmodified, so a later Save asks for a
// file name and never writes over an example.

#include "project/ui/form_main.h"

#include "platform/app_config.h"
#include "platform/ui/color_swatch.h"
#include "platform/ui/desktop_services.h"
#include "platform/ui/up_down.h"
#include "project/ui/form_examples.h"
#include "project/ui/form_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>

void TFormMain::mnuPopupNewBlankClick()
{
    if (!ConfirmSaveBeforeDiscard(this, Modified != 0, [this] { return SaveProject(); }))
        return;
    ChangeBarOrShowWhy(BarChange([this] {
                           BarToolSettings settings = ToolSettings();
                           settings.Orientation = 0;
                           settings.StateMode = 2;
                           settings.FitToLargest = false;
                           settings.Spacing = 0;
                           settings.BackColor = clWhite;
                           ShowToolSettings(settings);
                           FormOptions->ResetToNewProjectDefaults();
                           PutDefaultButton();
                       })
                           .refreshingPreview(true)
                           .replacingProject(QString()));
}

void TFormMain::mnuPopupNewExamplesClick()
{
    if (!ConfirmSaveBeforeDiscard(this, Modified != 0, [this] { return SaveProject(); }))
        return;
    // Asking for the examples means wanting them: a missing value starts true.
    Result<bool> showAtStart = ReadShowExamplesOnStartup(true);
    if (!showAtStart)
        Desktop().showError(this, showAtStart.message());
    FormExamples->ChkStartup->setChecked(showAtStart ? *showAtStart : true);
    FormExamples->SelectFirstExample();
    if (FormExamples->exec() != QDialog::Accepted)
        return;
    const QString path = FormExamples->SelectedExamplePath();
    if (path.isEmpty())
        return;
    // The choice is kept even when the example then fails to open; a value
    // that cannot be written is told, and the example still opens.
    if (const Status written = WriteShowExamplesOnStartup(FormExamples->ChkStartup->isChecked()); !written)
        Desktop().showError(this, written.message());

    // Gone since the list was read: nothing to open, nothing changes.
    if (QFileInfo(path).isFile())
        LoadProject(path, true);
}
