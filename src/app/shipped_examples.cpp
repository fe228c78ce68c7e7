/*
 * Builds the six example projects and the popup menus some of them open, and turns them into
 * shipped files. Each example starts from Bar for the project header and takes a template by theme
 * and name. It passes buttons made from BaseConfig through Add, which copies the header into the
 * button, applies the template colours and sizes it, so a button must be complete before Add.
 * Buttons name their menus, so each menu is built before the buttons pointing at it.
 * ShippedExampleProjectFiles writes one project file per example and one ini file per menu.
 */
#include "app/shipped_examples.h"

#include "menus/menu_storage.h"
#include "project/button_auto_size.h"
#include "project/project_file.h"
#include "rendering/color_adjust.h"

#include <initializer_list>

namespace {

// Searches theme by theme for an exact name match, and falls back to the first template of the
// first theme when none matches. The result refers into themes, which must outlive its use.
const TTemplateConfig& FindTemplate(const std::vector<ShippedTheme>& themes, const QString& theme,
                                    const QString& name)
{
    for (const ShippedTheme& t : themes)
        if (t.name == theme)
            for (const TTemplateConfig& tpl : t.templates)
                if (tpl.Name == name)
                    return tpl;
    // The catalogue and the examples are drawn together: a name missing
    // here is a fault of this file, caught by its tests.
    return themes.front().templates.front();
}

// Fields not set here keep TFont's defaults.
TFont Font(const QString& name, int size, TColor color, bool bold = false, bool underline = false)
{
    TFont font;
    font.Name = name;
    font.Size = size;
    font.Color = color;
    font.Bold = bold;
    font.Underline = underline;
    return font;
}

// What every example button starts from: the look of a new button
// (centred white Arial 10 with a 1-pixel black shadow, underlined on mouse
// over), sized to its content, linking to "#".
TButtonConfig BaseConfig(const QString& text)
{
    TButtonConfig c;
    c.Text = text;
    // Line breaks become spaces in the hint: LargeText's two-line Our/products gets the hint "Our
    // products".
    c.Hint = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    c.VAlign = 1;
    c.HAlign = 1;
    // In these records -1 stands for on and 0 for off, as Bar's FitToLargest and Add's nonzero
    // test of AutoSize show.
    c.AutoSize = -1;
    c.NormalFont = Font(QStringLiteral("Arial"), 10, clWhite);
    c.HotFont = Font(QStringLiteral("Arial"), 10, clWhite, false, true);
    // The chained assignments give the normal and hot states the same shadow, so an example that
    // changes one must change both, as DarkBackground does.
    c.NormalShadow = c.HotShadow = -1;
    c.NormalShadowColor = c.HotShadowColor = clBlack;
    c.NormalShadowDepth = c.HotShadowDepth = 1;
    c.LinkEnabled = -1;
    c.LinkAddress = QStringLiteral("#");
    c.MenuOnMouseOver = -1;
    c.MenuOffsetX = 3;
    c.MenuOffsetY = 3;
    return c;
}

// The header values go into every button as the main window puts them.
TProject Bar(int orientation, int stateMode, bool fitToLargest, int spacing, TColor back)
{
    TProject p;
    p.Orientation = orientation;
    p.StateMode = stateMode;
    p.FitToLargest = fitToLargest ? -1 : 0;
    p.Spacing = spacing;
    p.BackColor = back;
    return p;
}

void Add(TProject& project, const TTemplateConfig& tpl, TButtonConfig config)
{
    // The button takes the project's back colour and state mode here, so Bar's values must be in
    // place before any button is added.
    config.BackColor = project.BackColor;
    config.StateMode = project.StateMode;
    config.setColorSettings(TemplateColorSettings(tpl));
    // Sizing comes last so it measures the final text, fonts, icons and template colours. The
    // project stores this sized copy, so later changes to the caller's config do not reach it.
    if (config.AutoSize)
        SizeToContent(config);
    project.Buttons.push_back({tpl, config});
}

// An entry in black Arial 9 on the same light grey as the menu background, turning white on
// hotBack in the hot state. Like the buttons, it links to "#".
TBtnMenuItem MenuEntry(const QString& text, TColor hotBack)
{
    TBtnMenuItem item;
    item.Text = text;
    item.Vertical = QStringLiteral("Middle");
    item.Horizontal = QStringLiteral("Left");
    item.Padding = 4;
    item.Link = QStringLiteral("#");
    item.FontNormal = Font(QStringLiteral("Arial"), 9, clBlack);
    item.FontHot = Font(QStringLiteral("Arial"), 9, clWhite);
    item.bBgColorNormal = true;
    item.BgColorNormal = 0xF8F8F8;
    item.bBgColorHot = true;
    item.BgColorHot = hotBack;
    return item;
}

TBtnMenu Menu(const QString& name, std::initializer_list<const char*> entries, TColor hotBack)
{
    TBtnMenu menu;
    menu.Name = name;
    menu.bAutosize = true;
    menu.Width = 140;
    menu.Height = 22;
    menu.CellSpacing = 0;
    menu.bBgColor = true;
    menu.BgColor = 0xF8F8F8;
    menu.SeperateColor = 0xC0C0C0;
    menu.BrSize = 1;
    menu.BrColor = 0x808080;
    menu.BrStyle = QStringLiteral("solid");
    // An empty string stands for a separator: {"Desktop tools", "Web services", "", "All
    // products"} gives two entries, a separator and a third entry.
    for (const char* entry : entries) {
        if (*entry)
            menu.Items.push_back(MenuEntry(QString::fromUtf8(entry), hotBack));
        else {
            TBtnMenuItem division;
            division.bAsDivision = true;
            menu.Items.push_back(division);
        }
    }
    return menu;
}

ShippedExample HorizontalMenus(const std::vector<ShippedTheme>& themes)
{
    ShippedExample e{QStringLiteral("Horizontal bar with menus"), Bar(0, 2, true, 2, clWhite), {}};
    const TTemplateConfig& tpl = FindTemplate(themes, QStringLiteral("Rounded"), QStringLiteral("Blue"));
    const TColor hot = RGBColor(45, 108, 223);
    // The menus are made first because the buttons refer to them by Name, and the same Name
    // becomes the menu's file name.
    e.menus = {Menu(QStringLiteral("Example products"), {"Desktop tools", "Web services", "", "All products"}, hot),
               Menu(QStringLiteral("Example support"), {"Questions and answers", "Downloads", "Write to us"}, hot)};
    Add(e.project, tpl, BaseConfig(QStringLiteral("Home")));
    // i picks both the text and the menu: Products opens menus[0], Support opens menus[1].
    for (int i = 0; i < 2; ++i) {
        TButtonConfig c = BaseConfig(i == 0 ? QStringLiteral("Products") : QStringLiteral("Support"));
        c.MenuEnabled = -1;
        c.MenuName = e.menus[i].Name;
        Add(e.project, tpl, c);
    }
    Add(e.project, tpl, BaseConfig(QStringLiteral("About us")));
    return e;
}

ShippedExample VerticalSideBar(const std::vector<ShippedTheme>& themes)
{
    ShippedExample e{QStringLiteral("Vertical side bar"), Bar(1, 2, true, 1, RGBColor(236, 240, 244)), {}};
    const TTemplateConfig& tpl = FindTemplate(themes, QStringLiteral("Flat"), QStringLiteral("Graphite"));
    e.menus = {Menu(QStringLiteral("Example documents"), {"Getting started", "Reference", "Release notes"},
                    RGBColor(75, 83, 97))};
    // Every button gets the same alignment and offset; only Documents opens the single menu.
    for (const char* text : {"Overview", "Documents", "Downloads", "Community", "Contact"}) {
        TButtonConfig c = BaseConfig(QString::fromLatin1(text));
        c.HAlign = 0;
        c.OffsetX = 10;
        // The match is on the text because the loop has nothing else to tell the buttons apart.
        if (c.Text == QLatin1String("Documents")) {
            c.MenuEnabled = -1;
            c.MenuName = e.menus[0].Name;
        }
        Add(e.project, tpl, c);
    }
    return e;
}

ShippedExample ToggleTabs(const std::vector<ShippedTheme>& themes)
{
    ShippedExample e{QStringLiteral("Tabs in 3 state toggle"), Bar(0, 3, true, 0, clWhite), {}};
    const TTemplateConfig& tpl = FindTemplate(themes, QStringLiteral("Tab"), QStringLiteral("Teal"));
    for (const char* text : {"News", "Articles", "Pictures", "Links"}) {
        TButtonConfig c = BaseConfig(QString::fromLatin1(text));
        // The hot state turns bold instead of underlined; every other setting stays as BaseConfig
        // gives it.
        c.HotFont.Underline = false;
        c.HotFont.Bold = true;
        Add(e.project, tpl, c);
    }
    return e;
}

ShippedExample IconButtons(const std::vector<ShippedTheme>& themes)
{
    ShippedExample e{QStringLiteral("Buttons with icons"), Bar(0, 2, false, 4, clWhite), {}};
    const TTemplateConfig& tpl = FindTemplate(themes, QStringLiteral("Pill"), QStringLiteral("Orange"));
    // One icon of each picture format buttons take.
    const std::initializer_list<std::pair<const char*, const char*>> buttons = {
        {"Home", "images\\home.gif"}, {"Mail", "images\\mail.ico"}, {"Search", "images\\search.bmp"},
        {"Shop", "images\\cart.jpg"}};
    // Each name and extension matches an entry of ShippedIcons (home GIF, mail ICO, search BMP,
    // cart JPEG), and the same picture serves both states.
    for (const auto& [text, icon] : buttons) {
        TButtonConfig c = BaseConfig(QString::fromLatin1(text));
        c.NormalIcon = c.HotIcon = QString::fromLatin1(icon);
        c.NormalIconAlign = c.HotIconAlign = 0;
        Add(e.project, tpl, c);
    }
    return e;
}

ShippedExample DarkBackground(const std::vector<ShippedTheme>& themes)
{
    ShippedExample e{QStringLiteral("Bar on a dark background"), Bar(0, 2, true, 6, RGBColor(32, 34, 40)), {}};
    const TTemplateConfig& tpl = FindTemplate(themes, QStringLiteral("Glossy"), QStringLiteral("Purple"));
    for (const char* text : {"Start", "Gallery", "Blog", "Contact"}) {
        TButtonConfig c = BaseConfig(QString::fromLatin1(text));
        // Bold Verdana replaces the Arial fonts. The shadow stays on at depth 1; only its colour
        // changes.
        c.NormalFont = Font(QStringLiteral("Verdana"), 10, RGBColor(240, 240, 255), true);
        c.HotFont = Font(QStringLiteral("Verdana"), 10, RGBColor(255, 230, 120), true);
        c.NormalShadowColor = c.HotShadowColor = RGBColor(40, 10, 60);
        Add(e.project, tpl, c);
    }
    return e;
}

ShippedExample LargeText(const std::vector<ShippedTheme>& themes)
{
    ShippedExample e{QStringLiteral("Large text on two lines"), Bar(0, 2, true, 3, clWhite), {}};
    const TTemplateConfig& tpl = FindTemplate(themes, QStringLiteral("Block"), QStringLiteral("Green"));
    // Each text holds a CR LF break, giving two lines per button.
    for (const char* text : {"Our\r\nproducts", "Customer\r\nservice", "Latest\r\nnews"}) {
        TButtonConfig c = BaseConfig(QString::fromLatin1(text));
        c.NormalFont = Font(QStringLiteral("Times New Roman"), 14, clWhite, true);
        c.HotFont = Font(QStringLiteral("Times New Roman"), 14, RGBColor(255, 255, 180), true);
        c.NormalShadowDepth = c.HotShadowDepth = 2;
        Add(e.project, tpl, c);
    }
    return e;
}

} // namespace

std::vector<ShippedExample> DrawShippedExamples(const std::vector<ShippedTheme>& themes)
{
    // Fixed order; every call builds the records anew from themes.
    return {HorizontalMenus(themes), VerticalSideBar(themes), ToggleTabs(themes),
            IconButtons(themes),     DarkBackground(themes),  LargeText(themes)};
}

std::vector<ShippedFile> ShippedExampleProjectFiles(std::vector<ShippedExample> examples)
{
    std::vector<ShippedFile> files;
    for (ShippedExample& example : examples) {
        // One project file per example, named after it (examples/Vertical side bar. followed by
        // kProjectFileSuffix), then one menu/<Name>.ini per menu, such as menu/Example
        // documents.ini.
        files.push_back({QStringLiteral("examples/%1.%2").arg(example.name, QString::fromLatin1(kProjectFileSuffix)),
                         WriteProject(example.project)});
        for (const TBtnMenu& menu : example.menus)
            files.push_back({QStringLiteral("menu/%1.ini").arg(menu.Name), MenuToIniBytes(menu)});
    }
    return files;
}
