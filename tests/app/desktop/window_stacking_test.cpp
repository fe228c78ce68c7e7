// How the program's windows stand on a desktop with a window manager: the
// tool windows above the main window, every dialog and message box above
// the tool windows (and above the dialog it serves), whole and reachable.
// Run by on_a_desktop.sh, which gives it a display and a window manager:
// the stacking is the window manager's, read from the root window.

#include "app/button_themes.h"
#include "app/shipped_files.h"
#include "app/shipped_templates.h"
#include "app/ui/program_windows.h"
#include "app/ui/form_about.h"
#include "menus/ui/form_menu_editor.h"
#include "project/ui/form_examples.h"
#include "project/ui/form_main.h"
#include "project/ui/form_options.h"
#include "menus/ui/form_menu_template.h"
#include "menus/ui/form_mmanager.h"
#include "templates/ui/form_add_theme.h"
#include "templates/ui/form_button_template.h"
#include "templates/ui/form_edit_template.h"
#include "templates/ui/form_open_image.h"
#include "web/ui/form_export_html.h"
#include "web/ui/form_export_image.h"
#include "web/ui/form_preview.h"

#include "support/scoped_config_folder.h"
#include "support/test_files.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The client windows of the desktop, bottom to top, as the window manager
// stacks them.
std::vector<WId> DesktopStacking()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!xprop.waitForFinished(5000))
        return {};
    std::vector<WId> windows;
    const QString output = QString::fromLatin1(xprop.readAllStandardOutput());
    const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto match = id.globalMatch(output); match.hasNext();)
        windows.push_back(WId(match.next().captured().toULongLong(nullptr, 16)));
    return windows;
}

int PlaceIn(const std::vector<WId>& stacking, const QWidget* window)
{
    for (size_t i = 0; i < stacking.size(); ++i)
        if (stacking[i] == window->winId())
            return int(i);
    return -1;
}

QString NameOf(const QWidget* window)
{
    if (!window->objectName().isEmpty())
        return window->objectName();
    return QString::fromLatin1(window->metaObject()->className()) + QLatin1Char(' ') + window->windowTitle();
}

// The program's windows in the window manager's order, for a failure's text.
std::string Describe(const std::vector<WId>& stacking)
{
    QStringList names;
    for (WId id : stacking) {
        QString name = QStringLiteral("0x%1").arg(id, 0, 16);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->internalWinId() == id)
                name = NameOf(window);
        names << name;
    }
    return ("bottom to top: " + names.join(QStringLiteral(", "))).toStdString();
}

std::vector<QWidget*> ToolWindows()
{
    return {FormButtonTemplate, FormOptions, FormPreview};
}

// The main window lowest, the tool windows above it, then `served` (the
// window the dialog was opened from) when given, the dialog on top of them.
bool StandsRight(const std::vector<WId>& stacking, const QWidget* dialog, const QWidget* served)
{
    const int main = PlaceIn(stacking, FormMain);
    const int top = PlaceIn(stacking, dialog);
    if (main < 0 || top < 0)
        return false;
    for (const QWidget* tool : ToolWindows()) {
        const int place = PlaceIn(stacking, tool);
        if (place <= main || place >= top)
            return false;
    }
    return !served || PlaceIn(stacking, served) < top;
}

// The window manager restacks in its own time: the order is given a moment
// to settle before it is judged.
void ExpectAboveToolWindows(const QWidget* dialog, const QWidget* served = nullptr)
{
    SCOPED_TRACE(NameOf(dialog).toStdString());
    std::vector<WId> stacking;
    (void)QTest::qWaitFor(
        [&] {
            stacking = DesktopStacking();
            return StandsRight(stacking, dialog, served);
        },
        3000);
    EXPECT_TRUE(StandsRight(stacking, dialog, served)) << Describe(stacking);
}

// Acts on modal windows as they come up, one step each, in order: a step
// runs once its window is the modal window on top.
class ModalSteps {
public:
    using Match = std::function<bool(QWidget*)>;

    ModalSteps()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { step(); });
        timer_.start();
    }

    ModalSteps& then(Match match, std::function<void(QWidget*)> action)
    {
        steps_.push_back({std::move(match), std::move(action)});
        return *this;
    }

    int left() const { return int(steps_.size()); }
    // Modal windows no step was waiting for; each was closed after a while.
    QStringList strays() const { return strays_; }

