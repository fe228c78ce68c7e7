#pragma once

#include "menus/menu_model.h"
#include "platform/result.h"

#include <QString>

#include <vector>

// A menu as a list shows it: the caption is the file name without ".ini",
// which is what the user picks; the record may name itself otherwise.
struct NamedMenu {
    QString caption;
    TBtnMenu menu;
};

// Every "*.ini" file of folder (the extension in any case), in name order.
// A file that cannot be read keeps its place with an empty record, so the
// list still shows what lies in the folder.
std::vector<NamedMenu> LoadMenusOfFolder(const QString& folder);

// Whether a menu template file of that name exists, in any letter case.
bool MenuTemplateExists(const QString& name);

// Writes a copy of menu named name into the menu template folder,
// replacing a template of that name.
Status SaveMenuAsTemplate(const TBtnMenu& menu, const QString& name);
