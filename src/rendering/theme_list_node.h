#pragma once

#include <QString>

struct TTemplateConfig;

// One theme: a sub-folder of the template folder and its chain of templates.
// The links do not own; the theme library that builds the lists owns the
// themes and their templates.
struct TThemeListNode {
    QString Name;
    TThemeListNode* Prev = nullptr;
    TThemeListNode* Next = nullptr;
    TTemplateConfig* FirstTemplate = nullptr;
};