private:
    void step()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (busy_ || !modal || !modal->isVisible())
            return;
        if (steps_.empty() || !steps_.front().match(modal)) {
            // Else the command under test would wait for ever.
            if (++waited_ > 300)
                if (auto* stray = qobject_cast<QDialog*>(modal)) {
                    strays_ << NameOf(stray);
                    stray->reject();
                }
            return;
        }
        waited_ = 0;
        busy_ = true;
        const auto action = std::move(steps_.front().action);
        steps_.pop_front();
        action(modal);
        busy_ = false;
    }

    struct Step {
        Match match;
        std::function<void(QWidget*)> action;
    };
    QTimer timer_;
    std::deque<Step> steps_;
    bool busy_ = false;
    int waited_ = 0;
    QStringList strays_;
};

ModalSteps::Match Is(const QWidget* window)
{
    return [window](QWidget* modal) { return modal == window; };
}

template <class Kind>
ModalSteps::Match IsA()
{
    return [](QWidget* modal) { return qobject_cast<Kind*>(modal) != nullptr; };
}

// The native windows a window was given, one after the other: a window
// built anew while on the screen vanishes and comes back under a new one.
class NativeWindows : public QObject {
public:
    explicit NativeWindows(QWidget* window) : window_(window) { window->installEventFilter(this); }
    QList<WId> seen() const { return seen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)) {
            const WId id = window_->internalWinId();
            if (id && (seen_.isEmpty() || seen_.last() != id))
                seen_ << id;
        }
        return false;
    }

private:
    QWidget* window_;
    QList<WId> seen_;
};

void Later(std::function<void()> action)
{
    QTimer::singleShot(0, std::move(action));
}

class WindowStacking : public testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs a display with a window manager: run through on_a_desktop.sh";
        // One theme of one template: a default button, a preview page, and
        // somewhere for the template editor to file its work.
        const ButtonTheme& theme = ShippedButtonThemes().front();
        const Result<int> written = WriteShippedFiles(
            folder.path(), ShippedTemplateFiles({{QString::fromLatin1(theme.name), {DrawShippedTemplate(theme, theme.families.front())}}}));
        ASSERT_TRUE(written) << written.message().toStdString();
        QSettings(QStringLiteral("Corvane"), QStringLiteral("ZDP")).setValue(QStringLiteral("ShowExamplesOnStartup"), 1);
    }

    ScopedProgramFolder folder;
    ScopedConfigFolder config;
};

TEST_F(WindowStacking, DialogsAndMessageBoxesStandAboveTheToolWindowsAndThoseAboveTheMainWindow)
{
    ProgramWindows windows;
    NativeWindows preview(FormPreview);
    ModalSteps steps;

    // At start the examples window comes up inside the first activation,
    // just after the tool windows.
    steps.then(Is(FormExamples), [](QWidget* examples) {
        ExpectAboveToolWindows(examples);
        FormExamples->reject();
    });
    FormMain->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    FormMain->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps.left() == 0; }, 20000)) << "no examples window at start";
    ASSERT_TRUE(QTest::qWaitFor([] { return FormOptions->isVisible() && !QApplication::activeModalWidget(); }));

    // The preview window came up once, with the default button's page in
    // its browser: not shown empty and then built again around the browser.
    EXPECT_NE(FormPreview->WebBrowserPreview(), nullptr);
    EXPECT_EQ(preview.seen().size(), 1) << "the preview window was built again after it showed";

    // The export wizard, its Save As dialog, and a message box over it.
    steps.then(Is(FormExportHtml),
               [](QWidget* wizard) {
                   ExpectAboveToolWindows(wizard);
                   Later([] { FormExportHtml->BtnNext->click(); });
                   Later([] { FormExportHtml->BtnBrowseExportFile->click(); });
               })
        .then(IsA<QFileDialog>(),
              [](QWidget* saveAs) {
                  ExpectAboveToolWindows(saveAs, FormExportHtml);
                  qobject_cast<QDialog*>(saveAs)->reject();
              })
        .then(Is(FormExportHtml), [](QWidget*) { Later([] { FormExportHtml->BtnNext->click(); }); })
        .then(IsA<QMessageBox>(),
              [](QWidget* box) {
                  ExpectAboveToolWindows(box, FormExportHtml);
                  qobject_cast<QDialog*>(box)->reject();
              })
        .then(Is(FormExportHtml), [](QWidget*) { FormExportHtml->reject(); });
    FormMain->TbnExportHtmlClick();
    EXPECT_EQ(steps.left(), 0);

    // The template editor.
    steps.then(Is(FormEditTemplate), [](QWidget* editor) {
        ExpectAboveToolWindows(editor);
        FormEditTemplate->reject();
    });
    FormMain->mnuAddTemplateClick();
    EXPECT_EQ(steps.left(), 0);

    // Dialogs opened from a tool window stand above it too: the menu
    // manager from the options window, a menu template chooser over it, and
    // the theme name from the template browser.
    steps.then(Is(FormMManager),
               [](QWidget* manager) {
                   ExpectAboveToolWindows(manager, FormOptions);
                   Later([] { FormMManager->mnuNewTemplateClick(); });
               })
        .then(Is(FormMenuTemplate),
              [](QWidget* chooser) {
                  ExpectAboveToolWindows(chooser, FormMManager);
                  FormMenuTemplate->reject();
              })
        .then(Is(FormMManager), [](QWidget*) { FormMManager->reject(); });
    FormOptions->BtnMenuManagerClick();
    EXPECT_EQ(steps.left(), 0);

    steps.then(Is(FormAddTheme), [](QWidget* name) {
        ExpectAboveToolWindows(name, FormButtonTemplate);
        FormAddTheme->reject();
    });
    FormButtonTemplate->mnuEditThemeClick();
    EXPECT_EQ(steps.left(), 0);

    // Another program's new window comes up above the tool windows: they
    // stand above the main window only, not above the whole desktop.
    QProcess other;
    other.start(QStringLiteral("xmessage"), {QStringLiteral("-center"), QStringLiteral("another program")});
    ASSERT_TRUE(other.waitForStarted());
    std::vector<WId> stacking;
    const auto otherOnTop = [&] {
        stacking = DesktopStacking();
        if (stacking.empty())
            return false;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->internalWinId() == stacking.back())
                return false;
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(otherOnTop, 5000)) << Describe(stacking);
    other.kill();
    other.waitForFinished();
    EXPECT_TRUE(steps.strays().isEmpty()) << steps.strays().join(QStringLiteral(", ")).toStdString();
    FormMain->Modified = 0;
}

