#include "web/ui/form_preview.h"

#include "fake_browser.h"
#include "project/project_file.h"
#include "project/ui/canvas_fixture.h"
#include "web/preview_budget.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>

namespace {

class PreviewTest : public canvas_test::CanvasTest {
protected:
    QString previewFolder() const { return folder.path() + QStringLiteral("preview/"); }
    QStringList previewFiles() const { return QDir(previewFolder()).entryList(QDir::Files, QDir::Name); }

    // The preview window's browser, null until it had a page to show.
    static FakeBrowser* browser() { return dynamic_cast<FakeBrowser*>(FormPreview->WebBrowserPreview()); }
    static std::size_t navigations() { return browser() ? browser()->navigations.size() : 0; }

    ScopedFakeBrowsers fakes; // made before the windows, gone after them
};

} // namespace

TEST_F(PreviewTest, CreatedWithItsCaptionsAndWithoutTheEngine)
{
    EXPECT_EQ(FormPreview->windowTitle(), QStringLiteral("Preview"));
    EXPECT_EQ(FormPreview->btnRefresh->text(), QStringLiteral("Refresh"));
    EXPECT_EQ(FormPreview->btnRefresh->toolTip(), QStringLiteral("Refresh preview window"));
    EXPECT_EQ(FormPreview->chkAutoRefresh->text(), QStringLiteral("Auto refresh preview"));
    EXPECT_FALSE(FormPreview->chkAutoRefresh->isChecked());
    // A tool window of the main window, not one that stays on top of
    // everything (the program's dialogs and other programs included).
    EXPECT_EQ(FormPreview->windowType(), Qt::Tool);
    EXPECT_EQ(FormPreview->parentWidget(), FormMain);
    EXPECT_FALSE(FormPreview->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(FormPreview->isVisible());

    // Until the window is first resized, the hint keeps its full stop. The
    // engine starts only for a page in a visible window.
    TFormPreview fresh;
    EXPECT_EQ(fresh.btnMax->toolTip(), QStringLiteral("Maximize the preview window."));
    EXPECT_EQ(fresh.Address(), QUrl(QStringLiteral("about:blank")));
    fresh.show();
    EXPECT_EQ(fresh.WebBrowserPreview(), nullptr);
    fresh.hide();
    const QUrl page = QUrl::fromLocalFile(folder.path() + QStringLiteral("page.html"));
    fresh.Navigate(page);
    EXPECT_EQ(fresh.WebBrowserPreview(), nullptr);
    fresh.show();
    auto* made = dynamic_cast<FakeBrowser*>(fresh.WebBrowserPreview());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->navigations, std::vector<QUrl>{page});
}

TEST_F(PreviewTest, CloseBoxHidesTheWindowAndClearsBothMenuChecks)
{
    ASSERT_TRUE(FormMain->Showpreviewwindow1->isChecked());
    ASSERT_TRUE(FormMain->mnuShowPreview->isChecked());
    EXPECT_FALSE(FormPreview->close()); // the close is refused...
    EXPECT_FALSE(FormPreview->isVisible()); // ...and the window hidden
    EXPECT_FALSE(FormMain->Showpreviewwindow1->isChecked());
    EXPECT_FALSE(FormMain->mnuShowPreview->isChecked());

    FormMain->Showpreviewwindow1Click();
    EXPECT_TRUE(FormPreview->isVisible());
    EXPECT_TRUE(FormMain->mnuShowPreview->isChecked());
}

TEST_F(PreviewTest, MaximiseButtonTogglesAndItsHintLosesTheFullStop)
{
    FormPreview->btnMaxClick();
    EXPECT_TRUE(FormPreview->isMaximized());
    EXPECT_EQ(FormPreview->btnMax->toolTip(), QStringLiteral("Normal the preview window"));
    FormPreview->btnMaxClick();
    EXPECT_FALSE(FormPreview->isMaximized());
    EXPECT_EQ(FormPreview->btnMax->toolTip(), QStringLiteral("Maximize the preview window"));
}

TEST_F(PreviewTest, HiddenPreviewWritesNothingOnAutoRefresh)
{
    FormPreview->hide();
    FormPreview->chkAutoRefresh->setChecked(true);
    addTemplate();
    makeButtons(2);
    const std::size_t before = navigations();
    FormMain->RelayoutButtons(FormMain->AutoRefreshPreview());
    EXPECT_TRUE(previewFiles().isEmpty());
    EXPECT_EQ(navigations(), before);
}

TEST_F(PreviewTest, PreviewFolderThatCannotBeMadeIsReportedAndNothingShown)
{
    FormPreview->hide();
    addTemplate();
    makeButtons(1);
    folder.write(QStringLiteral("preview"), "a file in the way");
    FormPreview->show();
    FormPreview->btnRefreshClick();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
              QStringLiteral("Can't create directory: ") + QDir::toNativeSeparators(previewFolder()));
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(navigations(), 0u);
    EXPECT_EQ(FormPreview->Address(), QUrl(QStringLiteral("about:blank")));
}

