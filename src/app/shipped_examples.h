#pragma once

#include "app/shipped_files.h"
#include "app/shipped_templates.h"
#include "menus/menu_model.h"
#include "project/project_record.h"

#include <QString>

#include <vector>

// The example projects shipped in "examples/": each shows one thing the
// program does, built from the shipped templates and icons, together with
// the popup menus its buttons open. Pure: the same records on every call.

struct ShippedExample {
    QString name;                // the file name without ".zdp"
    TProject project;            // buttons sized as the canvas sizes them
    std::vector<TBtnMenu> menus; // shipped in "menu/", named as the buttons name them
};

// Templates are taken from themes by theme and template name. The buttons
// are sized to their content, icons included: the shipped icons must lie
// in "images/" of the program folder (ProgramFolder()) while they are drawn.
std::vector<ShippedExample> DrawShippedExamples(const std::vector<ShippedTheme>& themes);

// "examples/<name>.zdp" of every example, written by the project writer,
// and "menu/<menu>.ini" of every menu they use. The previews come apart
// (example_previews.h): they need the icons on disk.
std::vector<ShippedFile> ShippedExampleProjectFiles(std::vector<ShippedExample> examples);
