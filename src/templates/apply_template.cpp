/*
 * Copies a library template into a button's own template record, then copies that record's colour
 * settings into the button's config. ApplyTemplateToSelected runs this over a span of targets and
 * counts the buttons it changed.
 */
#include "templates/apply_template.h"

void ApplyTemplateToButton(const TTemplateConfig& tpl, TTemplateConfig& buttonTemplate, TButtonConfig& config)
{
    // When the button's own copy is passed as tpl, the copy is skipped, so its links stay as they
    // are and only the config fields are refreshed.
    if (&tpl != &buttonTemplate) {
        buttonTemplate = tpl;
        // A button's copy belongs to no theme.
        buttonTemplate.Theme = nullptr;
        buttonTemplate.Prev = nullptr;
        buttonTemplate.Next = nullptr;
    }
    // These fields are read from buttonTemplate, which now equals tpl in either case.
    config.Invert = buttonTemplate.Invert;
    config.RedSource = buttonTemplate.RedSource;
    config.GreenSource = buttonTemplate.GreenSource;
    config.BlueSource = buttonTemplate.BlueSource;
    config.AdjustColor = buttonTemplate.AdjustColor;
    config.AdjustColorValue = buttonTemplate.AdjustColorValue;
    config.Brightness = buttonTemplate.Brightness;
    config.Contrast = buttonTemplate.Contrast;
}

int ApplyTemplateToSelected(const TTemplateConfig& tpl, std::span<const ButtonTemplateTarget> buttons)
{
    int applied = 0;
    for (const ButtonTemplateTarget& button : buttons) {
        // A selected target missing either pointer is skipped and not counted.
        if (!button.Selected || !button.Template || !button.Config)
            continue;
        ApplyTemplateToButton(tpl, *button.Template, *button.Config);
        ++applied;
    }
    return applied;
}