TEST_F(PreviewTest, RelayoutWithAutoRefreshWritesPicturesAndPageAndShowsIt)
{
    FormPreview->chkAutoRefresh->setChecked(true);
    FormMain->CmbState->setCurrentIndex(1);
    addTemplate();
    makeButtons(2);
    FormMain->RelayoutButtons(FormMain->AutoRefreshPreview());
    EXPECT_EQ(previewFiles(),
              (QStringList{"preview.html", "tbtn0_0.gif", "tbtn0_1.gif", "tbtn1_0.gif", "tbtn1_1.gif"}));
    const QUrl page = QUrl::fromLocalFile(previewFolder() + QStringLiteral("preview.html"));
    EXPECT_EQ(FormPreview->Address(), page);
    ASSERT_NE(browser(), nullptr);
    ASSERT_FALSE(browser()->navigations.empty());
    EXPECT_EQ(browser()->navigations.back(), page);

    // The same page again: loaded afresh, for the pictures behind its names.
    const int reloads = browser()->reloads;
    FormPreview->btnRefreshClick();
    EXPECT_EQ(browser()->reloads, reloads + 1);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(PreviewTest, EmbeddedPageLocksTheContextMenuAndTheExternalOneDoesNot)
{
    addTemplate();
    makeButtons(1);
    FormMain->ShapeBackColor->setBrushColor(16777215);
    const QString path = previewFolder() + QStringLiteral("preview.html");

    FormPreview->btnRefreshClick();
    const QByteArray embedded = readWholeFile(path);
    EXPECT_TRUE(embedded.contains("<body bgcolor=\"#FFFFFF\" oncontextmenu=\"return false;\">\r\n"));
    EXPECT_TRUE(embedded.contains("tbtn0_0.gif"));

    FormPreview->hide(); // the external preview works whatever the window's state
    FormMain->PreviewinInternetExplorer1Click();
    const QByteArray external = readWholeFile(path);
    EXPECT_TRUE(external.contains("<body bgcolor=\"#FFFFFF\">\r\n"));
    EXPECT_FALSE(external.contains("oncontextmenu"));
    EXPECT_EQ(desktop.opened, QStringList{path});
}

TEST_F(PreviewTest, PageThatCannotBeWrittenIsReportedOnlyWhenAsked)
{
    addTemplate();
    makeButtons(1);
    // A folder in the way of the page.
    ASSERT_TRUE(QFile::remove(previewFolder() + QStringLiteral("preview.html")));
    ASSERT_TRUE(QDir().mkpath(previewFolder() + QStringLiteral("preview.html")));
    ASSERT_NE(browser(), nullptr);
    const std::size_t shown = navigations();
    const int reloads = browser()->reloads;

    FormPreview->chkAutoRefresh->setChecked(true);
    FormMain->RelayoutButtons(FormMain->AutoRefreshPreview());
    EXPECT_TRUE(desktop.messages.empty());

    FormPreview->btnRefreshClick();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(desktop.messages[0].text.contains(QStringLiteral("preview.html")));

    FormMain->PreviewinInternetExplorer1Click();
    EXPECT_EQ(desktop.messages.size(), 2u);
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(navigations(), shown);
    EXPECT_EQ(browser()->reloads, reloads);
}

namespace {

// count buttons of a small template, in "3 state".
QByteArray ThreeStateBar(int count)
{
    TTemplateConfig tpl;
    tpl.ImageCount = 3;
    for (int k = 1; k <= 3; ++k) {
        tpl.stateImage(k) = k;
        tpl.stateBitmap(k) = Bitmap(8, 6, RGBColor(std::uint8_t(60 * k), 90, 160));
    }
    TProject project;
    project.StateMode = int(BarStateMode::ThreeState);
    project.Buttons.resize(std::size_t(count));
    for (TProjectButton& button : project.Buttons) {
        button.Template = tpl;
        button.Config.Width = 8;
        button.Config.Height = 6;
    }
    return WriteProject(project);
}

} // namespace

// A long bar's page would take the machine more memory than the preview
// may: it waits behind a panel until the user asks for it; every other
// part of the program, its preview files included, goes on as before.
TEST_F(PreviewTest, ALongBarsPageWaitsUntilTheUserAsksForIt)
{
    const int overBudget = int(kPreviewMemoryBudget / kPreviewBytesPerPicture / 3) + 1;
    const QString longBar = folder.write(QStringLiteral("long.zdp"), ThreeStateBar(overBudget));
    const QString shortBar = folder.write(QStringLiteral("short.zdp"), ThreeStateBar(2));
    const QUrl page = QUrl::fromLocalFile(previewFolder() + QStringLiteral("preview.html"));
    const auto showsPage = [&] { return browser() && !browser()->navigations.empty() && browser()->navigations.back() == page; };

    ASSERT_TRUE(FormMain->LoadProject(longBar));
    EXPECT_TRUE(FormPreview->PageHeld());
    EXPECT_TRUE(FormPreview->pnlHeld->isVisible());
    EXPECT_TRUE(FormPreview->lblHeld->text().contains(QLocale(QLocale::English).toString(3 * overBudget)))
        << FormPreview->lblHeld->text().toStdString();
    EXPECT_FALSE(showsPage());
    EXPECT_TRUE(QFileInfo::exists(previewFolder() + QStringLiteral("tbtn%1_2.gif").arg(overBudget - 1)));
    EXPECT_TRUE(desktop.messages.empty());

    // Asked for, it shows, and so do the refreshes of the long bar.
    FormPreview->btnShowHeld->click();
    EXPECT_FALSE(FormPreview->PageHeld());
    EXPECT_FALSE(FormPreview->pnlHeld->isVisible());
    EXPECT_TRUE(showsPage());
    const int reloads = browser()->reloads;
    FormPreview->btnRefreshClick();
    EXPECT_EQ(browser()->reloads, reloads + 1);
    EXPECT_FALSE(FormPreview->PageHeld());

    // A short bar shows at once; the next long one waits again.
    ASSERT_TRUE(FormMain->LoadProject(shortBar));
    EXPECT_FALSE(FormPreview->PageHeld());
    EXPECT_TRUE(showsPage());
    ASSERT_TRUE(FormMain->LoadProject(longBar));
    EXPECT_TRUE(FormPreview->PageHeld());
    EXPECT_EQ(browser()->navigations.back(), QUrl(QStringLiteral("about:blank"))); // the short bar's page is let go
}
