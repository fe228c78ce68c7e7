/*
 * Tests RenderButtonStates, which draws the normal, mouse-over and pressed images of a button from
 * a template and a button config. It also tests ButtonTransparentColor. KeyedTemplate builds a
 * template whose state images are all of its transparent colour, and PlainConfig gives a white
 * bold button on kBack. As a result, any pixel that is not kBack was drawn by the text, icon or
 * shadow. PixelsOf and Ink reduce an image to bounding boxes. Several tests call
 * PlaceButtonContent and MeasureButtonText with the same inputs and require the rendered pixels to
 * fall where those functions say, so the renderer and the layout code must stay in step. Icons are
 * written into a ScopedProgramFolder and named by paths relative to it.
 */
#include "platform/text_drawing.h"
#include "rendering/button_layout.h"
#include "rendering/button_render.h"
#include "rendering/color_adjust.h"
#include "support/image_fixtures.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor kBack = RGBColor(0x20, 0x40, 0x60);
constexpr TColor kKey = RGBColor(0xFF, 0x00, 0xFF);

// A template whose images are all of the transparent colour, so the
// rendered background is exactly the back colour wherever nothing is drawn.
TTemplateConfig KeyedTemplate(bool hot = true, bool down = true)
{
    TTemplateConfig t;
    t.Name = QStringLiteral("keyed");
    t.StateImage1 = 1;
    // -1 marks a state the template lacks, and no bitmap is set for it below.
    t.StateImage2 = hot ? 2 : -1;
    t.StateImage3 = down ? 3 : -1;
    for (int n = 1; n <= 3; ++n) {
        t.horEdge(n) = 3;
        t.verEdge(n) = 3;
    }
    // Every state image is entirely the key colour, so it keys out to the back colour wherever it
    // shows.
    t.StateBitmap1 = Bitmap(12, 12, kKey);
    if (hot)
        t.StateBitmap2 = Bitmap(12, 12, kKey);
    if (down)
        t.StateBitmap3 = Bitmap(12, 12, kKey);
    t.TransparentColor = kKey;
    return t;
}

TButtonConfig PlainConfig(int width = 120, int height = 30)
{
    TButtonConfig c;
    c.Width = width;
    c.Height = height;
    c.BackColor = kBack;
    c.HAlign = kAlignCenter;
    c.VAlign = kAlignMiddle;
    // Both fonts are set alike, so the normal and mouse-over states measure the same.
    for (TFont* f : {&c.NormalFont, &c.HotFont}) {
        f->Name = QStringLiteral("Liberation Sans");
        f->Size = 12;
        f->Bold = true;
        f->Color = clWhite;
    }
    return c;
}

