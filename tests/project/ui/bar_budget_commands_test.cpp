// The commands that grow the bar weigh it first: a project, a size, a
// template or an Add that would take the bar far past any real one is
// refused with the size, and the project stays as it was. Running out of
// memory while the bar is drawn does the same; templates given to many
// buttons are held once.
#include "canvas_fixture.h"

#include "platform/out_of_memory.h"
#include "platform/ui/guarded_application.h"
#include "project/project_file.h"
#include "rendering/button_render.h"
#include "support/bomb_files.h"
#include "support/large_bar_files.h"
#include "support/memory_limit.h"
#include "support/peak_memory.h"

#include <QFile>
#include <QLineEdit>

#include <new>
#include <stdexcept>

using namespace canvas_test;

namespace {

class BarBudgetCommands : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        addTemplate();
    }

    QString write(const char* name, const QByteArray& bytes) const
    {
        const QString path = folder.path() + QString::fromLatin1(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }

    // A current project the refused commands must leave alone.
    void makeKeptProject(int buttons)
    {
        makeButtons(buttons);
        FormMain->ProjectFileName = QStringLiteral("kept.zdp");
        FormMain->Modified = -1;
        keptBar = bar();
    }

    void expectKept() const
    {
        EXPECT_EQ(bar(), keptBar);
        EXPECT_EQ(FormMain->ProjectFileName, QStringLiteral("kept.zdp"));
        EXPECT_EQ(FormMain->Modified, -1);
    }

    QString lastMessage() const { return desktop.messages.empty() ? QString() : desktop.messages.back().text; }

    std::string keptBar;
};

// 1,000 buttons of 1000 x 1000 pixels with 1 x 1 states: half a megabyte
// on disk, some 11 GB once drawn. Opening it grew the program until it ended.
TEST_F(BarBudgetCommands, AProjectOfHugeButtonsIsRefusedBeforeAnythingIsDrawn)
{
    makeKeptProject(2);
    TProject huge = large_bar_files::LargeButtonsProject(1000, 1000);
    const QByteArray bytes = WriteProject(huge);
    ASSERT_LT(bytes.size(), 1 << 20);
    const QString path = write("huge.zdp", bytes);

    bool opened = true;
    const qint64 growth = PeakMemoryGrowth([&] { opened = FormMain->LoadProject(path); });
    EXPECT_FALSE(opened);
    expectKept();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("huge.zdp"))) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("11444.1 MB"))) << lastMessage().toStdString();
    if (kMeasuresPeakMemory && growth >= 0) {
        EXPECT_LT(growth, 64 << 20);
    }
}

// An auto-sized button grows to its icon: with the largest icon it is drawn
// at the largest button size. One such button is a bar; five are not.
TEST_F(BarBudgetCommands, AutoSizedButtonsWithTheLargestIconOpenWithinTheBudget)
{
    write("images_big.bmp", bomb_files::SolidRleBmp(bomb_files::Rle::Eight, 4096, 4096));
    auto project = [](int buttons) {
        TProject p = large_bar_files::LargeButtonsProject(buttons, 10);
        for (TProjectButton& b : p.Buttons) {
            b.Config.AutoSize = -1;
            b.Config.NormalIcon = b.Config.HotIcon = QStringLiteral("images_big.bmp");
        }
        return WriteProject(p);
    };
    makeKeptProject(2);
    const QString five = write("five.zdp", project(5));
    EXPECT_FALSE(FormMain->LoadProject(five));
    expectKept();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("MB"))) << lastMessage().toStdString();

    const QString one = write("one.zdp", project(1));
    bool opened = false;
    const qint64 growth = PeakMemoryGrowth([&] { opened = FormMain->LoadProject(one); });
    ASSERT_TRUE(opened) << lastMessage().toStdString();
    const WebButtonModel* b = FormMain->ButtonList.button(0);
    EXPECT_EQ(b->NormalImage.width(), kMaxButtonSide);
    if (kMeasuresPeakMemory && growth >= 0) {
        EXPECT_LT(growth, qint64(kBarPictureBudget));
    }
}