// Where a dialog's frame stands once the window manager has framed it.
std::optional<QRect> FramedGeometry(const QWidget* dialog)
{
    if (!QTest::qWaitFor([&] { return dialog->frameGeometry().top() < dialog->geometry().top(); }, 3000))
        return std::nullopt;
    QTest::qWait(50); // the window manager's last move, if any
    return dialog->frameGeometry();
}

// Centred from the first showing on: the window manager's frame is counted
// before it is drawn, so the first opening stands where every later one does.
TEST_F(WindowStacking, DialogsOpenCentredFromTheirFirstShowing)
{
    QSettings(QStringLiteral("Corvane"), QStringLiteral("ZDP")).setValue(QStringLiteral("ShowExamplesOnStartup"), 0);
    ProgramWindows windows;
    FormMain->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    FormMain->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([] { return FormOptions->isVisible() && FormMain->frameGeometry() != FormMain->geometry(); }));
    QTest::qWait(100);
    const QPoint mainCentre = FormMain->frameGeometry().center();
    const QPoint desktopCentre = QGuiApplication::primaryScreen()->availableGeometry().center();

    const struct {
        QDialog* dialog;
        QPoint centre;
    } dialogs[] = {
        {FormExamples, mainCentre},     {FormExportHtml, mainCentre}, {FormEditTemplate, mainCentre},
        {FormMManager, mainCentre},     {FormAbout, mainCentre},      {FormExportImage, mainCentre},
        {FormMenuEditor, desktopCentre},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.dialog->objectName().toStdString());
        for (int time = 0; time < 3; ++time) {
            SCOPED_TRACE(time == 0 ? "first showing" : "second showing");
            d.dialog->show();
            const std::optional<QRect> frame = FramedGeometry(d.dialog);
            ASSERT_TRUE(frame) << "no frame";
            EXPECT_LE((frame->center() - d.centre).manhattanLength(), 2)
                << "frame centre " << frame->center().x() << "," << frame->center().y() << " wanted " << d.centre.x()
                << "," << d.centre.y();
            d.dialog->hide();
            QCoreApplication::processEvents();
        }
    }
    FormMain->Modified = 0;
}


