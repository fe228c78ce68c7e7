// Buttons drawn together share the template pictures recoloured and
// stretched for them; what they show must be exactly what each would draw
// alone.
#include "rendering/button_render.h"
#include "rendering/color_adjust.h"
#include "rendering/nine_slice.h"
#include "rendering/shared_template_pictures.h"
#include "rendering/web_button_model.h"
#include "support/peak_memory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The transparent colour of every template picture here. It is also the key passed straight to
// brushed and stretched, so those look-ups match what the buttons used.
constexpr TColor kKey = RGBColor(0xFF, 0x00, 0xFF);

// A template of three different gradients with a transparent border, so
// recolouring, slicing and the transparent colour all show in the pixels.
TTemplateConfig GradientTemplate(int width = 40, int height = 18)
{
    // Each state n gets picture n, edges 5 and 4, and channels that depend on n, so the three
    // pictures differ and a mix-up between states shows in the pixels.
    TTemplateConfig t;
    t.ImageCount = 3;
    t.TransparentColor = kKey;
    for (int n = 1; n <= 3; ++n) {
        t.stateImage(n) = n;
        t.horEdge(n) = 5;
        t.verEdge(n) = 4;
        Bitmap b(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
                // Channels wrap in uint8_t. For n = 3 at x = 38, red is 90 + 190 = 280, which is
                // kept as 24. At x = 2, y = 3 and n = 1 the pixel is (40, 36, 6 ^ 40 = 46).
                b.setPixel(x, y, border ? kKey
                                        : RGBColor(std::uint8_t(30 * n + 5 * x), std::uint8_t(12 * y),
                                                   std::uint8_t((x * y) ^ (40 * n))));
            }
        t.stateBitmap(n) = b;
    }
    return t;
}

// The normal and hot fonts differ only in colour, so with text the hot picture differs from the
// normal one.
TButtonConfig ButtonOf(int width, int height, const QString& text = QStringLiteral("Go"))
{
    TButtonConfig c;
    c.Text = text;
    c.Width = width;
    c.Height = height;
    c.BackColor = RGBColor(0x20, 0x40, 0x60);
    c.HAlign = 1;
    c.VAlign = 1;
    c.NormalFont.Name = c.HotFont.Name = QStringLiteral("DejaVu Sans");
    c.NormalFont.Size = c.HotFont.Size = 9;
    c.NormalFont.Color = clWhite;
    c.HotFont.Color = clYellow;
    return c;
}

// Colour settings that differ from the defaults in sources, tint, brightness and contrast, used
// wherever a test needs a recoloured picture rather than the template picture itself.
ColorSettings Recoloured()
{
    ColorSettings s;
    s.RedSource = 2;
    s.BlueSource = 0;
    s.Tint = RGBColor(250, 220, 200);
    s.Brightness = 15;
    s.Contrast = -20;
    return s;
}

// The three state pictures of one button, normal, hot and down, in the order RenderButtonStates
// fills them.
struct Drawn {
    Bitmap normal, hot, down;
};

// Reference drawing: no sharing is passed, so every picture is built for this call alone; each
// shared result is checked against it.
Drawn Unshared(const TTemplateConfig& tpl, const TButtonConfig& config)
{
    Drawn d;
    RenderButtonStates(tpl, config, {}, d.normal, d.hot, d.down);
    return d;
}

// The same call with a sharing, so pictures may come from shared or be left in it.
Drawn Shared(const TTemplateConfig& tpl, const TButtonConfig& config, SharedTemplatePictures& shared)
{
    Drawn d;
    RenderButtonStates(tpl, config, {}, d.normal, d.hot, d.down, &shared);
    return d;
}

// Compares with ==, since a shared drawing and the reference drawing are separate bitmaps that
// must hold the same pixels.
void ExpectSamePixels(const Drawn& a, const Drawn& b)
{
    EXPECT_TRUE(a.normal == b.normal);
    EXPECT_TRUE(a.hot == b.hot);
    EXPECT_TRUE(a.down == b.down);
}

// The bytes of the three template pictures, which is what one recoloured copy of each takes in the
// sharing.
qint64 TemplateBytes(const TTemplateConfig& t)
{
    return qint64(t.StateBitmap1.byteCount() + t.StateBitmap2.byteCount() + t.StateBitmap3.byteCount());
}

