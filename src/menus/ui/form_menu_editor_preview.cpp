// The menu editor's live preview and its picture chooser.
#include "menus/ui/form_menu_editor.h"

void TFormMenuEditor::RefreshPreview() {}

std::optional<QString> TFormMenuEditor::choosePicture()
{
    return std::nullopt;
}

#include "menus/ui/form_menu_template.h"
void TFormMenuTemplate::RefreshPreview() {}
