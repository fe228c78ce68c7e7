/*
 * Builds the seven popup menu templates shipped under menu/template/ and the pictures they use.
 * Each template function fills a Look with a normal and a hot StateStyle. MenuOf turns the Look
 * into a TBtnMenu, adding the six sample entries and copying each state into every entry with
 * ApplyState; the template function then sets the table and border. ShippedMenuPictureFiles draws
 * the two backgrounds as JPEG and the entry icons as GIF under preview/. ShippedMenuTemplateFiles
 * puts those files first and appends one ini file per template.
 */
#include "app/shipped_menus.h"

#include "app/artwork_shapes.h"
#include "app/icon_palette.h"
#include "app/shipped_icons.h"
#include "menus/menu_storage.h"
#include "platform/gif_writer.h"
#include "platform/jpeg_writer.h"

#include <QStringList>

#include <cstring>

namespace {

// These names appear both in the menus that show the pictures and as the file names under
// preview/, so one constant keeps the two in step.
const QString kPaperPicture = QStringLiteral("menu_paper.jpg");
const QString kGlassPicture = QStringLiteral("menu_glass.jpg");

// The icons the icon template shows, one per sample entry, taken from the
// shipped button icons so the two look alike.
const char* const kEntryIcons[] = {"home", "star", "folder", nullptr, "info", "mail"};

// "home" gives menu_icon_home.gif.
QString IconPicture(const char* icon)
{
    return QStringLiteral("menu_icon_%1.gif").arg(QLatin1String(icon));
}

// Underline keeps TFont's default.
TFont Font(const char* family, int size, TColor color, bool bold = false)
{
    TFont font;
    font.Name = QLatin1String(family);
    font.Size = size;
    font.Color = color;
    font.Bold = bold;
    return font;
}

// One entry state: the border around the cell and its background colour.
struct StateStyle {
    // The defaults (solid border, no fill, no picture) let a Look give just a font, a border size
    // and a colour.
    StateStyle(TFont font, int borderSize, TColor borderColor, const char* borderStyle = "solid", bool fill = false,
               TColor fillColor = clWhite, QString picture = QString())
        : font(std::move(font)), borderSize(borderSize), borderColor(borderColor), borderStyle(borderStyle), fill(fill),
          fillColor(fillColor), picture(std::move(picture))
    {
    }
    TFont font;
    int borderSize;
    TColor borderColor;
    const char* borderStyle;
    bool fill;
    TColor fillColor;
    QString picture;
};

// padding goes into each entry's Padding; it stays 5 unless the look sets its own, which Light and
// Dotted do not.
struct Look {
    const char* name;
    StateStyle normal;
    StateStyle hot;
    int padding = 5;
};

// The sample entries every template carries; the fourth is a separator.
const char* const kEntryTexts[] = {"Home", "Products", "Services", nullptr, "About us", "Contact"};

// Takes either the normal or the hot fields of one entry by reference, so one routine serves both
// states. An empty picture turns the background image off.
void ApplyState(const StateStyle& s, TFont& font, std::int32_t& brSize, TColor& brColor, QString& brStyle,
                bool& bBgColor, TColor& bgColor, bool& bBgImage, QString& bgImage)
{
    font = s.font;
    brSize = s.borderSize;
    brColor = s.borderColor;
    brStyle = QLatin1String(s.borderStyle);
    bBgColor = s.fill;
    bgColor = s.fillColor;
    bBgImage = !s.picture.isEmpty();
    bgImage = s.picture;
}

TBtnMenu MenuOf(const Look& look)
{
    TBtnMenu menu;
    menu.Name = QLatin1String(look.name);
    menu.bAutosize = true;
    menu.BrStyle = QStringLiteral("solid");
    // Every side gets a solid style too, which counts for SideBorderMenu, the only template that
    // sets its border per side.
    for (QString* side : {&menu.BrStyleLeft, &menu.BrStyleRight, &menu.BrStyleTop, &menu.BrStyleBottom})
        *side = QStringLiteral("solid");
    for (const char* text : kEntryTexts) {
        TBtnMenuItem item;
        item.Vertical = QStringLiteral("Middle");
        item.Horizontal = QStringLiteral("Left");
        item.Padding = look.padding;
        ApplyState(look.normal, item.FontNormal, item.BrSizeNormal, item.BrColorNormal, item.BrStyleNormal,
                   item.bBgColorNormal, item.BgColorNormal, item.bBgImageNormal, item.BgImageNormal);
        ApplyState(look.hot, item.FontHot, item.BrSizeHot, item.BrColorHot, item.BrStyleHot, item.bBgColorHot,
                   item.BgColorHot, item.bBgImageHot, item.BgImageHot);
        // A separator still gets both state styles. Only entries with text get a link: the text
        // lower-cased without spaces, so About us links to #aboutus.
        if (text) {
            item.Text = QLatin1String(text);
            item.Link = QStringLiteral("#") + QString::fromLatin1(text).toLower().remove(' ');
        } else {
            item.bAsDivision = true;
        }
        menu.Items.push_back(std::move(item));
    }
    return menu;
}

// The table: the room between entries, its background colour (behind any
// picture) and the colour of its separator lines.
void SetTable(TBtnMenu& menu, int spacing, TColor back, TColor separator)
{
    menu.CellSpacing = spacing;
    menu.bBgColor = true;
    menu.BgColor = back;
    menu.SeperateColor = separator;
}

void SetWholeBorder(TBtnMenu& menu, int size, TColor color, const char* style = "solid")
{
    // Clears the per-side setting, so only SideBorderMenu, which skips this call, uses side
    // values.
    menu.bBrSetParts = false;
    menu.BrSize = size;
    menu.BrColor = color;
    menu.BrStyle = QLatin1String(style);
}

TBtnMenu LightMenu()
{
    const TColor text = RGBColor(0x46, 0x4B, 0x55);
    Look look{"Light", {Font("Arial", 13, text), 1, clWhite}, {Font("Arial", 13, RGBColor(0x0B, 0x4F, 0x8C)), 1,
                                                                 RGBColor(0x9C, 0xC3, 0xE6), "solid", true,
                                                                 RGBColor(0xE6, 0xF0, 0xFA)}};
    // The fill is set after the brace list, which leaves the normal state's fill at its false
    // default.
    look.normal.fill = true;
    look.normal.fillColor = clWhite;
    TBtnMenu menu = MenuOf(look);
    SetTable(menu, 1, clWhite, RGBColor(0xDC, 0xDF, 0xE4));
    SetWholeBorder(menu, 1, RGBColor(0xC4, 0xC8, 0xCF));
    return menu;
}

TBtnMenu DarkMenu()
{
    const TColor back = RGBColor(0x25, 0x29, 0x30);
    // In the normal state the border colour is the fill colour.
    Look look{"Dark", {Font("Arial", 13, RGBColor(0xD9, 0xDD, 0xE3)), 1, back, "solid", true, back},
              {Font("Arial", 13, clWhite), 1, RGBColor(0x6A, 0xA6, 0xF0), "solid", true, RGBColor(0x2F, 0x6F, 0xC7)}};
    look.padding = 6;
    TBtnMenu menu = MenuOf(look);
    SetTable(menu, 1, back, RGBColor(0x4A, 0x50, 0x5B));
    SetWholeBorder(menu, 1, RGBColor(0x12, 0x14, 0x18));
    return menu;
}

TBtnMenu FlatMenu()
{
    const TColor teal = RGBColor(0x1F, 0x8A, 0x7E);
    const TColor deep = RGBColor(0x15, 0x4D, 0x5C);
    // Borders are 0 wide in both states and around the menu.
    Look look{"Flat", {Font("Arial", 13, clWhite), 0, teal, "solid", true, teal},
              {Font("Arial", 13, RGBColor(0xFF, 0xE0, 0x8A), true), 0, deep, "solid", true, deep}};
    look.padding = 8;
    TBtnMenu menu = MenuOf(look);
    SetTable(menu, 0, teal, RGBColor(0x6F, 0xC2, 0xB6));
    SetWholeBorder(menu, 0, teal);
    return menu;
}

// A bar down the left side and a line under the last entry, no frame
// elsewhere: the border set per side.
TBtnMenu SideBorderMenu()
{
    const TColor red = RGBColor(0xB0, 0x32, 0x2A);
    const TColor cream = RGBColor(0xFF, 0xF8, 0xEE);
    Look look{"Side border", {Font("Arial", 13, RGBColor(0x55, 0x2B, 0x18)), 1, cream, "solid", true, cream},
              {Font("Arial", 13, red), 1, RGBColor(0xE8, 0xB8, 0xA6), "dashed", true, RGBColor(0xFB, 0xE6, 0xD8)}};
    look.padding = 6;
    TBtnMenu menu = MenuOf(look);
    SetTable(menu, 2, cream, RGBColor(0xE8, 0xB8, 0xA6));
    // Set per side, so SetWholeBorder is not called.
    menu.bBrSetParts = true;
    menu.bBrLeft = true;
    menu.BrSizeLeft = 5;
    menu.BrColorLeft = red;
    menu.bBrBottom = true;
    menu.BrSizeBottom = 2;
    menu.BrColorBottom = red;
    menu.BrSizeTop = 1;
    menu.BrColorTop = red;
    menu.BrSizeRight = 1;
    menu.BrColorRight = red;
    return menu;
}

TBtnMenu PictureMenu()
{
    const TColor ink = RGBColor(0x3B, 0x2F, 0x1E);
    // The normal state neither fills nor carries a picture, while the hot state takes the glass
    // picture; the paper picture is set for the whole menu below.
    Look look{"Pictures", {Font("Times New Roman", 15, ink), 1, RGBColor(0xE9, 0xDC, 0xC0), "solid"},
              {Font("Times New Roman", 15, clWhite, true), 1, RGBColor(0x1D, 0x3F, 0x7A), "solid", false, clWhite,
               kGlassPicture}};
    look.padding = 6;
    TBtnMenu menu = MenuOf(look);
    SetTable(menu, 2, RGBColor(0xF7, 0xEF, 0xDC), RGBColor(0xC9, 0xB0, 0x86));
    menu.bBgImage = true;
    menu.BgImage = kPaperPicture;
    SetWholeBorder(menu, 1, RGBColor(0xA8, 0x8A, 0x5C));
    return menu;
}

TBtnMenu IconMenu()
{
    const TColor back = RGBColor(0xF3, 0xF7, 0xFC);
    Look look{"Icons", {Font("Arial", 13, RGBColor(0x23, 0x3A, 0x5E)), 1, back, "solid", true, back},
              {Font("Arial", 13, RGBColor(0x0E, 0x2A, 0x52), true), 1, RGBColor(0x7F, 0xA8, 0xDC), "solid", true,
               RGBColor(0xD6, 0xE6, 0xF8)}};
    look.padding = 4;
    TBtnMenu menu = MenuOf(look);
    // Indexes kEntryIcons by entry position. It has one slot per entry of kEntryTexts, null at the
    // separator, so both arrays must keep the same length and order.
    for (size_t i = 0; i < menu.Items.size(); ++i)
        if (kEntryIcons[i]) {
            menu.Items[i].Icon = IconPicture(kEntryIcons[i]);
            // A no-break space between picture and text: the layer sets
            // them side by side and trims ordinary blanks.
            menu.Items[i].Text = QChar(0x00A0) + menu.Items[i].Text;
        }
    SetTable(menu, 1, back, RGBColor(0xBF, 0xD2, 0xEA));
    SetWholeBorder(menu, 1, RGBColor(0x8D, 0xA9, 0xCF));
    return menu;
}

// Dotted lines instead of solid ones and a typewriter face.
TBtnMenu DottedMenu()
{
    const TColor plum = RGBColor(0x6B, 0x2D, 0x6E);
    const TColor back = RGBColor(0xFB, 0xF6, 0xFC);
    Look look{"Dotted", {Font("Courier New", 13, plum), 1, back, "dotted", true, back},
              {Font("Courier New", 13, plum, true), 1, plum, "dotted", true, RGBColor(0xF0, 0xDE, 0xF2)}};
    // Padding stays at the default 5.
    TBtnMenu menu = MenuOf(look);
    SetTable(menu, 2, back, RGBColor(0xD8, 0xB5, 0xDB));
    SetWholeBorder(menu, 2, plum, "dotted");
    return menu;
}

// Warm paper behind the whole menu: a soft gradient with faint ruled lines.
QImage DrawPaper()
{
    // 160 by 240 and opaque. Ruled lines run every 16 pixels from y = 14: fifteen of them, the
    // last at 238.
    QImage image(160, 240, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), artwork::vertical(image.rect(), QColor(0xFB, 0xF4, 0xE2), QColor(0xEC, 0xDB, 0xB8)));
    painter.setPen(QPen(QColor(0xE2, 0xCF, 0xA8), 1));
    for (int y = 14; y < image.height(); y += 16)
        painter.drawLine(0, y, image.width(), y);
    painter.end();
    return image;
}

