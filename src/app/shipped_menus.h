#pragma once

#include "app/shipped_files.h"
#include "menus/menu_model.h"
#include "platform/result.h"

#include <vector>

// The popup menu templates shipped in "menu/template/<name>.ini", each a
// distinct look for the same sample entries, and the pictures they name
// (table and entry backgrounds, entry icons), drawn by code into
// "preview/", where every menu picture lives. Pure: the same bytes on
// every call.

std::vector<TBtnMenu> ShippedMenuTemplates();

// The pictures as "preview/<name>" files (JPEG backgrounds, GIF icons).
Result<std::vector<ShippedFile>> ShippedMenuPictureFiles();

// Every template file and every picture it names.
Result<std::vector<ShippedFile>> ShippedMenuTemplateFiles();
