/*
 * Runs the editor dialog until a template is stored or the dialog is cancelled. Then it makes sure
 * the stored template has a thumbnail, gives the theme list a selection and redraws the selected
 * theme's templates.
 */
#include "templates/ui/template_editor_run.h"

#include "platform/ui/desktop_services.h"
#include "project/ui/form_main.h"
#include "templates/library_commands.h"
#include "templates/library_paths.h"
#include "templates/thumbnail.h"
#include "templates/ui/button_image.h"
#include "templates/ui/form_button_template.h"
#include "templates/ui/form_edit_template.h"

#include <QListWidget>

TTemplateConfig* RunTemplateEditor()
{
    TTemplateConfig* stored = nullptr;
    // A failed store shows its message, and the loop runs the dialog again.
    while (!stored && FormEditTemplate->exec() == QDialog::Accepted) {
        Result<TTemplateConfig*> result = StoreTemplateInLibrary(
            FormMain->ThemeList, TemplateLibraryFolder(), FormEditTemplate->ThemeName(), FormEditTemplate->MakeTemplate());
        if (!result) {
            Desktop().showError(FormMain, result.message());
            continue;
        }
        stored = *result;
    }
    // Cleared whether or not a template was stored.
    FormEditTemplate->EditedTemplate = nullptr;
    if (!stored)
        return nullptr;
    // An existing thumbnail is kept. A new one that looks undrawn only brings a warning naming the
    // template, and the record is still returned.
    if (!FormButtonTemplate->ThumbnailOf(stored) && !FormButtonTemplate->CreateThumbnail(*stored)->looksDrawn())
        Desktop().showError(FormMain, BlankThumbnailsMessage({stored->Name}));
    if (FormButtonTemplate->ItemIndex() < 0 && FormButtonTemplate->LvwTheme->count() > 0) {
        FormButtonTemplate->SetItemIndex(0);
        FormMain->ThemeIndex = 0;
    }
    FormMain->ShowThemeTemplates(FormButtonTemplate->SelectedTheme(), FormButtonTemplate->SelectedTheme());
    return stored;
}