// A glossy blue band behind the entry under the mouse.
QImage DrawGlass()
{
    QImage image(240, 64, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), artwork::vertical(image.rect(), QColor(0x4F, 0x86, 0xD6), QColor(0x1B, 0x3F, 0x86)));
    // A translucent white strip over the top 13 rows gives the gloss.
    painter.fillRect(QRect(0, 0, image.width(), 13), QColor(255, 255, 255, 60));
    painter.end();
    return image;
}

} // namespace

std::vector<TBtnMenu> ShippedMenuTemplates()
{
    // Fixed order; each template is built anew on every call.
    return {LightMenu(), DarkMenu(), FlatMenu(), SideBorderMenu(), PictureMenu(), IconMenu(), DottedMenu()};
}

Result<std::vector<ShippedFile>> ShippedMenuPictureFiles()
{
    std::vector<ShippedFile> files;
    const QString folder = QStringLiteral("preview/");
    // Both pictures are drawn before either is encoded, and both are saved as JPEG at the shipped
    // icon quality.
    for (const auto& [name, image] : {std::pair{kPaperPicture, DrawPaper()}, std::pair{kGlassPicture, DrawGlass()}}) {
        Result<QByteArray> bytes = EncodeJpeg(image, kShippedJpegQuality);
        // The first failure returns its error and drops the files made so far.
        if (!bytes)
            return bytes.error();
        files.push_back({folder + name, *bytes});
    }
    for (const char* iconName : kEntryIcons) {
        if (!iconName)
            continue;
        // Each entry icon is looked up by name among the button icons. It is always drawn at 16
        // pixels as a transparent GIF, whatever format the button icon ships in: folder ships as
        // BMP and info as ICO.
        for (const ShippedIcon& icon : ShippedIcons()) {
            if (std::strcmp(icon.name, iconName) != 0)
                continue;
            Result<QByteArray> bytes = EncodeGif(ToTransparentPalette(DrawShippedIcon(icon, 16)), 0);
            if (!bytes)
                return bytes.error();
            files.push_back({folder + IconPicture(iconName), *bytes});
        }
    }
    return files;
}

Result<std::vector<ShippedFile>> ShippedMenuTemplateFiles()
{
    Result<std::vector<ShippedFile>> files = ShippedMenuPictureFiles();
    if (!files)
        return files;
    // Appended after the pictures, giving for example menu/template/Side border.ini.
    for (const TBtnMenu& menu : ShippedMenuTemplates())
        files->push_back({QStringLiteral("menu/template/") + menu.Name + QStringLiteral(".ini"), MenuToIniBytes(menu)});
    return files;
}
