/*
 * Tests WebButtonModel, the state behind a web button. The model takes its own copies of a
 * template and a button setting, RenderStates builds the state images, and ShowIdleState picks the
 * picture to show. The Down flag selects the pressed image, and Selected draws an inverted dotted
 * frame on a copy of that picture. Tests also cover ShowState for the hot and down states, and the
 * free DrawSelectionFrame function, which walks the picture's edge and inverts every other pixel.
 */
#include "rendering/button_render.h"
#include "rendering/selection_frame.h"
#include "rendering/web_button_model.h"

#include <gtest/gtest.h>

namespace {

// down decides whether state 3 is present; the three 6x6 pictures are red, green and blue.
TTemplateConfig ThreeStateTemplate(bool down = true)
{
    TTemplateConfig t;
    t.Name = QStringLiteral("three");
    t.StateImage1 = 1;
    t.StateImage2 = 2;
    t.StateImage3 = down ? 3 : -1;
    t.StateBitmap1 = Bitmap(6, 6, RGBColor(200, 0, 0));
    t.StateBitmap2 = Bitmap(6, 6, RGBColor(0, 200, 0));
    t.StateBitmap3 = Bitmap(6, 6, RGBColor(0, 0, 200));
    t.TransparentColor = clWhite;
    t.Prev = &t; // library links must not reach a copy
    return t;
}

TButtonConfig Config()
{
    TButtonConfig c;
    c.Width = 30;
    c.Height = 10;
    c.Hint = QStringLiteral("Go home");
    // Non-zero fit values, so the test can see that the model resets them to 0.
    c.FitToLargest = -1;
    c.FitWidth = 99;
    c.FitHeight = 99;
    return c;
}

} // namespace

TEST(WebButtonModel, TakesDeepCopiesWithoutFitSizeOrLibraryLinks)
{
    TTemplateConfig t = ThreeStateTemplate();
    TButtonConfig c = Config();
    WebButtonModel button(t, c);
    // Changing the originals after construction must not reach the model, so the model holds deep
    // copies.
    t.StateBitmap1.fill(clBlack);
    c.Text = QStringLiteral("changed");
    EXPECT_EQ(button.Template.StateBitmap1.pixel(0, 0), RGBColor(200, 0, 0));
    EXPECT_EQ(button.Template.Prev, nullptr);
    EXPECT_TRUE(button.Config.Text.isEmpty());
    EXPECT_EQ(button.Config.FitToLargest, 0);
    EXPECT_EQ(button.Config.FitWidth, 0);
    EXPECT_EQ(button.Config.Hint, QStringLiteral("Go home"));
    EXPECT_TRUE(button.NormalImage.isEmpty());
    EXPECT_EQ(button.Selected, 0);
    EXPECT_EQ(button.Down, 0);
}

TEST(WebButtonModel, IdleStateShowsNormalOrLatchedImage)
{
    WebButtonModel button(ThreeStateTemplate(), Config());
    button.RenderStates();
    EXPECT_FALSE(button.HasPicture()); // rendering alone shows nothing
    button.ShowIdleState();
    ASSERT_TRUE(button.HasPicture());
    EXPECT_EQ(button.Picture(), button.NormalImage);
    // The control size comes from the settings (30x10), not from the 6x6 bitmaps.
    EXPECT_EQ(button.ControlSize(), QSize(30, 10));
    EXPECT_TRUE(button.ShowHint());
    EXPECT_EQ(button.Hint(), QStringLiteral("Go home"));

    // A latched button (Down -1) idles on its pressed image.
    button.Down = -1;
    button.ShowIdleState();
    EXPECT_EQ(button.Picture(), button.DownImage);

    // Latched, but the template has no pressed image: the normal one.
    WebButtonModel noDown(ThreeStateTemplate(false), Config());
    noDown.RenderStates();
    noDown.Down = -1;
    noDown.ShowIdleState();
    EXPECT_EQ(noDown.Picture(), noDown.NormalImage);

    // The pressed image needs both the state number and a picture.
    button.Template.StateImage3 = 0;
    button.ShowIdleState();
    EXPECT_EQ(button.Picture(), button.NormalImage);
    button.Template.StateImage3 = 3;
    // A state number with no rendered picture also counts as absent.
    button.DownImage.clear();
    button.ShowIdleState();
    EXPECT_EQ(button.Picture(), button.NormalImage);

    // Neither image: nothing is shown, and the control keeps its size.
    button.Template.StateImage1 = 0;
    button.ShowIdleState();
    EXPECT_FALSE(button.HasPicture());
    EXPECT_EQ(button.ControlSize(), QSize(30, 10));
}

