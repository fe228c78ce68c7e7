#include "canvas_fixture.h"
#include "support/ui/pointer_position.h"

#include <QComboBox>
#include <QCursor>
#include <QMenu>

#include <functional>

using namespace canvas_test;

namespace {

// The colour the canvas button shows inside its frame, read from what the
// widget paints.
TColor ShownColor(TWebButton* button)
{
    const QImage image = button->grab().toImage();
    const QRgb c = image.pixel(3, 3);
    return RGBColor(std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c)));
}

// Another window becomes the active one, then window again.
void ActivateAgain(QWidget* window)
{
    FormOptions->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([] { return FormOptions->isActiveWindow(); }));
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow(); }));
}

bool Framed(const WebButtonModel& button)
{
    // The frame inverts the top-left pixel.
    return button.Picture().pixel(0, 0) != button.Picture().pixel(2, 2);
}

TEST_F(CanvasTest, HoverPressAndReleaseWithTheMouse)
{
    addTemplate();
    FormMain->CmbState->setCurrentIndex(2); // "3 state"
    makeButtons(2);
    TWebButton* first = widget(0);
    TWebButton* second = widget(1);
    ASSERT_TRUE(second->Selected);
    ASSERT_FALSE(first->Selected);
    EXPECT_EQ(ShownColor(first), kNormalColor);

    QTest::mouseMove(first, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownColor(first), kHotColor);

    QTest::mousePress(first, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(ShownColor(first), kDownColor);
    EXPECT_TRUE(first->Selected);
    EXPECT_TRUE(Framed(*first));
    EXPECT_FALSE(second->Selected);
    EXPECT_FALSE(Framed(*second));

    QTest::mouseRelease(first, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(ShownColor(first), kHotColor);
    EXPECT_TRUE(Framed(*first));

    QTest::mouseMove(second, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownColor(first), kNormalColor);
    EXPECT_EQ(ShownColor(second), kHotColor);
}

// A popup menu holds the pointer while it is open: a button that showed its
// mouse-over look when the menu opened hears no leave when the pointer moves
// away and the menu is closed with Escape (the window system reports no
// crossing for a released grab). Closing a menu, or the window becoming
// active again, looks where the pointer is. The button here heard its enter
// and then nothing, with the pointer elsewhere.
TEST_F(CanvasTest, AMouseOverLookLeftBehindByAPopupMenuGoesWhenTheMenuCloses)
{
    addTemplate();
    FormMain->CmbState->setCurrentIndex(2); // "3 state"
    makeButtons(2);
    TWebButton* first = widget(0);
    const QPoint away = FormMain->ButtonListArea->mapToGlobal(QPoint(300, 300));
    ASSERT_FALSE(first->geometry().contains(FormMain->ButtonListArea->mapFromGlobal(away)));
    const RestoredPointerPosition restored;
    QCursor::setPos(away);
    QCoreApplication::processEvents();

    const auto closeMenu = [&](QMenu* menu) {
        return [menu, away] {
            menu->popup(away + QPoint(100, 60));
            EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
            QTest::keyClick(menu, Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }));
        };
    };
    const struct {
        const char* what;
        std::function<void()> happen;
    } cases[] = {
        {"New menu", closeMenu(FormMain->PMNew)},
        {"Preview menu", closeMenu(FormMain->PMPreview)},
        {"Project menu", closeMenu(FormMain->mnuFile)},
        {"window active again", [] { ActivateAgain(FormMain); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(first->mapToGlobal(QPoint(5, 5))));
        QCoreApplication::sendEvent(first, &enter);
        ASSERT_EQ(ShownColor(first), kHotColor);
        c.happen();
        QTest::qWait(20);
        EXPECT_EQ(ShownColor(first), kNormalColor);
    }

    // A button the pointer is really over keeps its look.
    QCursor::setPos(first->mapToGlobal(QPoint(5, 5)));
    QTest::mouseMove(first, QPoint(5, 5));
    QCoreApplication::processEvents();
    ASSERT_EQ(ShownColor(first), kHotColor);
    ActivateAgain(FormMain);
    QTest::qWait(20);
    EXPECT_EQ(ShownColor(first), kHotColor);
}

TEST_F(CanvasTest, ClickOnTheSelectedButtonKeepsItsFrame)
{
    addTemplate();
    FormMain->CmbState->setCurrentIndex(0); // "1 state": the press shows no other image
    makeButtons(1);
    TWebButton* button = widget(0);
    ASSERT_TRUE(button->Selected);
    ASSERT_TRUE(Framed(*button));
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(Framed(*button));
    QTest::mouseClick(button, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    EXPECT_TRUE(Framed(*button));
}

TEST_F(CanvasTest, RightClicksChangeNothing)
{
    addTemplate();
    FormMain->CmbState->setCurrentIndex(3);
    makeButtons(2);
    TWebButton* first = widget(0);
    const Bitmap before = first->Picture();
    FormMain->Modified = 0;
    QTest::mouseClick(first, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(first, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(first->Selected);
    EXPECT_EQ(first->Down, 0);
    EXPECT_TRUE(widget(1)->Selected);
    EXPECT_EQ(first->Picture(), before);
    EXPECT_EQ(FormMain->Modified, 0);
}

TEST_F(CanvasTest, ShiftAndCtrlClicksSelectAndShowTheFirstSelected)
{
    addTemplate();
    makeButtons(4);
    FormMain->ButtonList.button(0)->Config.Brightness = 11;
    QTest::mouseClick(widget(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(widget(2), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    EXPECT_EQ(bar(), "*Button1 *Button2 *Button3 Button4");
    QTest::mouseClick(widget(3), Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    EXPECT_EQ(bar(), "*Button1 *Button2 *Button3 *Button4");
    // The options window shows the first selected button.
    EXPECT_EQ(FormOptions->udBrightness->position(), 11);
    EXPECT_EQ(FormMain->Modified, -1);
}

TEST_F(CanvasTest, ToggleLatchWithTheMouse)
{
    addTemplate();
    FormMain->CmbState->setCurrentIndex(3);
    makeButtons(2);
    QTest::mouseClick(widget(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(widget(0)->Down, -1);
    EXPECT_EQ(ShownColor(widget(0)), kDownColor);
    QTest::mouseClick(widget(1), Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    EXPECT_EQ(widget(0)->Down, 0);
    EXPECT_EQ(widget(1)->Down, -1);
    EXPECT_EQ(ShownColor(widget(0)), kNormalColor);
    EXPECT_EQ(bar(), "*Button1 *Button2");
    // A press on the latched button changes nothing, not even the selection.
    QTest::mouseClick(widget(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(bar(), "*Button1 *Button2");
    EXPECT_EQ(ShownColor(widget(1)), kDownColor);
}

} // namespace