TEST(SharedTemplatePictures, ButtonsWithOneTemplateAndColoursHoldOneRecolouredPicture)
{
    const TTemplateConfig library = GradientTemplate();
    TButtonConfig config = ButtonOf(90, 24);
    config.setColorSettings(Recoloured());
    WebButtonModel first(library, config);
    WebButtonModel second(library, config);

    // Both buttons draw through one sharing. Afterwards it should hold each template picture once,
    // recoloured, plus three 90 by 24 stretches of 6480 bytes each, 19440 bytes in all.
    SharedTemplatePictures shared;
    first.RenderStates(&shared);
    second.RenderStates(&shared);

    // The transparent colour the buttons drew with, so the brushed look-ups below use the same key
    // and find the entries RenderStates left.
    const TColor transparent = ButtonTransparentColor(library, config);
    for (int n = 1; n <= 3; ++n) {
        const Bitmap a =
            shared.brushed(first.Template.stateBitmap(n), first.Config.colorSettings(), transparent, config.BackColor);
        const Bitmap b =
            shared.brushed(second.Template.stateBitmap(n), second.Config.colorSettings(), transparent, config.BackColor);
        // Both look-ups hand back one bitmap, and it is a recoloured copy, not the library
        // picture.
        EXPECT_TRUE(a.sharesPixelsWith(b)) << "state " << n;
        EXPECT_FALSE(a.sharesPixelsWith(library.stateBitmap(n)));
    }
    // One recoloured picture and one stretched picture per state, not two.
    EXPECT_EQ(shared.bytes(), TemplateBytes(library) + 3 * qint64(90 * 24 * 3));
}

TEST(SharedTemplatePictures, ButtonsWithoutContentShowOneStretchedPicture)
{
    const TTemplateConfig library = GradientTemplate();
    // Two buttons of the same size with empty text: their normal and down pictures come from the
    // sharing as one bitmap and still match the drawing made without sharing.
    WebButtonModel first(library, ButtonOf(70, 20, {}));
    WebButtonModel second(library, ButtonOf(70, 20, {}));
    SharedTemplatePictures shared;
    first.RenderStates(&shared);
    second.RenderStates(&shared);
    EXPECT_TRUE(first.NormalImage.sharesPixelsWith(second.NormalImage));
    EXPECT_TRUE(first.DownImage.sharesPixelsWith(second.DownImage));
    EXPECT_TRUE(first.NormalImage == Unshared(library, first.Config).normal);
}

TEST(SharedTemplatePictures, NeutralColoursWithoutTransparentPixelsShareTheTemplatePictureItself)
{
    const TTemplateConfig library = GradientTemplate();
    const Bitmap& picture = library.StateBitmap1;
    const TColor back = RGBColor(0x20, 0x40, 0x60);
    SharedTemplatePictures shared;
    // Default colour settings and a transparent colour no pixel has, since inside the border state
    // 1's red is 30 + 5x, between 35 and 220. Brushed then hands back the template picture itself
    // and keeps nothing.
    EXPECT_TRUE(shared.brushed(picture, ColorSettings{}, RGBColor(1, 2, 3), back).sharesPixelsWith(picture));
    EXPECT_EQ(shared.bytes(), 0);

    // Its transparent border takes the back colour in a picture of its own.
    const Bitmap brushed = shared.brushed(picture, ColorSettings{}, kKey, back);
    EXPECT_FALSE(brushed.sharesPixelsWith(picture));
    // The border at (0,0) takes the back colour, the interior at (5,5) keeps its gradient, and the
    // template still shows its key colour, so brushing wrote into a new bitmap.
    EXPECT_EQ(brushed.pixel(0, 0), back);
    EXPECT_EQ(brushed.pixel(5, 5), picture.pixel(5, 5));
    EXPECT_EQ(picture.pixel(0, 0), kKey);
    EXPECT_EQ(shared.bytes(), qint64(picture.byteCount()));
}