TEST(WebButtonModel, SelectionFrameIsDrawnOnACopyOnly)
{
    WebButtonModel button(ThreeStateTemplate(), Config());
    button.RenderStates();
    const Bitmap normal = button.NormalImage;
    button.Selected = -1;
    button.ShowIdleState();
    EXPECT_EQ(button.NormalImage, normal);
    const Bitmap& shown = button.Picture();
    // Dots: every other pixel along the edge is inverted, the inside untouched.
    const TColor inner = normal.pixel(15, 5);
    // Inversion flips all 24 colour bits: a channel of 200 becomes 55 and a channel of 0 becomes
    // 255, whatever the channel order.
    EXPECT_EQ(shown.pixel(0, 0), ColorToRGB(~normal.pixel(0, 0) & 0xFFFFFFu));
    EXPECT_EQ(shown.pixel(1, 0), normal.pixel(1, 0));
    EXPECT_EQ(shown.pixel(2, 0), ColorToRGB(~normal.pixel(2, 0) & 0xFFFFFFu));
    EXPECT_EQ(shown.pixel(15, 5), inner);
    // Drawing the frame again takes it away.
    button.DrawSelectionFrame();
    EXPECT_EQ(button.Picture(), normal);
}

TEST(WebButtonModel, ShowStateChangesNothingForAnAbsentImage)
{
    WebButtonModel button(ThreeStateTemplate(false), Config());
    button.RenderStates();
    button.ShowIdleState();
    // ShowState returns whether it changed the picture. The hot image exists, but the down image
    // does not, so the hot picture stays.
    EXPECT_TRUE(button.ShowState(kStateHot));
    EXPECT_EQ(button.Picture(), button.HotImage);
    EXPECT_FALSE(button.ShowState(kStateDown));
    EXPECT_EQ(button.Picture(), button.HotImage);
    EXPECT_FALSE(button.isStateImagePresent(kStateDown));
}

TEST(WebButtonModel, FrameWithoutPictureUsesABlankOfTheControlSize)
{
    TTemplateConfig t = ThreeStateTemplate();
    t.StateImage1 = -1; // no normal image at all
    WebButtonModel button(t, Config());
    button.RenderStates();
    button.Selected = -1;
    button.ShowIdleState();
    ASSERT_TRUE(button.HasPicture());
    EXPECT_EQ(button.Picture().width(), 30);
    // The blank is white; the frame inverts (0,0) to black and skips (1,0).
    EXPECT_EQ(button.Picture().pixel(0, 0), clBlack);
    EXPECT_EQ(button.Picture().pixel(1, 0), clWhite);
}

TEST(SelectionFrame, DotsFollowThePathOnce)
{
    // The walk visits each of the 10 edge pixels once, clockwise from (0,0), and inverts those at
    // even steps 0, 2, 4, 6 and 8: (0,0), (2,0), (3,1), (2,2) and (0,2). No corner is inverted
    // twice.
    Bitmap b(4, 3, clWhite);
    DrawSelectionFrame(b);
    // Path: (0,0) (1,0) (2,0) | (3,0) (3,1) | (3,2) (2,2) (1,2) | (0,2) (0,1)
    const char* expected[] = {"X.X.", "...X", "X.X."};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(b.pixel(x, y), expected[y][x] == 'X' ? clBlack : clWhite) << x << "," << y;
    // For a one-pixel-wide strip, the path is just (0,0), (0,1) and (0,2), with the two ends
    // inverted.
    Bitmap line(1, 3, clWhite);
    DrawSelectionFrame(line);
    EXPECT_EQ(line.pixel(0, 0), clBlack);
    EXPECT_EQ(line.pixel(0, 1), clWhite);
    EXPECT_EQ(line.pixel(0, 2), clBlack);
}
