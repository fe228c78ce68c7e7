#include "web/ui/form_preview.h"

#include "fake_browser.h"
#include "project/ui/canvas_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QToolButton>

namespace {

class PreviewTest : public canvas_test::CanvasTest {
protected:
    QString previewFolder() const { return folder.path() + QStringLiteral("preview/"); }
    QStringList previewFiles() const { return QDir(previewFolder()).entryList(QDir::Files, QDir::Name); }

    ScopedFakeBrowser browser; // made before the windows, gone after them
};

} // namespace

TEST_F(PreviewTest, CreatedWithItsCaptionsAndWithoutTheEngine)
{
    EXPECT_EQ(FormPreview->windowTitle(), QStringLiteral("Preview"));
    EXPECT_EQ(FormPreview->btnRefresh->text(), QStringLiteral("Refresh"));
    EXPECT_EQ(FormPreview->btnRefresh->toolTip(), QStringLiteral("Refresh preview window"));
    EXPECT_EQ(FormPreview->chkAutoRefresh->text(), QStringLiteral("Auto refresh preview"));
    EXPECT_FALSE(FormPreview->chkAutoRefresh->isChecked());
    EXPECT_TRUE(FormPreview->windowFlags() & Qt::WindowStaysOnTopHint);
    // Shown at start-up on a blank page: no engine yet.
    EXPECT_TRUE(FormPreview->isVisible());
    EXPECT_EQ(FormPreview->Address(), QUrl(QStringLiteral("about:blank")));
    EXPECT_EQ(browser.log.created, 0);

    // Until the window is first resized, the hint keeps its full stop.
    TFormPreview fresh;
    EXPECT_EQ(fresh.btnMax->toolTip(), QStringLiteral("Maximize the preview window."));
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
    FormMain->RelayoutButtons(FormMain->AutoRefreshPreview());
    EXPECT_TRUE(previewFiles().isEmpty());
    EXPECT_EQ(browser.log.created, 0);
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
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Can't create directory: ") + QDir::toNativeSeparators(previewFolder()));
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(browser.log.navigations.empty());
    EXPECT_EQ(FormPreview->Address(), QUrl(QStringLiteral("about:blank")));
}
