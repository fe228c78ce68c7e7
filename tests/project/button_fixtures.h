#pragma once

// Canvas button models for the list and mouse tests: three solid state
// images of distinct colours (no rendering), identified by their text.

#include "project/button_list.h"
#include "rendering/selection_frame.h"
#include "rendering/web_button_model.h"

#include <memory>
#include <string>

namespace fixtures {

constexpr TColor kNormalColor = RGBColor(200, 0, 0);
constexpr TColor kHotColor = RGBColor(0, 200, 0);
constexpr TColor kDownColor = RGBColor(0, 0, 200);

inline TTemplateConfig SolidTemplate(bool withHot = true, bool withDown = true)
{
    TTemplateConfig t;
    t.Name = QStringLiteral("solid");
    t.ImageCount = 1 + int(withHot) + int(withDown);
    t.StateImage1 = 1;
    t.StateImage2 = withHot ? 2 : 0;
    t.StateImage3 = withDown ? 3 : 0;
    t.StateBitmap1 = Bitmap(8, 6, kNormalColor);
    if (withHot)
        t.StateBitmap2 = Bitmap(8, 6, kHotColor);
    if (withDown)
        t.StateBitmap3 = Bitmap(8, 6, kDownColor);
    return t;
}

// A button whose state images are ready as if rendered at 12 x 8 (the
// images the template lacks stay empty) and which shows its resting picture.
inline std::unique_ptr<WebButtonModel> MakeButton(const QString& text, int stateMode = 0, bool withHot = true,
                                                  bool withDown = true)
{
    TButtonConfig config;
    config.Text = text;
    config.Hint = text;
    config.Width = 12;
    config.Height = 8;
    config.StateMode = stateMode;
    auto button = std::make_unique<WebButtonModel>(SolidTemplate(withHot, withDown), config);
    button->NormalImage = Bitmap(12, 8, kNormalColor);
    if (withHot)
        button->HotImage = Bitmap(12, 8, kHotColor);
    if (withDown)
        button->DownImage = Bitmap(12, 8, kDownColor);
    button->ShowIdleState();
    return button;
}

// A list of buttons named by the letters of bar; upper-case letters are
// selected.
inline void FillList(TButtonList& list, const std::string& bar, int stateMode = 0)
{
    for (char c : bar) {
        auto button = MakeButton(QString(QChar(c).toUpper()), stateMode);
        button->Selected = std::isupper(static_cast<unsigned char>(c)) ? -1 : 0;
        button->ShowIdleState();
        list.append(std::move(button));
    }
}

// The list as letters, selected ones upper case; latched ones followed by *.
inline std::string Describe(const TButtonList& list)
{
    std::string out;
    for (const WebButtonModel* b : list.buttons()) {
        const char c = char(b->Config.Text.at(0).toLatin1());
        out += b->Selected ? char(std::toupper(c)) : char(std::tolower(c));
        if (b->Down)
            out += '*';
    }
    return out;
}

// A state image of the solid colour as shown: a fresh copy, framed once
// when the button is selected.
inline Bitmap Shown(TColor color, bool framed)
{
    Bitmap picture(12, 8, color);
    if (framed)
        DrawSelectionFrame(picture);
    return picture;
}

} // namespace fixtures