// Bounding box of the pixels of exactly one colour.
QRect PixelsOf(const Bitmap& image, TColor color)
{
    // Starts as a null QRect. Uniting each matching one-pixel rect grows the box, and the box
    // stays empty if no pixel matches.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Bounding box of every pixel that is not the back colour.
QRect Ink(const Bitmap& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kBack)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(ButtonRender, RendersEveryStateAtTheButtonSize)
{
    Bitmap normal, hot, down;
    TButtonConfig config = PlainConfig(80, 20);
    // Without the fit option each state comes out at the button's own 80x20. Pixel (0, 0) is
    // background, since nothing is drawn at the corner.
    RenderButtonStates(KeyedTemplate(), config, normal, hot, down);
    for (const Bitmap* b : {&normal, &hot, &down}) {
        EXPECT_EQ(b->width(), 80);
        EXPECT_EQ(b->height(), 20);
        EXPECT_EQ(b->pixel(0, 0), kBack);
    }
    // "Size fit to largest" renders all three at the common size.
    config.FitToLargest = -1;
    config.FitWidth = 150;
    config.FitHeight = 40;
    RenderButtonStates(KeyedTemplate(), config, normal, hot, down);
    for (const Bitmap* b : {&normal, &hot, &down}) {
        EXPECT_EQ(b->width(), 150);
        EXPECT_EQ(b->height(), 40);
    }
}

TEST(ButtonRender, AStateTheTemplateLacksComesOutEmpty)
{
    // hot and down start with pictures in them, to show that a missing state clears its output
    // rather than leaving the old picture.
    Bitmap normal, hot(5, 5, clRed), down(5, 5, clRed); // pictures of an earlier template
    RenderButtonStates(KeyedTemplate(false, false), PlainConfig(), normal, hot, down);
    EXPECT_FALSE(normal.isEmpty());
    EXPECT_TRUE(hot.isEmpty());
    EXPECT_TRUE(down.isEmpty());

    // A state number of 0 counts as absent as -1 does, even with an image.
    TTemplateConfig t = KeyedTemplate();
    // State 3 still has its bitmap, yet the pressed image comes out empty.
    t.StateImage3 = 0;
    RenderButtonStates(t, PlainConfig(), normal, hot, down);
    EXPECT_FALSE(hot.isEmpty());
    EXPECT_TRUE(down.isEmpty());
}

TEST(ButtonRender, NonPositiveSizesGiveEmptyImages)
{
    Bitmap normal, hot, down;
    // A width of 0 and, below, a height of -5 each give an empty image.
    RenderButtonStates(KeyedTemplate(), PlainConfig(0, 30), normal, hot, down);
    EXPECT_TRUE(normal.isEmpty());
    RenderButtonStates(KeyedTemplate(), PlainConfig(30, -5), normal, hot, down);
    EXPECT_TRUE(hot.isEmpty());
}

TEST(ButtonRender, TextAndIconLieWhereTheLayoutPutsThem)
{
    ScopedProgramFolder home;
    // A solid green 14x10 picture. The config names it with a backslash, and the renderer must
    // still find this file, which is written with a slash.
    home.write(QStringLiteral("images/i.gif"), fixtures::MakeSolidGif(14, 10, 0xFF00FF00u));
    TButtonConfig config = PlainConfig();
    config.Text = QStringLiteral("Home");
    config.NormalIcon = QStringLiteral("images\\i.gif");
    struct Case {
        int iconAlign, hAlign, vAlign;
    };
    const Case cases[] = {{kIconLeft, kAlignCenter, kAlignMiddle}, {kIconRight, kAlignLeft, kAlignTop},
                          {kIconAbove, kAlignRight, kAlignBottom}, {kIconBelow, kAlignCenter, kAlignTop}};
    for (const Case& c : cases) {
        config.NormalIconAlign = c.iconAlign;
        config.HAlign = c.hAlign;
        config.VAlign = c.vAlign;
        // Both vertical icon positions get a 50-pixel-tall button so that the icon and the text
        // fit one above the other.
        config.Height = c.iconAlign >= kIconAbove ? 50 : 30;
        const ButtonTextMetrics m = MeasureButtonText(config.NormalFont, config.Text);
        // The placement the layout predicts for the same text metrics and icon size, with no
        // offset. The rendered icon must cover exactly this rectangle.
        const ContentPlacement at = PlaceButtonContent(QSize(120, config.Height), c.iconAlign, c.hAlign, c.vAlign,
                                                       m.block, QSize(14, 10), m.gap, QPoint(0, 0));
        Bitmap normal, hot, down;
        RenderButtonStates(KeyedTemplate(), config, normal, hot, down);
        const QRect icon = PixelsOf(normal, RGBColor(0, 0xFF, 0));
        EXPECT_EQ(icon, QRect(at.icon, QSize(14, 10))) << c.iconAlign;
        const QRect text = PixelsOf(normal, clWhite);
        EXPECT_FALSE(text.isEmpty());
        // Glyph pixels lie inside the measured block but need not fill it, so containment is
        // checked, not equality.
        EXPECT_TRUE(QRect(at.text, m.block).contains(text)) << c.iconAlign;
        EXPECT_FALSE(text.intersects(icon));
        // The mouse-over image has no icon of its own.
        EXPECT_TRUE(PixelsOf(hot, RGBColor(0, 0xFF, 0)).isEmpty());
    }
}

TEST(ButtonRender, ShadowUnderTextAndIconOverBoth)
{
    ScopedProgramFolder home;
    home.write(QStringLiteral("images/i.gif"), fixtures::MakeSolidGif(10, 30, 0xFF00FF00u));
    TButtonConfig config = PlainConfig(160, 40);
    config.Text = QStringLiteral("MMMM");
    config.HAlign = kAlignLeft;
    // -1 turns the shadow on.
    config.NormalShadow = -1;
    config.NormalShadowColor = clRed;
    config.NormalShadowDepth = 6; // reaches past the gap into the icon
    config.NormalIconAlign = kIconRight;
    config.NormalIcon = QStringLiteral("images\\i.gif");
    Bitmap shadowed, hot, down;
    RenderButtonStates(KeyedTemplate(), config, shadowed, hot, down);

    // A copy with the shadow off gives the reference positions of the text and the icon.
    TButtonConfig plain = config;
    plain.NormalShadow = 0;
    Bitmap unshadowed;
    RenderButtonStates(KeyedTemplate(), plain, unshadowed, hot, down);

    // The shadow shows, offset down and right of the text.
    const QRect shadow = PixelsOf(shadowed, clRed);
    const QRect text = PixelsOf(unshadowed, clWhite);
    ASSERT_FALSE(shadow.isEmpty());
    // Both the left and the bottom edge move by the depth of 6, so the shadow sits down and to the
    // right of the text.
    EXPECT_EQ(shadow.left(), text.left() + 6);
    EXPECT_EQ(shadow.bottom(), text.bottom() + 6);
    // Every full text pixel stays text: the shadow lies under it.
    for (int y = 0; y < unshadowed.height(); ++y) {
        for (int x = 0; x < unshadowed.width(); ++x) {
            if (unshadowed.pixel(x, y) == clWhite) {
                // Pixels drawn fully white without a shadow must still be white with one, so the
                // text is drawn after its shadow.
                ASSERT_EQ(shadowed.pixel(x, y), clWhite) << x << "," << y;
            }
        }
    }
    // The icon covers the shadow that runs into it.
    const QRect icon = PixelsOf(unshadowed, RGBColor(0, 0xFF, 0));
    ASSERT_EQ(icon.size(), QSize(10, 30));
    // The icon's box is the same with or without the shadow, and every pixel inside it is green.
    // Red that reaches the icon is therefore painted over.
    EXPECT_EQ(PixelsOf(shadowed, RGBColor(0, 0xFF, 0)), icon);
    for (int y = icon.top(); y <= icon.bottom(); ++y)
        for (int x = icon.left(); x <= icon.right(); ++x)
            ASSERT_EQ(shadowed.pixel(x, y), RGBColor(0, 0xFF, 0));
}

TEST(ButtonRender, MultiLineTextAlignsEachLine)
{
    TButtonConfig config = PlainConfig(140, 50);
    // The \r\n splits the text into a wide first line and a one-letter second line, so alignment
    // of the second line shows clearly.
    config.Text = QStringLiteral("WWWWWWW\r\nI");
    const ButtonTextMetrics m = MeasureButtonText(config.NormalFont, config.Text);
    // Half the block's height is taken as one line's height, since the block holds two lines.
    const int lineHeight = m.block.height() / 2;
    auto secondLine = [&](int hAlign) {
        config.HAlign = hAlign;
        Bitmap normal, hot, down;
        RenderButtonStates(KeyedTemplate(), config, normal, hot, down);
        const ContentPlacement at = PlaceButtonContent(QSize(140, 50), kIconLeft, hAlign, kAlignMiddle, m.block,
                                                       QSize(), m.gap, QPoint());
        // Copies the band of the second line out of the rendered image, starting one line height
        // below the block's top.
        Bitmap line(140, lineHeight);
        for (int y = 0; y < lineHeight; ++y)
            for (int x = 0; x < 140; ++x)
                line.setPixel(x, y, normal.pixel(x, at.text.y() + lineHeight + y));
        return std::pair(Ink(line), QRect(at.text, m.block));
    };
    const auto [left, leftBlock] = secondLine(kAlignLeft);
    // A few pixels of slack are allowed between a glyph's ink and the edge of its block, here and
    // on the right.
    EXPECT_LT(left.left() - leftBlock.left(), 4);
    const auto [centre, centreBlock] = secondLine(kAlignCenter);
    EXPECT_NEAR(centre.center().x(), centreBlock.center().x(), 3);
    const auto [right, rightBlock] = secondLine(kAlignRight);
    EXPECT_LT(rightBlock.right() - right.right(), 4);
}

TEST(ButtonRender, TransparentColourOfATemplateWithItsOwnColourSettings)
{
    // The template's normal image is one colour, its own settings invert it
    // and it stores the inverted colour as its transparent colour.
    const TColor base = RGBColor(0x10, 0x80, 0xF0);
    TTemplateConfig t = KeyedTemplate(false, false);
    t.StateBitmap1 = Bitmap(12, 12, base);
    t.Invert = -1;
    // The stored transparent colour is the base colour after the template's own settings, so it
    // differs from the pixels in the template's image.
    t.TransparentColor = AdjustSingleColor(base, TemplateColorSettings(t));
    ASSERT_NE(t.TransparentColor, base);

    TButtonConfig config = PlainConfig(40, 20);
    // Without settings of its own, the button's transparent colour is the template's base colour
    // again, not the stored inverted one.
    EXPECT_EQ(ButtonTransparentColor(t, config), base);
    config.Invert = -1;
    // With settings of its own, the button's transparent colour is the base colour put through
    // those settings.
    EXPECT_EQ(ButtonTransparentColor(t, config), AdjustSingleColor(base, config.colorSettings()));

    // Either way the template's own pixels key out to the back colour.
    for (int invert : {0, -1}) {
        config.Invert = invert;
        Bitmap normal, hot, down;
        RenderButtonStates(t, config, normal, hot, down);
        // An empty ink box means every pixel equals kBack, so the image keyed out fully under both
        // settings.
        EXPECT_EQ(Ink(normal), QRect()) << invert;
    }
}

TEST(ButtonRender, StoredTransparentColourThatIsNotTheCornerKeepsItsValue)
{
    TTemplateConfig t = KeyedTemplate(false, false);
    t.StateBitmap1 = Bitmap(12, 12, RGBColor(1, 2, 3));
    // A stored colour that is not the image's colour is used as it stands before the button's
    // settings, and nothing is undone to reach it.
    t.TransparentColor = RGBColor(9, 9, 9);
    TButtonConfig config = PlainConfig(40, 20);
    config.Invert = -1;
    EXPECT_EQ(ButtonTransparentColor(t, config), AdjustSingleColor(RGBColor(9, 9, 9), config.colorSettings()));
    // An identity template: the stored colour is the base colour.
    t.TransparentColor = RGBColor(1, 2, 3);
    EXPECT_EQ(ButtonTransparentColor(t, config), AdjustSingleColor(RGBColor(1, 2, 3), config.colorSettings()));
}

TEST(ButtonRender, MultiSizeIcoIsDrawnAtSixteenPixels)
{
    ScopedProgramFolder home;
    // Only the 16x16 entry is green, so green pixels of that size prove the 16-pixel image was
    // picked. No red may show from the other two entries.
    home.write(QStringLiteral("images/multi.ico"),
               fixtures::MakeIco({{fixtures::SolidImage(32, 32, 0xFFFF0000u), 32},
                                  {fixtures::SolidImage(16, 16, 0xFF00FF00u), 32},
                                  {fixtures::SolidImage(48, 48, 0xFFFF0000u), 24}}));
    TButtonConfig config = PlainConfig(60, 30);
    config.NormalIcon = QStringLiteral("images\\multi.ico");
    Bitmap normal, hot, down;
    RenderButtonStates(KeyedTemplate(), config, normal, hot, down);
    // Empty text: the icon alone, centred.
    EXPECT_EQ(PixelsOf(normal, RGBColor(0, 0xFF, 0)), QRect(22, 7, 16, 16));
    EXPECT_TRUE(PixelsOf(normal, clRed).isEmpty());
}
