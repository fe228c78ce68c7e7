// The main window's side of the template library: loading it at the first
// activation, showing a theme's thumbnails, adding a theme and giving a
// template to the selected buttons.

#include "project/ui/form_main.h"

#include "platform/ui/desktop_services.h"
#include "project/project_file.h"
#include "templates/apply_template.h"
#include "templates/library_commands.h"
#include "templates/library_loading.h"
#include "templates/library_paths.h"
#include "templates/ui/form_add_theme.h"
#include "templates/ui/form_button_template.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// The library frees a record: its thumbnail goes too. The template browser
// goes before the main window, whose library frees the rest afterwards.
void ReleaseThumbnail(TTemplateConfig& tpl)
{
    if (FormButtonTemplate)
        FormButtonTemplate->ReleaseThumbnail(tpl);
}

} // namespace

void TFormMain::LoadTemplateLibrary()
{
    ThemeList.setThumbnailReleaser(ReleaseThumbnail);
    // Only templates a button can hold in a project file: any other could
    // be shown but never given to a button.
    ThemeList = LoadThemeLibrary(
        TemplateLibraryFolder(), [this](const QString& message) { Desktop().showError(this, message); },
        kLibraryPictureBytes, ProjectFileWeighing{OneButtonProjectFileBytes, kMaxProjectFileBytes});
    FormButtonTemplate->CreateThumbnails(ThemeList);
    FormButtonTemplate->FillThemeList(nullptr);
    if (!ThemeList.empty()) {
        FormButtonTemplate->SetItemIndex(0);
        ThemeIndex = 0;
        ShowThemeTemplates(nullptr, ThemeList.head());
    }
}

void TFormMain::ShowThemeTemplates(TThemeListNode* OldTheme, TThemeListNode* NewTheme)
{
    FormButtonTemplate->HideThumbnails(ThemeList.templates(OldTheme));
    if (NewTheme)
        FormButtonTemplate->LayoutThumbnails(ThemeList.templates(NewTheme));
}

void TFormMain::mnuAddThemeClick()
{
    FormAddTheme->EditName->clear();
    if (FormAddTheme->exec() != QDialog::Accepted)
        return;
    const QString name = FormAddTheme->EditName->text().trimmed();
    if (name.isEmpty())
        return;
    const Result<TThemeListNode*> added = AddThemeToLibrary(ThemeList, TemplateLibraryFolder(), name);
    if (!added) {
        Desktop().showError(this, added.message());
        return;
    }
    TThemeListNode* previous = FormButtonTemplate->SelectedTheme();
    FormButtonTemplate->FillThemeList(*added);
    ShowThemeTemplates(previous, *added);
    ThemeIndex = FormButtonTemplate->ItemIndex();
}

void TFormMain::ApplyTemplateToSelectedButtons(const TTemplateConfig& tpl)
{
    // The buttons share the template's pictures: giving it to fifty
    // buttons holds them once.
    ChangeBarOrShowWhy(BarChange([&] {
                           if (TemplateTargets)
                               ApplyTemplateToSelected(tpl, TemplateTargets());
                       }).refreshingPreview(true));
}