TEST_F(BarBudgetCommands, ASizeEditThatWouldPassTheBudgetChangesNoButton)
{
    makeKeptProject(50);
    select(std::string(50, 'x'));
    TFormOptions& w = *FormOptions;
    // Auto size off, as a click on its box: the size controls come alive.
    w.ChkAutosize->setChecked(false);
    w.ChkAutosizeMouseUp();
    ASSERT_TRUE(w.UpDownHeight->isEnabled());
    w.UpDownHeight->setPosition(1000);
    w.UpDownHeightClick();
    ASSERT_EQ(FormMain->ButtonList.button(49)->Config.Height, 1000) << "a bar of 50 buttons 1000 high fits";
    const int width = FormMain->ButtonList.button(0)->Config.Width;
    const std::size_t messages = desktop.messages.size();

    FormMain->Modified = 0;
    w.UpDownWidth->setPosition(1000);
    w.UpDownWidthClick();
    ASSERT_EQ(desktop.messages.size(), messages + 1);
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("MB"))) << lastMessage().toStdString();
    for (const WebButtonModel* b : FormMain->ButtonList.buttons())
        EXPECT_EQ(b->Config.Width, width);
    EXPECT_EQ(FormMain->ButtonList.button(0)->NormalImage.width(), width) << "nothing was drawn";
    EXPECT_EQ(w.UpDownWidth->position(), width) << "the window shows what the buttons hold";
    EXPECT_EQ(FormMain->Modified, 0);
}

TEST_F(BarBudgetCommands, AddStopsWhereTheBarWouldPassTheBudget)
{
    makeKeptProject(1);
    // Add copies the tail's size: each new button of 1000 x 1000 takes 12 MB
    // (three states and the picture it shows), and Add stops at the one
    // that would pass the budget.
    FormMain->ButtonList.button(0)->Config.AutoSize = 0;
    FormMain->ButtonList.button(0)->Config.Width = 1000;
    FormMain->ButtonList.button(0)->Config.Height = 1000;
    FormMain->RelayoutButtons(false);
    int added = 0;
    while (FormMain->ButtonList.count() < 100 && desktop.messages.empty()) {
        FormMain->TbnAddImageClick();
        ++added;
    }
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("384 MB"))) << lastMessage().toStdString();
    const int count = FormMain->ButtonList.count();
    EXPECT_EQ(count, added) << "every Add but the refused one added a button";
    EXPECT_LE(qint64(count) * 1000 * 1000 * 3 * 4, kBarPictureBudget);
    EXPECT_GT(qint64(count + 1) * 1000 * 1000 * 3 * 4, kBarPictureBudget);
    EXPECT_TRUE(FormMain->ButtonList.tail()->Button->Selected) << "the last added button stays selected";
}

// Buttons given one template share its pictures, but the project file
// stores it for each: Add stops where the file would pass the largest one
// that opens, with the size, and the bar it built saves and opens again.
TEST_F(BarBudgetCommands, AddStopsWhereTheProjectFileWouldPassItsCap)
{
    makeKeptProject(1);
    auto large = SolidTemplate();
    for (int n = 1; n <= 3; ++n) // 9 MB in the file for every button
        large->stateBitmap(n) = Bitmap(1000, 1000, RGBColor(std::uint8_t(n * 70), 10, 10));
    const TTemplateConfig& library = *large;
    FormMain->ThemeList.putTemplate(FormMain->ThemeList.addTheme(QStringLiteral("Large")), std::move(large));
    select("x");
    FormMain->ApplyTemplateToSelectedButtons(library);
    ASSERT_TRUE(desktop.messages.empty()) << lastMessage().toStdString();

    while (FormMain->ButtonList.count() < 20 && desktop.messages.empty())
        FormMain->TbnAddImageClick();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("64 MB"))) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("project file"))) << lastMessage().toStdString();
    EXPECT_EQ(FormMain->ButtonList.count(), 7) << "seven buttons take 60 MB, eight 69 MB";

    const QString path = folder.path() + QStringLiteral("large.zdp");
    FormMain->ProjectFileName = path;
    ASSERT_EQ(FormMain->SaveProject(), SaveOutcome::Saved) << lastMessage().toStdString();
    ASSERT_TRUE(FormMain->LoadProject(path)) << lastMessage().toStdString();
    EXPECT_EQ(FormMain->ButtonList.count(), 7);
    EXPECT_TRUE(FormMain->ButtonList.button(6)->Template.StateBitmap1.sharesPixelsWith(
        FormMain->ButtonList.button(0)->Template.StateBitmap1));
}

