// The shape of the program's windows that the user relies on: the tool
// windows stay, the main tool bar is one row.
#include "canvas_fixture.h"

#include "templates/ui/form_button_template.h"

#include <QCloseEvent>
#include <QSpontaneKeyEvent>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

using namespace canvas_test;

namespace {

// What a window manager's close box sends: a close event to the window.
bool closeBoxClicked(QWidget* window)
{
    // A close event built here and delivered the way the window system would deliver a close-box
    // click.
    QCloseEvent event;
    // The spontaneous mark is the only difference from the close() the program makes itself. The
    // test below needs the window to refuse this kind of close and accept the other.
    QSpontaneKeyEvent::setSpontaneous(&event);
    // The event goes to the QWindow behind the widget, which exists only once the widget has been
    // shown.
    QCoreApplication::sendEvent(window->windowHandle(), &event);
    QCoreApplication::processEvents();
    // Accepted means the window let itself be closed. False means it refused.
    return event.isAccepted();
}

TEST_F(CanvasTest, ToolWindowsRefuseTheUsersCloseButNotTheProgramsOwn)
{
    // Each tool window is checked the same way, and the trace names the window in any failure.
    for (QWidget* window : std::initializer_list<QWidget*>{FormButtonTemplate, FormOptions}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        // Waiting for exposure makes sure windowHandle() is real before closeBoxClicked uses it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(closeBoxClicked(window));
        EXPECT_TRUE(window->isVisible()) << "it survives the close request";
        // close() sends a close event that is not spontaneous, so the same window that refused the
        // close box must accept this one.
        EXPECT_TRUE(window->close()) << "the program itself still closes it";
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(CanvasTest, TheMainToolBarHoldsItsButtonsInOneRow)
{
    // The fixed width is meant to give the row room for every button. Processing events lets the
    // layout settle before positions are read.
    FormMain->resize(1280, 900);
    QCoreApplication::processEvents();
    // The top of TbnNew, in FormMain coordinates, is the row's reference. Every other checked
    // button must share this y.
    const int top = FormMain->TbnNew->mapTo(FormMain, QPoint(0, 0)).y();
    for (QToolButton* b : {FormMain->TbnMenu, FormMain->TbnExportImage, FormMain->TbnExportHtml, FormMain->TbnPreview}) {
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
        EXPECT_EQ(b->mapTo(FormMain, QPoint(0, 0)).y(), top) << b->objectName().toStdString();
    }
    // A bar shorter than two buttons cannot hold a second row.
    EXPECT_LT(FormMain->ToolBarMain->height(), 2 * FormMain->TbnNew->height());
}

TEST_F(CanvasTest, TheCanvasButtonsPressAndReleaseHandlersDriveTheSelection)
{
    addTemplate();
    makeButtons(3);
    // widget(2) is the third button, as the bar string shows, so Ctrl and left button add it to
    // the selection of the first.
    select("x..");
    widget(2)->ButtonMouseDown(Qt::LeftButton, Qt::ControlModifier, 3, 3);
    widget(2)->ButtonMouseUp(Qt::LeftButton, Qt::ControlModifier, 3, 3);
    EXPECT_EQ(bar(), "*Button1 Button2 *Button3");
    // A right press with no modifiers must leave the selection as it was.
    widget(1)->ButtonMouseDown(Qt::RightButton, {}, 3, 3);
    EXPECT_EQ(bar(), "*Button1 Button2 *Button3") << "other mouse buttons do nothing";
}

} // namespace
