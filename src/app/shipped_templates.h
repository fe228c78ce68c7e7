#pragma once

#include "app/button_themes.h"
#include "app/shipped_files.h"
#include "rendering/template_config.h"

#include <QString>

#include <vector>

// The button templates shipped in "template/<theme>/<name>.zdt", drawn in
// memory from the theme catalogue. Pure: the same records on every call.

struct ShippedTheme {
    QString name;
    std::vector<TTemplateConfig> templates;
};

// One template: three states (normal, mouse over, pressed) numbered 1, 2, 3
// as if cut from a strip of three images, the theme's edges for every
// state, the key colour as transparent colour and neutral colour settings.
TTemplateConfig DrawShippedTemplate(const ButtonTheme& theme, const ColorFamily& family);

std::vector<ShippedTheme> DrawShippedThemes();

// Every template as its file: "template/<theme>/<template>.zdt"; the first
// form for callers that already drew the themes.
std::vector<ShippedFile> ShippedTemplateFiles(const std::vector<ShippedTheme>& themes);
std::vector<ShippedFile> ShippedTemplateFiles();
