// The examples window with the real browser engine, as a user meets it the
// first time it opens after start-up.

#include "platform/local_pages.h"
#include "platform/ui/embedded_browser.h"
#include "project/project_file.h"
#include "project/ui/canvas_fixture.h"
#include "project/ui/form_examples.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWebEngineView>

namespace {

class ExamplesWindowBrowserTest : public canvas_test::CanvasTest {
protected:
    void beforeStart() override
    {
        TProject project;
        TButtonConfig config;
        config.Text = QStringLiteral("One");
        config.Width = 40;
        config.Height = 20;
        project.Buttons.push_back({*canvas_test::SolidTemplate(), config});
        folder.write(QStringLiteral("examples/One.zdp"), WriteProject(project));
        folder.write(QStringLiteral("examples/One/preview.html"), "<html><body><p>One</p></body></html>");
    }
};

// Whether a click on the main window's "Project" menu title opens that menu.
// The click goes to the main window as the window system delivers it, so
// that a modal window blocks it as it blocks the user's.
bool ProjectMenuOpensOnClick()
{
    QMenuBar* bar = FormMain->MainMenu;
    const QPoint title = bar->actionGeometry(bar->actions().constFirst()).center();
    QTest::mouseClick(FormMain->windowHandle(), Qt::LeftButton, Qt::NoModifier, bar->mapTo(FormMain, title));
    const bool opened = FormMain->mnuFile->isVisible();
    if (opened)
        FormMain->mnuFile->close();
    return opened;
}

} // namespace

// Its browser view must not come after the window is up: on a display the
// window is then built anew without its modality, and the main window's
// menus, Exit included, stay open to the user behind it. (Offscreen the
// window is not built anew: there the view must be in place when the window
// shows.) The same test runs on a virtual display, see tests/CMakeLists.txt.
TEST_F(ExamplesWindowBrowserTest, BlocksTheMainWindowFromItsFirstOpening)
{
    ASSERT_EQ(FormExamples->WebBrowserPreview(), nullptr) << "the browser starts only when the window shows";
    ASSERT_TRUE(ProjectMenuOpensOnClick()) << "without the examples window the menu opens";

    struct ShowWatch : QObject {
        std::vector<bool> viewAtShow;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Show)
                viewAtShow.push_back(FormExamples->WebBrowserPreview() != nullptr);
            return false;
        }
    } showWatch;
    FormExamples->installEventFilter(&showWatch);

    std::vector<bool> menuOpened;
    QPointer<QTimer> watcher = new QTimer;
    QObject::connect(watcher, &QTimer::timeout, [&] {
        // Once the page shows: the view and its window are then complete.
        EmbeddedBrowser* browser = FormExamples->WebBrowserPreview();
        auto* view = browser ? qobject_cast<QWebEngineView*>(browser->widget()) : nullptr;
        if (!FormExamples->isVisible() || !view || ShownLocalPages().pageOf(view->url()) != FormExamples->PreviewAddress() || !view->focusProxy())
            return;
        watcher->stop();
        EXPECT_EQ(QApplication::activeModalWidget(), FormExamples);
        menuOpened.push_back(ProjectMenuOpensOnClick());
        FormExamples->BtnCancel->click();
    });
    for (int opening = 0; opening < 2; ++opening) {
        watcher->start(5);
        FormMain->Modified = 0;
        FormMain->mnuPopupNewExamplesClick();
    }
    delete watcher;
    FormExamples->removeEventFilter(&showWatch);
    EXPECT_EQ(showWatch.viewAtShow, (std::vector<bool>{true, true}));
    ASSERT_EQ(menuOpened.size(), 2u);
    EXPECT_FALSE(menuOpened[0]) << "first opening";
    EXPECT_FALSE(menuOpened[1]) << "second opening";
}
