// The main window's "Add button template": a new template cut from a bitmap
// strip in the template editor, filed under one of the library's themes.

#include "project/ui/form_main.h"

#include "platform/ui/desktop_services.h"
#include "templates/template_editor_rules.h"
#include "templates/ui/form_button_template.h"
#include "templates/ui/form_edit_template.h"
#include "templates/ui/template_editor_run.h"

#include <QListWidget>

void TFormMain::mnuAddTemplateClick()
{
    // A template is always filed under a theme; without one there is
    // nowhere to put the work, so nothing is started.
    if (ThemeList.empty()) {
        Desktop().showError(this, kAddThemeFirstMessage);
        return;
    }
    FormEditTemplate->ResetForNewTemplate();
    if (FormButtonTemplate->ItemIndex() < 0 && FormButtonTemplate->LvwTheme->count() > 0) {
        FormButtonTemplate->SetItemIndex(0);
        ThemeIndex = 0;
    }
    FormEditTemplate->FillThemeList(FormButtonTemplate->SelectedTheme());
    RunTemplateEditor();
}
