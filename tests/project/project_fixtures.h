#pragma once

// Projects and project files made in code for the reader, writer and Open
// tests: a sample project of two different buttons, hand-written files in
// the older layout, and a table of damaged files.

#include "platform/byte_stream.h"
#include "project/project_file.h"
#include "rendering/template_file.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace project_fixtures {

inline Bitmap Pattern(int w, int h, int seed)
{
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y, RGBColor(std::uint8_t(seed + x * 40), std::uint8_t(seed * 3 + y * 50), std::uint8_t(x ^ y)));
    return b;
}

inline TTemplateConfig ThreeStateTemplate(int seed)
{
    TTemplateConfig t;
    t.ImageCount = 3;
    for (int n = 1; n <= 3; ++n) {
        t.stateImage(n) = n;
        t.horEdge(n) = n + 1;
        t.verEdge(n) = n + 2;
        t.stateBitmap(n) = Pattern(16 + n, 10, seed + n);
    }
    t.RedSource = 1;
    t.GreenSource = 2;
    t.BlueSource = 0;
    t.TransparentColor = RGBColor(255, 0, 255);
    t.Invert = -1;
    t.AdjustColor = -1;
    t.AdjustColorValue = RGBColor(250, 200, 150);
    t.Brightness = -20;
    t.Contrast = 15;
    return t;
}

// A template with its normal state only.
inline TTemplateConfig NormalOnlyTemplate()
{
    TTemplateConfig t;
    t.ImageCount = 1;
    t.StateImage1 = 1;
    t.StateImage2 = 0;
    t.StateImage3 = -1;
    t.HorEdge1 = 3;
    t.VerEdge1 = 3;
    t.StateBitmap1 = Pattern(12, 9, 7);
    t.StateBitmap2 = Pattern(2, 2, 1); // not stored: the state is absent
    return t;
}

inline TFont Font(const char* name, int size, bool bold, bool italic, bool underline, TColor color)
{
    TFont f;
    f.Name = QString::fromUtf8(name);
    f.Size = size;
    f.Bold = bold;
    f.Italic = italic;
    f.Underline = underline;
    f.Color = color;
    return f;
}

// Two buttons unlike each other in every stored field: styled fonts, text
// over two lines, an empty hint and icon on one, a link on one and a menu
// on the other.
inline TProject SampleProject()
{
    TProject p;
    p.Orientation = 1;
    p.StateMode = 3;
    p.FitToLargest = -1;
    p.Spacing = 12;
    p.BackColor = RGBColor(10, 20, 30);

    TProjectButton home;
    home.Template = ThreeStateTemplate(1);
    TButtonConfig& a = home.Config;
    a.Text = QStringLiteral("Home\r\nPage");
    a.VAlign = 1;
    a.HAlign = 2;
    a.OffsetX = -3;
    a.OffsetY = 4;
    a.AutoSize = 0;
    a.Width = 90;
    a.Height = 40;
    a.Hint.clear();
    a.Invert = -1;
    a.RedSource = 2;
    a.GreenSource = 1;
    a.BlueSource = 0;
    a.AdjustColor = -1;
    a.AdjustColorValue = RGBColor(200, 100, 50);
    a.Brightness = 30;
    a.Contrast = -25;
    a.NormalFont = Font("Verdana", 11, true, false, true, RGBColor(1, 2, 3));
    a.NormalShadow = -1;
    a.NormalShadowColor = RGBColor(90, 90, 90);
    a.NormalIconAlign = 2;
    a.NormalIcon.clear();
    a.NormalShadowDepth = 3;
    a.HotFont = Font("Times New Roman", 12, false, true, false, clBtnText);
    a.HotShadow = 0;
    a.HotShadowColor = RGBColor(4, 5, 6);
    a.HotIconAlign = 3;
    a.HotIcon = QStringLiteral("icon\\arrow.ico");
    a.HotShadowDepth = 1;
    a.LinkEnabled = -1;
    a.MenuEnabled = 0;
    a.LinkAddress = QStringLiteral("index.html");
    a.LinkTarget = QStringLiteral("_top");
    a.MenuName.clear();
    a.MenuOnMouseOver = -1;
    a.MenuOffsetX = 5;
    a.MenuOffsetY = -6;
    a.MenuHorDirection = 1;
    a.MenuHorPosition = 2;
    a.MenuVerDirection = 1;
    a.MenuVerPosition = 1;
    p.Buttons.push_back(home);

    TProjectButton shop;
    shop.Template = NormalOnlyTemplate();
    TButtonConfig& b = shop.Config;
    b.Text = QStringLiteral("Caf\u00e9 \u20ac");
    b.AutoSize = -1;
    b.Width = 70;
    b.Height = 22;
    b.Hint = QStringLiteral("Our shop");
    b.NormalFont = Font("Arial", 9, false, false, false, clWhite);
    b.NormalIcon = QStringLiteral("icon\\cart.gif");
    b.HotFont = Font("Arial", 9, true, true, true, RGBColor(255, 255, 0));
    b.LinkEnabled = 0;
    b.MenuEnabled = -1;
    b.MenuName = QStringLiteral("Products");
    b.MenuOnMouseOver = 0;
    p.Buttons.push_back(shop);
    return p;
}