TEST(SharedTemplatePictures, DifferentColoursGiveDifferentPictures)
{
    const TTemplateConfig library = GradientTemplate();
    TButtonConfig plain = ButtonOf(90, 24);
    TButtonConfig recoloured = plain;
    recoloured.setColorSettings(Recoloured());
    WebButtonModel first(library, plain);
    WebButtonModel second(library, recoloured);

    SharedTemplatePictures shared;
    first.RenderStates(&shared);
    second.RenderStates(&shared);

    const Bitmap a = shared.brushed(library.StateBitmap1, plain.colorSettings(), ButtonTransparentColor(library, plain),
                                    plain.BackColor);
    const Bitmap b = shared.brushed(library.StateBitmap1, recoloured.colorSettings(),
                                    ButtonTransparentColor(library, recoloured), recoloured.BackColor);
    // The two buttons' state-1 entries differ both in storage and in pixels.
    EXPECT_FALSE(a.sharesPixelsWith(b));
    EXPECT_FALSE(a == b);
    // Also where the transparent colour comes out the same.
    ColorSettings swapped;
    swapped.RedSource = 2;
    swapped.BlueSource = 0;
    // Here both calls use clBlack as the transparent colour and differ only in channel sources, so
    // the two results can be told apart by colour settings alone.
    const Bitmap neutralOnBlack = shared.brushed(library.StateBitmap1, ColorSettings{}, clBlack, plain.BackColor);
    const Bitmap swappedOnBlack = shared.brushed(library.StateBitmap1, swapped, clBlack, plain.BackColor);
    EXPECT_FALSE(neutralOnBlack == swappedOnBlack);
    EXPECT_FALSE(first.NormalImage == second.NormalImage);
    // Sharing between differently coloured buttons must leave each drawing as it would be without
    // sharing.
    ExpectSamePixels({first.NormalImage, first.HotImage, first.DownImage}, Unshared(library, plain));
    ExpectSamePixels({second.NormalImage, second.HotImage, second.DownImage}, Unshared(library, recoloured));
}

TEST(SharedTemplatePictures, RecolouringOneButtonLaterLeavesTheOtherAsDrawn)
{
    const TTemplateConfig library = GradientTemplate();
    std::vector<std::unique_ptr<WebButtonModel>> bar;
    bar.push_back(std::make_unique<WebButtonModel>(library, ButtonOf(90, 24, QStringLiteral("One"))));
    bar.push_back(std::make_unique<WebButtonModel>(library, ButtonOf(90, 24, QStringLiteral("Two"))));
    // The same pictures drawn twice over (a second bar drawing within the
    // first one's sharing, and a drawing of its own).
    for (bool freshSharing : {false, true}) {
        SCOPED_TRACE(freshSharing ? "fresh sharing" : "one sharing");
        // The first sharing is filled by the bar while neither button is recoloured.
        SharedTemplatePictures first;
        for (auto& b : bar)
            b->RenderStates(&first);
        // A snapshot of the second button's pictures, taken before the first button is recoloured.
        const Drawn secondBefore{bar[1]->NormalImage, bar[1]->HotImage, bar[1]->DownImage};

        bar[0]->Config.setColorSettings(Recoloured());
        SharedTemplatePictures fresh;
        for (auto& b : bar)
            b->RenderStates(freshSharing ? &fresh : &first);

        ExpectSamePixels({bar[1]->NormalImage, bar[1]->HotImage, bar[1]->DownImage}, secondBefore);
        ExpectSamePixels({bar[1]->NormalImage, bar[1]->HotImage, bar[1]->DownImage},
                         Unshared(bar[1]->Template, bar[1]->Config));
        ExpectSamePixels({bar[0]->NormalImage, bar[0]->HotImage, bar[0]->DownImage},
                         Unshared(bar[0]->Template, bar[0]->Config));
        // The recolouring really shows, so the checks above are not met by an unchanged drawing.
        EXPECT_FALSE(bar[0]->NormalImage == secondBefore.normal);
        // Resets the first button so that the next pass starts from the same uncoloured bar.
        bar[0]->Config.setColorSettings(ColorSettings{});
    }
}