// The tool windows as they first come up stand apart, frames and all,
// whatever the screen (the test runs on a small one too).
TEST_F(WindowStacking, ToolWindowsDoNotCoverEachOther)
{
    QSettings(QStringLiteral("Corvane"), QStringLiteral("ZDP")).setValue(QStringLiteral("ShowExamplesOnStartup"), 0);
    ProgramWindows windows;
    FormMain->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    FormMain->showMaximized();
    const auto framed = [] {
        for (const QWidget* tool : ToolWindows())
            if (!tool->isVisible() || tool->frameGeometry().top() >= tool->geometry().top())
                return false;
        return true;
    };
    ASSERT_TRUE(QTest::qWaitFor(framed, 10000)) << "the tool windows did not all come up framed";
    QTest::qWait(100); // the window manager's last move, if any

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    SCOPED_TRACE(testing::Message() << "screen " << screen.width() << " x " << screen.height());
    const std::vector<QWidget*> tools = ToolWindows();
    const auto describe = [](const QWidget* window) {
        const QRect frame = window->frameGeometry();
        return testing::Message() << NameOf(window).toStdString() << " " << frame.width() << " x " << frame.height()
                                  << " at " << frame.x() << "," << frame.y();
    };
    for (size_t i = 0; i < tools.size(); ++i) {
        EXPECT_TRUE(screen.contains(tools[i]->frameGeometry())) << describe(tools[i]);
        for (size_t j = i + 1; j < tools.size(); ++j)
            EXPECT_FALSE(tools[i]->frameGeometry().intersects(tools[j]->frameGeometry()))
                << describe(tools[i]) << " covers " << describe(tools[j]);
    }
    FormMain->Modified = 0;
}

// The window a window says it serves (its WM_TRANSIENT_FOR), as the window
// manager reads it; 0 when it names none.
WId TransientFor(const QWidget* window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("WM_TRANSIENT_FOR")});
    if (!xprop.waitForFinished(5000))
        return 0;
    const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    const QRegularExpressionMatch match = id.match(QString::fromLatin1(xprop.readAllStandardOutput()));
    return match.hasMatch() ? WId(match.captured().toULongLong(nullptr, 16)) : 0;
}

// A message that follows a file dialog is given to the window that opened
// the dialog, on the screen, and stands where it stood the time before: a
// dialog's window is made anew at each opening, and a box centred on a
// window whose frame the toolkit has not learnt yet lands half a title bar
// lower.
TEST_F(WindowStacking, AMessageAfterAFileDialogServesTheWindowThatOpenedIt)
{
    QSettings(QStringLiteral("Corvane"), QStringLiteral("ZDP")).setValue(QStringLiteral("ShowExamplesOnStartup"), 0);
    const QString picture = folder.write(QStringLiteral("picture.png"), QByteArray("\x89PNG\r\n\x1a\n not a bitmap"));
    ProgramWindows windows;
    FormMain->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    FormMain->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([] { return FormOptions->isVisible() && FormMain->frameGeometry() != FormMain->geometry(); }));

    struct Seen {
        WId served = 0;
        WId opener = 0; // the strip dialog's window as the box came up
        std::optional<QRect> frame;
    };
    std::vector<Seen> boxes;
    ModalSteps steps;
    const auto openAFile = [](QWidget*) { Later([] { FormOpenImage->BtnOpenFile->click(); }); };
    const auto pickThePicture = [&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        files->selectFile(picture);
        Later([files] { static_cast<QDialog*>(files)->accept(); });
    };
    const auto lookAtTheBox = [&](QWidget* box) {
        boxes.push_back({TransientFor(box), FormOpenImage->internalWinId(), FramedGeometry(box)});
        qobject_cast<QDialog*>(box)->accept();
    };
    const auto loadABitmap = [](QWidget*) { Later([] { FormEditTemplate->BtnLoadBitmap->click(); }); };
    steps.then(Is(FormEditTemplate), loadABitmap);
    // Three times the whole way, the strip dialog closed in between: three
    // of its windows, one after the other.
    for (int time = 0; time < 3; ++time)
        steps.then(Is(FormOpenImage), openAFile)
            .then(IsA<QFileDialog>(), pickThePicture)
            .then(IsA<QMessageBox>(), lookAtTheBox)
            .then(Is(FormOpenImage), [](QWidget*) { FormOpenImage->reject(); })
            .then(Is(FormEditTemplate), time < 2 ? loadABitmap : [](QWidget*) { FormEditTemplate->reject(); });
    FormMain->mnuAddTemplateClick();
    EXPECT_EQ(steps.left(), 0);
    EXPECT_TRUE(steps.strays().isEmpty()) << steps.strays().join(QStringLiteral(", ")).toStdString();

    ASSERT_EQ(boxes.size(), 3u);
    for (const Seen& box : boxes) {
        EXPECT_EQ(box.served, box.opener) << "the box serves 0x" << std::hex << box.served
                                          << ", the window that opened the file dialog is 0x" << box.opener;
        ASSERT_TRUE(box.frame) << "no frame";
    }
    for (size_t time = 1; time < boxes.size(); ++time)
        EXPECT_EQ(boxes[time].frame->topLeft(), boxes[0].frame->topLeft())
            << "first at " << boxes[0].frame->x() << "," << boxes[0].frame->y() << ", then at "
            << boxes[time].frame->x() << "," << boxes[time].frame->y();
    FormMain->Modified = 0;
}

} // namespace
