#pragma once

#include "rendering/button_config.h"
#include "rendering/template_config.h"

#include <span>

// Giving a library template to canvas buttons.

// One button as applying a template sees it: whether it is selected, its own
// template copy and its settings.
struct ButtonTemplateTarget {
    bool Selected = false;
    TTemplateConfig* Template = nullptr;
    TButtonConfig* Config = nullptr;
};

// Replaces the button's template copy with a copy of tpl (name, settings,
// sizes and images; no library links) and sets the eight colour fields of
// its settings from the template: Invert, RedSource, GreenSource,
// BlueSource, AdjustColor, AdjustColorValue, Brightness, Contrast.
void ApplyTemplateToButton(const TTemplateConfig& tpl, TTemplateConfig& buttonTemplate, TButtonConfig& config);

// Applies tpl to every selected button, in order; unselected ones are left
// alone. Returns how many buttons took it.
int ApplyTemplateToSelected(const TTemplateConfig& tpl, std::span<const ButtonTemplateTarget> buttons);