// Every case drawn through one sharing, in order, then again (all from the
// sharing), each compared with the same button drawn alone.
TEST(SharedTemplatePictures, DrawsExactlyWhatEachButtonDrawsAlone)
{
    struct Case {
        const char* name;
        int width, height;
        ColorSettings colors;
        int horEdge, verEdge;
        bool fitToLargest;
        TColor back;
        QString text;
    };
    ColorSettings inverted;
    inverted.Invert = -1;
    ColorSettings swapped;
    swapped.RedSource = 1;
    swapped.GreenSource = 1;
    ColorSettings bright;
    bright.Brightness = 100;
    bright.Contrast = 100;
    const TColor back = RGBColor(0x20, 0x40, 0x60);
    // The cases reach size extremes (0 wide, 1 by 1, 300 tall). They also cover edges of 0,
    // negative edges, and edges of 30 and 12, which exceed half of the template's 40 and 18, plus
    // a fit-to-largest size.
    const std::vector<Case> cases = {
        {"neutral", 90, 24, {}, 5, 4, false, back, QStringLiteral("Go")},
        {"recoloured", 90, 24, Recoloured(), 5, 4, false, back, QStringLiteral("Go")},
        {"same again, other text", 90, 24, Recoloured(), 5, 4, false, back, QStringLiteral("Other")},
        {"other back colour", 90, 24, Recoloured(), 5, 4, false, clWhite, QStringLiteral("Go")},
        {"inverted", 90, 24, inverted, 5, 4, false, back, QStringLiteral("Go")},
        {"swapped channels", 90, 24, swapped, 5, 4, false, back, {}},
        {"bright", 90, 24, bright, 5, 4, false, back, QStringLiteral("Go")},
        {"smaller than the template", 20, 9, Recoloured(), 5, 4, false, back, QStringLiteral("Go")},
        {"one pixel", 1, 1, Recoloured(), 5, 4, false, back, {}},
        {"two pixels", 2, 2, {}, 5, 4, false, back, {}},
        {"tall", 30, 300, {}, 5, 4, false, back, QStringLiteral("Go")},
        {"no edges", 90, 24, {}, 0, 0, false, back, QStringLiteral("Go")},
        {"edges beyond half", 90, 24, Recoloured(), 30, 12, false, back, QStringLiteral("Go")},
        {"negative edges", 90, 24, {}, -3, -2, false, back, QStringLiteral("Go")},
        {"fit to largest", 50, 20, Recoloured(), 5, 4, true, back, QStringLiteral("Go")},
        {"empty size", 0, 24, Recoloured(), 5, 4, false, back, QStringLiteral("Go")},
    };
    const TTemplateConfig base = GradientTemplate();
    SharedTemplatePictures shared;
    // The second round meets a sharing already filled by the first, so pictures found in it are
    // checked as well as pictures built.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Copies the base for each case, so one case's edge changes do not carry into the
            // next.
            TTemplateConfig tpl = base;
            for (int n = 1; n <= 3; ++n) {
                tpl.horEdge(n) = c.horEdge;
                tpl.verEdge(n) = c.verEdge;
            }
            TButtonConfig config = ButtonOf(c.width, c.height, c.text);
            config.setColorSettings(c.colors);
            config.BackColor = c.back;
            // Only this case turns the fit settings on, with a fit size of 110 by 26 against the
            // button's 50 by 20.
            if (c.fitToLargest) {
                config.FitToLargest = -1;
                config.FitWidth = 110;
                config.FitHeight = 26;
            }
            ExpectSamePixels(Shared(tpl, config, shared), Unshared(tpl, config));
        }
    }
}

TEST(SharedTemplatePictures, KeepsWithinItsCapAndStillDrawsTheSame)
{
    const TTemplateConfig small = GradientTemplate(40, 18);
    const TTemplateConfig large = GradientTemplate(200, 100);
    TButtonConfig config = ButtonOf(90, 24);
    config.setColorSettings(Recoloured());

    // Room for the small template's pictures, not for one large picture.
    const qint64 cap = TemplateBytes(small) + 4 * qint64(90 * 24 * 3);
    // The order small, large, small, large makes the sharing make room again and again. Each
    // drawing must still match, and bytes must stay within the cap.
    SharedTemplatePictures shared(cap);
    for (const TTemplateConfig* tpl : {&small, &large, &small, &large}) {
        ExpectSamePixels(Shared(*tpl, config, shared), Unshared(*tpl, config));
        EXPECT_LE(shared.bytes(), cap);
    }
    // A picture larger than the whole cap is made each time, never kept.
    SharedTemplatePictures tiny(100);
    // With a 100-byte cap nothing fits, yet the drawing still matches and nothing is held.
    ExpectSamePixels(Shared(large, config, tiny), Unshared(large, config));
    EXPECT_EQ(tiny.bytes(), 0);
    const auto brushed = [&] { return tiny.brushed(large.StateBitmap1, config.colorSettings(), kKey, clWhite); };
    // Two look-ups of the same brushed picture give separate bitmaps, because neither was kept.
    EXPECT_FALSE(brushed().sharesPixelsWith(brushed()));
}

