#pragma once

#include "platform/color.h"
#include "rendering/button_config.h"
#include "rendering/template_config.h"

#include <cstdint>
#include <vector>

// The most buttons a bar holds. Every button is a widget on the canvas, and
// the toolkit's painting grows faster than the count: 10,000 still open and
// show in a few seconds. The cap holds for adding buttons too, so no
// project the program saves is one it cannot open again.
inline constexpr int kMaxBarButtons = 10000;

// One button as a project file holds it: its own copy of its template and
// its settings.
struct TProjectButton {
    TTemplateConfig Template;
    TButtonConfig Config;
};

// A whole project apart from any window: the bar's common values (what the
// main window's tool bar shows) and the buttons in bar order. Files are read
// into a fresh record and the window takes it over only when all went well,
// so a bad file never leaves a half-loaded project behind.
struct TProject {
    std::int32_t Orientation = 0;  // 0 horizontal, 1 vertical
    std::int32_t StateMode = 2;    // a BarStateMode: 0 "1 state" .. 3 "3 state toggle"
    std::int32_t FitToLargest = 0; // flag, -1 or 0
    std::int32_t Spacing = 0;      // pixels between buttons
    TColor BackColor = clWhite;
    std::vector<TProjectButton> Buttons;
};
