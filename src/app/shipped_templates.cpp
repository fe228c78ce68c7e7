/*
 * Builds the shipped button templates in memory and turns them into files. DrawShippedThemes walks
 * each theme from ShippedButtonThemes and, for each colour family in it, calls
 * DrawShippedTemplate, which paints three state bitmaps in the family's base colour.
 * ShippedTemplateFiles then serialises each template with SaveTemplateToStream under a path made
 * from the theme and template names.
 */
#include "app/shipped_templates.h"

#include "rendering/template_file.h"

TTemplateConfig DrawShippedTemplate(const ButtonTheme& theme, const ColorFamily& family)
{
    TTemplateConfig t;
    t.Name = QString::fromLatin1(family.name);
    t.ImageCount = 3;
    // States run 1 to 3 and state n uses image n, so state 2 shows the second painted bitmap;
    // ButtonState(n) picks which look DrawButtonState paints for it.
    for (int n = 1; n <= 3; ++n) {
        t.stateImage(n) = n;
        t.horEdge(n) = theme.horEdge;
        t.verEdge(n) = theme.verEdge;
        t.stateBitmap(n) = DrawButtonState(theme, QColor::fromRgb(family.base), ButtonState(n));
    }
    t.TransparentColor = kShippedKeyColor;
    t.Invert = 0;
    t.AdjustColor = 0;
    t.Brightness = 0;
    t.Contrast = 0;
    return t;
}

std::vector<ShippedTheme> DrawShippedThemes()
{
    std::vector<ShippedTheme> themes;
    for (const ButtonTheme& theme : ShippedButtonThemes()) {
        ShippedTheme shipped{QString::fromLatin1(theme.name), {}};
        for (const ColorFamily& family : theme.families)
            shipped.templates.push_back(DrawShippedTemplate(theme, family));
        themes.push_back(std::move(shipped));
    }
    return themes;
}

std::vector<ShippedFile> ShippedTemplateFiles(const std::vector<ShippedTheme>& themes)
{
    std::vector<ShippedFile> files;
    for (const ShippedTheme& theme : themes) {
        for (TTemplateConfig t : theme.templates) { // the writer records the stored sizes in its record
            // The template name is the family's Latin-1 name, so two families with the same name
            // in one theme would give the same path.
            ShippedFile file{QStringLiteral("template/%1/%2.zdt").arg(theme.name, t.Name), {}};
            SaveTemplateToStream(t, file.bytes);
            files.push_back(std::move(file));
        }
    }
    return files;
}

std::vector<ShippedFile> ShippedTemplateFiles()
{
    // Draws every theme again on each call; callers that already hold drawn themes use the other
    // overload and avoid painting twice.
    return ShippedTemplateFiles(DrawShippedThemes());
}