TEST(SharedTemplatePictures, ManyButtonSizesStayBounded)
{
    const TTemplateConfig tpl = GradientTemplate();
    SharedTemplatePictures shared;
    qint64 largest = 0;
    // Widths 10 to 399 ask for 390 stretch sizes; only widths 97, 194, 291 and 388 are compared
    // with the unshared drawing.
    for (int width = 10; width < 400; ++width) {
        TButtonConfig config = ButtonOf(width, 24, {});
        if (width % 97 == 0)
            ExpectSamePixels(Shared(tpl, config, shared), Unshared(tpl, config));
        else
            Shared(tpl, config, shared);
        // Keeping every size would take (10 + 399) * 390 / 2 = 79755 columns * 24 * 3 = 5742360
        // bytes per state, 17227080 for three states. That is above the bound of 3 * 64 * 28800 =
        // 5529600 checked below.
        largest = std::max(largest, shared.bytes());
    }
    // A bounded number of sizes is kept for each picture.
    EXPECT_LT(largest, 3 * 64 * qint64(400 * 24 * 3));
    // clear drops everything kept, so the held bytes return to 0.
    shared.clear();
    EXPECT_EQ(shared.bytes(), 0);
}

// A picture found in the cache is handed out as it is: nothing is built
// for it, not even a blank picture of its size to throw away.
TEST(SharedTemplatePictures, AHitBuildsNothing)
{
    const TTemplateConfig tpl = GradientTemplate(60, 30);
    const QSize size(2000, 1500); // 9 MB a picture
    // The bytes of one full picture, the yardstick for how much a look-up found in the cache may
    // allocate.
    const qint64 pictureBytes = qint64(size.width()) * size.height() * Bitmap::kBytesPerPixel;
    SharedTemplatePictures shared;
    const auto stretch = [&] {
        return shared.stretched(tpl.StateBitmap1, Recoloured(), size, 5, 4, kKey, RGBColor(0x20, 0x40, 0x60));
    };
    // The first call builds and keeps the picture; held is what the sharing holds after it.
    const Bitmap first = stretch();
    const qint64 held = shared.bytes();
    Bitmap again;
    // The second call runs inside PeakMemoryGrowth, and the growth must stay under a quarter of a
    // picture. That check is skipped where kMeasuresPeakMemory is false or the growth comes back
    // negative.
    const qint64 growth = PeakMemoryGrowth([&] { again = stretch(); });
    EXPECT_TRUE(again.sharesPixelsWith(first));
    EXPECT_EQ(shared.bytes(), held);
    if (kMeasuresPeakMemory && growth >= 0)
        EXPECT_LT(growth, pictureBytes / 4) << "the look-up took " << growth << " bytes";
    // The very pixels a drawing without sharing gives.
    const TColor back = RGBColor(0x20, 0x40, 0x60);
    // The reference follows the drawing path by hand: a back-coloured canvas of the full size, the
    // template picture recoloured, then stretched over the whole canvas with edges 5 and 4 and the
    // key colour.
    Bitmap alone(size.width(), size.height(), back);
    Bitmap recoloured;
    AdjustBitmapColors(recoloured, tpl.StateBitmap1, Recoloured());
    StretchTemplateToBitmap(alone, QRect(QPoint(0, 0), size), recoloured,
                            QRect(0, 0, recoloured.width(), recoloured.height()), 5, 4, kKey, back);
    // The cached picture holds exactly those pixels.
    EXPECT_TRUE(again == alone);
}

} // namespace
