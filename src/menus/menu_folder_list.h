#pragma once

#include "menus/menu_model.h"
#include "platform/result.h"

#include <QString>

#include <vector>

// A menu as a list shows it: the caption is the file name without ".ini",
// which is what the user picks. Buttons and the code generators find a menu
// by its file name, so a record whose Name is empty or names another file
// takes the file's name.
struct NamedMenu {
    QString caption;
    TBtnMenu menu;
    QString file;      // the file it was read from, as found in the folder ("Main.ini")
    QString readError; // why the file could not be read; empty when it was
};

// Every "*.ini" file of folder (the extension in any case), in name order.
// A file that cannot be read keeps its place with an empty record and its
// readError, so the list still shows what lies in the folder.
std::vector<NamedMenu> LoadMenusOfFolder(const QString& folder);

// Whether a menu template file of that name exists, in any letter case.
bool MenuTemplateExists(const QString& name);

// Writes a copy of menu named name into the menu template folder,
// replacing a template of that name.
Status SaveMenuAsTemplate(const TBtnMenu& menu, const QString& name);
