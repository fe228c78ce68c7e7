#pragma once

// The popup menu windows as start-up makes them: the template chooser, the
// name prompt, the editor and the manager, which reads the menu folder of
// the program folder when it is made.

#include "menus/ui/form_menu_editor.h"
#include "menus/ui/form_menu_template.h"
#include "menus/ui/form_mmanager.h"
#include "menus/ui/form_template_name.h"

#include <memory>

struct MenuWindows {
    std::unique_ptr<TFormMenuTemplate> templates = std::make_unique<TFormMenuTemplate>();
    std::unique_ptr<TFormTemplateName> names = std::make_unique<TFormTemplateName>();
    std::unique_ptr<TFormMenuEditor> editor = std::make_unique<TFormMenuEditor>();
    std::unique_ptr<TFormMManager> manager = std::make_unique<TFormMManager>();
};