// Giving a library template to fifty buttons held its pictures fifty times.
TEST_F(BarBudgetCommands, ATemplateGivenToManyButtonsIsHeldOnce)
{
    makeKeptProject(50);
    select(std::string(50, 'x'));
    auto large = SolidTemplate();
    for (int n = 1; n <= 3; ++n)
        large->stateBitmap(n) = Bitmap(400, 300, RGBColor(std::uint8_t(n * 70), 10, 10));
    const TTemplateConfig& library = *large;
    TThemeListNode* theme = FormMain->ThemeList.addTheme(QStringLiteral("Large"));
    FormMain->ThemeList.putTemplate(theme, std::move(large));

    FormMain->ApplyTemplateToSelectedButtons(library);
    ASSERT_TRUE(desktop.messages.empty()) << lastMessage().toStdString();
    for (const WebButtonModel* b : FormMain->ButtonList.buttons()) {
        for (int n = 1; n <= 3; ++n)
            EXPECT_TRUE(b->Template.stateBitmap(n).sharesPixelsWith(library.stateBitmap(n)));
    }
}

// A bar that fits the budget but not the memory there is: the child runs
// short while the opened bar is drawn, and the project stays.
TEST_F(BarBudgetCommands, RunningOutOfMemoryWhileTheOpenedBarIsDrawnKeepsTheProject)
{
    if (!kAddressSpaceCanBeLimited)
        GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
    makeKeptProject(2);
    // Read in a few kilobytes, drawn in some 180 MB.
    TProject large = large_bar_files::LargeButtonsProject(20, 1000);
    const QString path = write("large.zdp", WriteProject(large));
    const int status = RunInChildShortOfMemory(64 << 20, [&] {
        const bool opened = FormMain->LoadProject(path);
        const bool kept = bar() == keptBar && FormMain->ProjectFileName == QStringLiteral("kept.zdp") &&
                          FormMain->Modified == -1 && FormMain->ButtonList.button(0)->HasPicture();
        const bool told = lastMessage().contains(QStringLiteral("large.zdp")) &&
                          lastMessage().contains(QStringLiteral("not enough memory"));
        return !opened && kept ? (told ? 0 : 2) : 1;
    });
    ASSERT_NE(status, -1);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status) << ": the program would have ended";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 1) << "the project did not stay as it was";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the message did not name the file and the memory";
}

// The same for an edit of many buttons: those drawn before the memory ran
// out get back the pictures they had, without being drawn again.
TEST_F(BarBudgetCommands, RunningOutOfMemoryInAnEditPutsTheBarBack)
{
    if (!kAddressSpaceCanBeLimited)
        GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
    makeKeptProject(20);
    select(std::string(20, 'x'));
    FormMain->Modified = 0;
    TFormOptions& w = *FormOptions;
    w.ChkAutosize->setChecked(false);
    w.ChkAutosizeMouseUp();
    w.UpDownHeight->setPosition(1000);
    w.UpDownHeightClick();
    FormMain->Modified = 0;
    std::vector<TButtonConfig> before;
    for (const WebButtonModel* b : FormMain->ButtonList.buttons())
        before.push_back(b->Config);
    const WebButtonModel* first = FormMain->ButtonList.button(0);
    const WebButtonModel* last = FormMain->ButtonList.button(19);
    const QSize drawn(first->NormalImage.width(), first->NormalImage.height());
    const int firstRenders = first->RenderCount();
    const Bitmap firstNormal = first->NormalImage;
    const int lastRenders = last->RenderCount();

    const int status = RunInChildShortOfMemory(64 << 20, [&] {
        w.UpDownWidth->setPosition(1000);
        w.UpDownWidthClick(); // 20 buttons of 1000 x 1000: some 240 MB
        bool kept = FormMain->Modified == 0;
        for (int i = 0; i < 20; ++i) {
            const WebButtonModel* b = FormMain->ButtonList.button(i);
            kept = kept && b->Config == before[std::size_t(i)] && b->Selected;
        }
        // The memory ran out part of the way: the first button was drawn
        // with the edit, then given back the pictures it had; the last one
        // was never drawn.
        kept = kept && first->RenderCount() == firstRenders + 1 && last->RenderCount() == lastRenders;
        kept = kept && first->NormalImage.sharesPixelsWith(firstNormal);
        kept = kept && QSize(first->NormalImage.width(), first->NormalImage.height()) == drawn;
        kept = kept && w.UpDownWidth->position() == before[0].Width && w.UpDownWidth->isEnabled();
        return !kept ? 1 : lastMessage() == kNotEnoughMemoryForChange ? 0 : 2;
    });
    ASSERT_NE(status, -1);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status) << ": the program would have ended";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 1) << "the bar did not go back to how it was";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the message did not say the memory was short";
}

