// Save, Save as and Open: the main window between the project file and the
// design canvas. A file is read whole into a project record first; the
// canvas takes it over only when all of it was good.

#include "project/ui/form_main.h"

#include "platform/out_of_memory.h"
#include "platform/ui/color_swatch.h"
#include "platform/ui/desktop_services.h"
#include "platform/ui/up_down.h"
#include "project/bar_budget.h"
#include "project/bar_relayout.h"
#include "project/button_auto_size.h"
#include "project/picture_sharing.h"
#include "project/project_file.h"
#include "rendering/ui/web_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>

namespace {

FileRequest ProjectFileRequest()
{
    FileRequest request;
    // Save and Open dialogs share this filter and suffix; Save also fills in the current file
    // name.
    request.filter = QString::fromLatin1(kProjectFileFilter);
    request.defaultSuffix = QString::fromLatin1(kProjectFileSuffix);
    return request;
}

} // namespace

void TFormMain::ShowProjectCaption()
{
    // An empty file name is shown as Untitled.
    setWindowTitle(ProjectFileName.isEmpty() ? QStringLiteral("Zandrel - [Untitled]")
                                             : QStringLiteral("Zandrel - [%1]").arg(ProjectFileName));
}

TProject TFormMain::CurrentProject() const
{
    TProject project;
    project.Orientation = CmbOrient->currentIndex();
    project.StateMode = CmbState->currentIndex();
    // Stored as -1 or 0 like the other flags; ShowProject takes any nonzero value as on.
    project.FitToLargest = ChkFitToLarge->isChecked() ? -1 : 0;
    project.Spacing = UpdownSpacing->position();
    project.BackColor = ShapeBackColor->brushColor();
    // Buttons go in list order, so index i in the project is list button i; saveProjectFile relies
    // on that below.
    for (const WebButtonModel* b : ButtonList.buttons())
        project.Buttons.push_back({b->Template, b->Config});
    return project;
}

SaveOutcome TFormMain::SaveProject()
{
    // Also handed to ConfirmSaveBeforeDiscard as its save step by New and Open.
    return saveProjectFile(false);
}

void TFormMain::TbnSaveClick()
{
    SaveProject();
}

void TFormMain::mnuSaveAsClick()
{
    saveProjectFile(true);
}

SaveOutcome TFormMain::saveProjectFile(bool alwaysAskName)
{
    // An empty bar writes nothing and leaves the name and the modified mark alone.
    if (ButtonList.empty()) {
        Desktop().showError(this, QStringLiteral("There is no button in current project."));
        return SaveOutcome::NothingToSave;
    }
    QString path = ProjectFileName;
    // Save as always asks; Save asks only for an untitled project. A cancelled dialog changes
    // nothing.
    if (alwaysAskName || path.isEmpty()) {
        FileRequest request = ProjectFileRequest();
        request.fileName = ProjectFileName;
        path = Desktop().saveFileName(this, request);
        if (path.isEmpty())
            return SaveOutcome::Cancelled;
    }

    TProject project = CurrentProject();
    const Status saved = SaveProjectFile(path, project);
    if (!saved) {
        // The old file, the name and the modified mark stay: nothing is lost.
        Desktop().showError(this, saved.message());
        return SaveOutcome::Failed;
    }
    // The templates keep the sizes their images were written with.
    const std::vector<WebButtonModel*> buttons = ButtonList.buttons();
    // States 1 to 3 each take the size read back from the saved project.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (int n = 1; n <= 3; ++n)
            buttons[i]->Template.stateSize(n) = project.Buttons[i].Template.stateSize(n);

    // The name and the unmodified mark change only after a successful write.
    ProjectFileName = path;
    ShowProjectCaption();
    Modified = 0;
    return SaveOutcome::Saved;
}

void TFormMain::TbnOpenClick()
{
    if (!ConfirmSaveBeforeDiscard(this, Modified != 0, [this] { return SaveProject(); }))
        return;
    const QString path = Desktop().openFileName(this, ProjectFileRequest());
    // A cancelled dialog gives an empty path, and the open project stays.
    if (!path.isEmpty())
        LoadProject(path);
}

bool TFormMain::LoadProject(const QString& path, bool untitled)
{
    Result<TProject> project = LoadProjectFile(path);
    // A read error and a refusal by ShowProject are reported the same way, with the path. An
    // untitled load passes an empty name, so the project opens untitled.
    const Status shown =
        project ? ShowProject(std::move(project).value(), untitled ? QString() : path) : Status(project.error());
    if (!shown) {
        Desktop().showError(this,
                            QStringLiteral("The project file \"%1\" cannot be opened.\n%2")
                                .arg(QDir::toNativeSeparators(path), shown.message()));
        return false;
    }
    return true;
}

Status TFormMain::ShowProject(TProject project, const QString& fileName)
{
    // Read before the change runs. Any nonzero value counts as on.
    const bool fitToLargest = project.FitToLargest != 0;
    // Auto-sized buttons are sized before the pictures are shared.
    for (TProjectButton& b : project.Buttons) {
        if (b.Config.AutoSize)
            SizeToContent(b.Config);
    }
    // Copies of one picture, as buttons given one template were saved, are
    // held once.
    SharePictures(project);
    return TryChangeBar(BarChange([&] {
                            // The new list is built apart and swapped in inside the change, so a
                            // refusal restores the old bar. The first button loaded is the one
                            // selected.
                            TButtonList bar;
                            for (TProjectButton& b : project.Buttons) {
                                WebButtonModel* button =
                                    bar.append(MakeCanvasButton(std::move(b.Template), b.Config))->Button;
                                button->Selected = bar.count() == 1 ? -1 : 0;
                                button->Down = 0;
                            }
                            ButtonList.replaceWith(bar);
                            // The tool settings start from the current ones, so the canvas colour
                            // stays, and take the project's other five values.
                            BarToolSettings settings = ToolSettings();
                            settings.Orientation = project.Orientation;
                            settings.StateMode = project.StateMode;
                            settings.FitToLargest = fitToLargest;
                            settings.Spacing = project.Spacing;
                            settings.BackColor = project.BackColor;
                            ShowToolSettings(settings);
                        })
                            .refreshingPreview(true)
                            .replacingProject(fileName));
}
