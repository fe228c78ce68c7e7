/*
 * Tests ApplyTemplateToButton and ApplyTemplateToSelected. A button gets its own copy of a library
 * template's pictures and state sizes, with no link to the template's theme. The template's colour
 * settings go into the button's config, while its text and width stay as they were. Library builds
 * the template both tests apply.
 */
#include "templates/apply_template.h"

#include "rendering/theme_list_node.h"
#include "template_fixtures.h"

#include <gtest/gtest.h>

namespace {

// Each colour setting gets its own value, so a setting that was not carried over shows up as a
// mismatch.
TTemplateConfig Library()
{
    TTemplateConfig t = MakeTemplate("Glass", clBlue, 2);
    t.Invert = -1;
    t.RedSource = 2;
    t.GreenSource = 0;
    t.BlueSource = 1;
    t.AdjustColor = -1;
    t.AdjustColorValue = RGBColor(10, 20, 30);
    t.Brightness = 15;
    t.Contrast = -20;
    t.StateSize1 = 111;
    return t;
}

} // namespace

TEST(ApplyTemplate, TheButtonTakesACopyAndTheColourSettings)
{
    TTemplateConfig tpl = Library();
    TThemeListNode theme;
    tpl.Theme = &theme;
    // The old copy has three states and the template has two, so the checks below show that the
    // third state is cleared, not kept.
    TTemplateConfig buttonCopy = MakeTemplate("Old", clRed, 3);
    TButtonConfig config;
    config.Text = QStringLiteral("Home");
    config.Width = 80;

    ApplyTemplateToButton(tpl, buttonCopy, config);

    EXPECT_EQ(buttonCopy.Name, QStringLiteral("Glass"));
    EXPECT_EQ(buttonCopy.StateBitmap1, tpl.StateBitmap1);
    EXPECT_TRUE(buttonCopy.StateBitmap3.isEmpty());
    EXPECT_EQ(buttonCopy.StateImage3, 0);
    EXPECT_EQ(buttonCopy.StateSize1, 111);
    // The copy drops the theme pointer even though tpl.Theme was set above.
    EXPECT_EQ(buttonCopy.Theme, nullptr);
    // The copy is the button's own.
    tpl.StateBitmap1.setPixel(5, 5, clWhite);
    EXPECT_EQ(buttonCopy.StateBitmap1.pixel(5, 5), clBlue);

    EXPECT_EQ(config.Invert, -1);
    EXPECT_EQ(config.RedSource, 2);
    EXPECT_EQ(config.GreenSource, 0);
    EXPECT_EQ(config.BlueSource, 1);
    EXPECT_EQ(config.AdjustColor, -1);
    EXPECT_EQ(config.AdjustColorValue, RGBColor(10, 20, 30));
    EXPECT_EQ(config.Brightness, 15);
    EXPECT_EQ(config.Contrast, -20);
    EXPECT_EQ(config.Text, QStringLiteral("Home"));
    EXPECT_EQ(config.Width, 80);
}

TEST(ApplyTemplate, OnlySelectedButtonsTakeIt)
{
    const TTemplateConfig tpl = Library();
    TTemplateConfig copies[3] = {MakeTemplate("a", clRed), MakeTemplate("b", clRed), MakeTemplate("c", clRed)};
    TButtonConfig configs[3];
    const std::vector<ButtonTemplateTarget> buttons = {
        {true, &copies[0], &configs[0]}, {false, &copies[1], &configs[1]}, {true, &copies[2], &configs[2]}};
    // The middle button is not selected, so only two are counted, and its copy and config are left
    // untouched.
    EXPECT_EQ(ApplyTemplateToSelected(tpl, buttons), 2);
    EXPECT_EQ(copies[0].Name, QStringLiteral("Glass"));
    EXPECT_EQ(copies[1].Name, QStringLiteral("b"));
    EXPECT_EQ(configs[1].Brightness, 0);
    EXPECT_EQ(copies[2].Name, QStringLiteral("Glass"));

    const std::vector<ButtonTemplateTarget> noneSelected = {{false, &copies[1], &configs[1]}};
    EXPECT_EQ(ApplyTemplateToSelected(tpl, noneSelected), 0);
    // An empty list applies nothing and gives 0.
    EXPECT_EQ(ApplyTemplateToSelected(tpl, {}), 0);
    EXPECT_EQ(copies[1].Name, QStringLiteral("b"));
}