// A change that fails in a way nobody foresaw: the bar goes back to how it
// was before the exception goes on, and the next change starts from there
// instead of keeping half of this one.
TEST_F(BarBudgetCommands, AChangeThatThrowsAnythingElsePutsTheBarBack)
{
    makeKeptProject(3);
    const WebButtonModel* first = FormMain->ButtonList.button(0);
    const Bitmap shown = first->Picture();
    EXPECT_THROW(FormMain->TryChangeBar(BarChange([&] {
                     FormMain->ButtonList.button(0)->Config.Text = QStringLiteral("half");
                     FormMain->ButtonList.deleteSelected();
                     throw std::runtime_error("unforeseen");
                 })),
                 std::runtime_error);
    EXPECT_FALSE(FormMain->ButtonList.changing());
    expectKept();
    ASSERT_EQ(FormMain->ButtonList.button(0), first);
    EXPECT_TRUE(first->Picture().sharesPixelsWith(shown));

    // The next change is refused: nothing of the one before may stay.
    const Status refused = FormMain->TryChangeBar(BarChange([&] {
        for (WebButtonModel* b : FormMain->ButtonList.buttons()) {
            b->Config.AutoSize = 0;
            b->Config.Width = b->Config.Height = kMaxButtonSide;
        }
    }));
    EXPECT_FALSE(refused.ok());
    expectKept();
}

// A change asked for while another is being made (a handler run from
// within its Apply) is refused; the one open can still be put back whole.
TEST_F(BarBudgetCommands, AChangeWithinAChangeIsRefusedAndTheOuterOneStillGoesBack)
{
    makeKeptProject(3);
    Status inner = success();
    const Status outer = FormMain->TryChangeBar(BarChange([&] {
        FormMain->ButtonList.button(0)->Config.Text = QStringLiteral("outer");
        inner = FormMain->TryChangeBar(
            BarChange([&] { FormMain->ButtonList.button(1)->Config.Text = QStringLiteral("inner"); }));
        EXPECT_TRUE(FormMain->ButtonList.changing()) << "the inner change ended the outer one";
        // Three buttons of the largest size pass the budget: refused.
        for (WebButtonModel* b : FormMain->ButtonList.buttons()) {
            b->Config.AutoSize = 0;
            b->Config.Width = b->Config.Height = kMaxButtonSide;
        }
    }));
    EXPECT_FALSE(inner.ok());
    EXPECT_FALSE(outer.ok());
    EXPECT_FALSE(FormMain->ButtonList.changing());
    expectKept();
    for (const WebButtonModel* b : FormMain->ButtonList.buttons())
        EXPECT_LT(b->Config.Width, kMaxButtonSide);
}

// What no command foresaw: the net where events are dispatched tells the
// user, and the program goes on.
TEST(OutOfMemoryNet, AShortageInAnEventHandlerIsToldAndTheProgramGoesOn)
{
    class Thrower : public QObject {
    public:
        bool event(QEvent* e) override
        {
            if (e->type() == QEvent::User)
                throw std::bad_alloc();
            return QObject::event(e);
        }
    };
    auto* app = qobject_cast<TGuardedApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr) << "the tests run on the program's application object";
    ScopedDesktop desktop;
    Thrower thrower;
    const int before = app->caughtShortages();
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(app->caughtShortages(), before + 1);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, QString::fromLatin1(kUnforeseenShortageText));
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Error);

    // Sent directly, as the toolkit does for input events.
    QEvent direct(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&thrower, &direct));
    EXPECT_EQ(app->caughtShortages(), before + 2);
}

} // namespace
