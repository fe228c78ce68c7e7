// A bar drawn in one go shares what its buttons have in common (the
// template pictures recoloured and stretched once); every button must still
// show exactly what it draws alone.
#include "project/bar_relayout.h"
#include "project/button_list.h"
#include "rendering/button_render.h"
#include "rendering/web_button_model.h"
#include "templates/apply_template.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr TColor kKey = RGBColor(0xFF, 0x00, 0xFF);

TTemplateConfig PatternTemplate(int seed)
{
    TTemplateConfig t;
    t.ImageCount = 3;
    t.TransparentColor = kKey;
    t.Brightness = 10 * seed;
    for (int n = 1; n <= 3; ++n) {
        t.stateImage(n) = n;
        t.horEdge(n) = 6;
        t.verEdge(n) = 5;
        Bitmap b(60, 22);
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                b.setPixel(x, y, (x + y) % 13 == 0 ? kKey
                                                   : RGBColor(std::uint8_t(x * 4 + seed), std::uint8_t(y * 11 + n * 30),
                                                              std::uint8_t(x ^ (y * seed))));
        t.stateBitmap(n) = b;
    }
    return t;
}

void ExpectDrawnAsAlone(const std::vector<WebButtonModel*>& buttons)
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const WebButtonModel& b = *buttons[i];
        Bitmap normal, hot, down;
        RenderButtonStates(b.Template, b.Config, normal, hot, down);
        EXPECT_TRUE(b.NormalImage == normal) << "button " << i;
        EXPECT_TRUE(b.HotImage == hot) << "button " << i;
        EXPECT_TRUE(b.DownImage == down) << "button " << i;
    }
}

TEST(BarRelayoutSharing, EveryButtonShowsWhatItDrawsAlone)
{
    const TTemplateConfig first = PatternTemplate(1);
    const TTemplateConfig second = PatternTemplate(2);
    TButtonList list;
    for (int i = 0; i < 12; ++i) {
        TButtonConfig config;
        config.Text = i % 4 == 0 ? QString() : QStringLiteral("Item %1").arg(i);
        config.Width = i % 3 == 0 ? 90 : 70 + 5 * i; // some share a size, some do not
        config.Height = 26;
        config.BackColor = RGBColor(0x30, 0x60, 0x90);
        config.HAlign = 1;
        config.VAlign = 1;
        auto button = std::make_unique<WebButtonModel>(first, config);
        button->Selected = i % 2 ? -1 : 0;
        list.append(std::move(button));
    }
    for (bool fitToLargest : {false, true}) {
        SCOPED_TRACE(fitToLargest ? "fit to largest" : "own sizes");
        RelayoutBar(list.buttons(), fitToLargest, BarOrientation::Horizontal, 0);
        ExpectDrawnAsAlone(list.buttons());

        // The other template to the selected half, one of them recoloured
        // after: drawn again together, each still as alone.
        std::vector<ButtonTemplateTarget> targets;
        for (WebButtonModel* b : list.buttons())
            targets.push_back({b->Selected != 0, &b->Template, &b->Config});
        ApplyTemplateToSelected(fitToLargest ? first : second, targets);
        list.buttons()[3]->Config.Invert = -1;
        RelayoutBar(list.buttons(), fitToLargest, BarOrientation::Horizontal, 0);
        ExpectDrawnAsAlone(list.buttons());
    }
}

} // namespace
