/*
 * Checks the TWebButton widget: it takes its size and tooltip from the button settings, paints the
 * picture for each state, and reports mouse events through signals. Between calls, the tests read
 * back what was painted by grabbing the widget. The control stays hidden until RenderStates and
 * ShowIdleState have run and the widget is shown explicitly.
 */
#include "rendering/button_render.h"
#include "rendering/ui/web_button.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Two solid 8x8 state pictures, red for the normal state and green for the hot state, with white
// as the transparent colour.
TTemplateConfig Template()
{
    TTemplateConfig t;
    t.StateImage1 = 1;
    t.StateImage2 = 2;
    t.StateImage3 = -1;
    t.StateBitmap1 = Bitmap(8, 8, RGBColor(200, 0, 0));
    t.StateBitmap2 = Bitmap(8, 8, RGBColor(0, 200, 0));
    t.TransparentColor = clWhite;
    return t;
}

TButtonConfig Config()
{
    TButtonConfig c;
    c.Width = 40;
    c.Height = 16;
    c.Hint = QStringLiteral("Contact us");
    return c;
}

// Renders the widget into an image and reads one pixel, so each check sees what was actually
// painted.
QRgb Shown(TWebButton& button, QPoint at)
{
    return button.grab().toImage().pixel(at);
}

} // namespace

TEST(WebButtonWidget, ShowsItsPictureAtItsSizeWithTheHint)
{
    QWidget canvas;
    TWebButton button(&canvas, Template(), Config());
    EXPECT_FALSE(button.isVisibleTo(&canvas));
    button.RenderStates();
    button.ShowIdleState();
    EXPECT_EQ(button.size(), QSize(40, 16));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Contact us"));
    canvas.show();
    button.show();
    // The centre of the 40x16 control shows the red normal picture.
    EXPECT_EQ(Shown(button, {20, 8}), qRgb(200, 0, 0));

    EXPECT_TRUE(button.ShowState(kStateHot));
    EXPECT_EQ(Shown(button, {20, 8}), qRgb(0, 200, 0));

    // The selection frame inverts the corner pixel, so red 200 becomes 255-200 = 55 while green
    // and blue go from 0 to 255; the centre stays red.
    button.Selected = -1;
    button.ShowIdleState();
    EXPECT_EQ(Shown(button, {0, 0}), qRgb(255 - 200, 255, 255));
    EXPECT_EQ(Shown(button, {20, 8}), qRgb(200, 0, 0));
}

TEST(WebButtonWidget, ReportsTheMouse)
{
    QWidget canvas;
    TWebButton button(&canvas, Template(), Config());
    button.RenderStates();
    button.ShowIdleState();
    canvas.show();
    button.show();
    QSignalSpy entered(&button, &TWebButton::mouseEntered);
    QSignalSpy left(&button, &TWebButton::mouseLeft);
    QSignalSpy pressed(&button, &TWebButton::mousePressed);
    QSignalSpy released(&button, &TWebButton::mouseReleased);

    // A single enter followed by a single leave must give one signal each; the first argument of
    // the entered signal is the button itself.
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QCoreApplication::sendEvent(&button, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    // Pressing and releasing with different buttons shows that each signal carries its own event's
    // button (argument 1) and modifiers (argument 2).
    QTest::mousePress(&button, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    QTest::mouseRelease(&button, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));

    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).value<TWebButton*>(), &button);
    EXPECT_EQ(left.count(), 1);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(1).value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(pressed.at(0).at(2).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.at(0).at(1).value<Qt::MouseButton>(), Qt::RightButton);
}