inline void PutText(ByteWriter& out, const QByteArray& bytes)
{
    out.writeI32(std::int32_t(bytes.size()));
    out.writeBytes(bytes);
}

inline void PutFont(ByteWriter& out, const char* name, int size, std::int32_t bold, TColor color)
{
    PutText(out, name);
    out.writeI32(size);
    out.writeI32(bold);
    out.writeI32(0);
    out.writeI32(0);
    out.writeI32(std::int32_t(color));
}

// A file in the older layout (version 2) written field by field: one
// button with the normal state only and the older link flag linkFlag.
inline QByteArray OlderProjectFile(std::int32_t linkFlag, std::int32_t version = 2)
{
    QByteArray bytes;
    ByteWriter out(bytes);
    out.writeI32(version);
    out.writeI32(0);                               // horizontal
    out.writeI32(1);                               // "2 state"
    out.writeI32(0);                               // not fit to largest
    out.writeI32(std::int32_t(RGBColor(0, 0, 128))); // background
    out.writeI32(1);                               // one button

    TTemplateConfig tpl = NormalOnlyTemplate();
    tpl.Invert = -1;
    QByteArray settings;
    ByteWriter block(settings);
    WriteTemplateSettings(block, tpl);
    out.writeBytes(settings.left(kOlderTemplateSettingsSize));
    WriteStateBlocks(out, tpl);

    PutText(out, "Old");
    for (std::int32_t v : {1, 1, 2, -2, 0, 80, 24})
        out.writeI32(v); // alignments, offsets, auto size, size
    PutText(out, "Old hint");
    for (std::int32_t v : {0, 0, 1, 2})
        out.writeI32(v); // invert, sources
    PutFont(out, "Arial", 10, -1, RGBColor(0, 0, 0));
    for (std::int32_t v : {-1, 0x808080, 1})
        out.writeI32(v); // shadow, its colour, icon position
    PutText(out, "");
    out.writeI32(2); // shadow depth
    PutFont(out, "Arial", 10, 0, RGBColor(255, 0, 0));
    for (std::int32_t v : {0, 0, 0})
        out.writeI32(v);
    PutText(out, "");
    out.writeI32(2);
    out.writeI32(linkFlag);
    PutText(out, "old.html");
    PutText(out, "");
    PutText(out, "OldMenu");
    for (std::int32_t v : {-1, 3, 3, 0, 1, 1, 2})
        out.writeI32(v); // menu trigger, offsets, directions and positions
    return bytes;
}

inline QByteArray Le32(std::int32_t v)
{
    QByteArray out;
    ByteWriter(out).writeI32(v);
    return out;
}

struct BadFile {
    QString what;
    QByteArray bytes;
};

// Damaged files, each of which must be refused whole.
inline std::vector<BadFile> BadProjectFiles()
{
    std::vector<BadFile> files;

    // A small file of one button with a 1 x 1 normal image.
    TProject small;
    small.Buttons.emplace_back();
    small.Buttons[0].Template.ImageCount = 1;
    small.Buttons[0].Template.StateImage1 = 1;
    small.Buttons[0].Template.StateBitmap1 = Bitmap(1, 1, clRed);
    small.Buttons[0].Config.Text = QStringLiteral("A");
    const QByteArray good = WriteProject(small);

    for (qsizetype n = 0; n < good.size(); ++n)
        files.push_back({QStringLiteral("cut after %1 bytes").arg(n), good.left(n)});

    QByteArray manyButtons = good.left(28) + QByteArray(300 - 28, '\0');
    manyButtons.replace(24, 4, Le32(1000));
    files.push_back({QStringLiteral("a count of 1000 in a 300-byte file"), manyButtons});

    // The state size sits right after the 76-byte template settings.
    const qsizetype stateSize = 28 + kTemplateSettingsSize;
    QByteArray negative = good;
    negative.replace(stateSize, 4, Le32(-5));
    files.push_back({QStringLiteral("a state size of -5"), negative});
    QByteArray hugeState = good;
    hugeState.replace(stateSize, 4, Le32(0x7FFFFFFF));
    files.push_back({QStringLiteral("a state size of 0x7FFFFFFF"), hugeState});
    QByteArray notBmp = good;
    notBmp[stateSize + 4] = 'X';
    files.push_back({QStringLiteral("a state image that is no BMP"), notBmp});

    // The text's length opens the settings block.
    const qsizetype textSize = stateSize + 4 + small.Buttons[0].Template.StateSize1;
    QByteArray hugeText = good;
    hugeText.replace(textSize, 4, Le32(0x7FFFFFFF));
    files.push_back({QStringLiteral("a string length of 0x7FFFFFFF"), hugeText});
    QByteArray negativeText = good;
    negativeText.replace(textSize, 4, Le32(-1));
    files.push_back({QStringLiteral("a string length of -1"), negativeText});
    return files;
}

} // namespace project_fixtures
