// The preview window with the real browser engine: the page the main window
// writes, its pictures and its roll-over, as a user sees them.

#include "platform/local_pages.h"
#include "platform/ui/embedded_browser.h"
#include "project/ui/canvas_fixture.h"
#include "web/ui/form_preview.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

namespace {

class PreviewWindowBrowserTest : public canvas_test::CanvasTest {
protected:
    QWebEngineView* view() const
    {
        EmbeddedBrowser* browser = FormPreview->WebBrowserPreview();
        return browser ? qobject_cast<QWebEngineView*>(browser->widget()) : nullptr;
    }

    // The script's value, invalid when it does not answer in time.
    QVariant js(const QString& script)
    {
        struct Answer {
            bool done = false;
            QVariant value;
        };
        auto answer = std::make_shared<Answer>(); // outlives a late callback
        view()->page()->runJavaScript(script, [answer](const QVariant& v) {
            answer->value = v;
            answer->done = true;
        });
        return QTest::qWaitFor([&] { return answer->done; }, 10000) ? answer->value : QVariant();
    }

    // The view shows the local page url, loaded with every picture.
    bool waitForPage(const QUrl& url)
    {
        return QTest::qWaitFor(
            [&] {
                return view() && ShownLocalPages().pageOf(view()->url()) == url
                       && js(QStringLiteral("document.readyState == 'complete' && document.images.length > 0 && "
                                            "Array.from(document.images).every(i => i.complete)"))
                              .toBool();
            },
            30000);
    }

    // A real mouse move over the centre of the index-th image.
    void moveMouseOverImage(int index)
    {
        const QVariantList box =
            js(QStringLiteral("(() => { const r = document.images[%1].getBoundingClientRect();"
                              " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                   .arg(index))
                .toList();
        ASSERT_EQ(box.size(), 2);
        const QPointF at(box[0].toDouble(), box[1].toDouble());
        QWidget* input = view()->focusProxy() ? view()->focusProxy() : view();
        const QPointF local = input->mapFrom(view(), at.toPoint());
        QMouseEvent move(QEvent::MouseMove, local, input->mapTo(input->window(), local), input->mapToGlobal(local),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier, QPointingDevice::primaryPointingDevice());
        QCoreApplication::sendEvent(input, &move);
    }
};

} // namespace

TEST_F(PreviewWindowBrowserTest, ShowsThePageWithEachButtonsPictureAndItsRollOver)
{
    FormMain->CmbState->setCurrentIndex(2);
    addTemplate();
    makeButtons(3);
    FormMain->ButtonList.button(1)->Config.Width = 140; // buttons of different widths
    FormMain->RelayoutButtons(false);
    FormPreview->btnRefreshClick();

    const QUrl page = QUrl::fromLocalFile(folder.path() + QStringLiteral("preview/preview.html"));
    ASSERT_TRUE(waitForPage(page));
    const QVariantList widths = js(QStringLiteral("Array.from(document.images).map(i => i.naturalWidth)")).toList();
    ASSERT_EQ(widths.size(), FormMain->ButtonList.count());
    for (int i = 0; i < widths.size(); ++i)
        EXPECT_EQ(widths[i].toInt(), FormMain->ButtonList.button(i)->NormalImage.width()) << "button " << i;

    // The mouse over the second button shows its mouse-over picture. Until
    // the page is first drawn the engine drops mouse moves: move again.
    const auto src = [&] { return js(QStringLiteral("document.images[1].src")).toString(); };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            moveMouseOverImage(1);
            return src().endsWith(QStringLiteral("tbtn1_1.gif"));
        },
        10000))
        << src().toStdString();
}

TEST_F(PreviewWindowBrowserTest, NewWindowOpensInTheDefaultBrowser)
{
    const QString path = folder.write(QStringLiteral("preview/links.html"),
                                      "<html><body><img src=\"none.gif\" width=\"1\" height=\"1\"></body></html>");
    FormPreview->Navigate(QUrl::fromLocalFile(path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view() && ShownLocalPages().pageOf(view()->url()) == QUrl::fromLocalFile(path); },
                                30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return js(QStringLiteral("document.readyState")) == QStringLiteral("complete"); },
                                30000));
    js(QStringLiteral("window.open('https://example.invalid/next.html'); true"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !desktop.opened.isEmpty(); }, 10000));
    EXPECT_EQ(desktop.opened, QStringList{QStringLiteral("https://example.invalid/next.html")});
}
