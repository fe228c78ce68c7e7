// Exporting reads the project and writes files elsewhere: it changes
// nothing the project file holds, so the next Open or New must not ask to
// save, whether the export windows were left with the mouse or the keyboard.
#include "web/ui/form_export_html.h"
#include "web/ui/form_export_image.h"

#include "project/project_file.h"
#include "project/ui/canvas_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace canvas_test;

namespace {

// Fixture that saves two projects, "one" and "two", each with a "Home" and an "About" button, into
// a temporary directory. The same directory also receives the exported images and page.
class ExportLeavesProjectUnmodified : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        addTemplate();
        for (const char* name : {"one", "two"}) {
            TProject project;
            project.StateMode = 2;
            for (const char* text : {"Home", "About"}) {
                TButtonConfig c;
                c.Text = QString::fromLatin1(text);
                c.Width = 40;
                c.Height = 20;
                c.StateMode = 2;
                project.Buttons.push_back({*SolidTemplate(), c});
            }
            // A failed save ends SetUp, so the test body is not run on missing projects.
            ASSERT_TRUE(SaveProjectFile(projectPath(name), project).ok());
        }
    }

    QString projectPath(const char* name) const { return out.filePath(QString::fromLatin1(name) + ".zdp"); }

    // Runs command; work acts in dialog once it shows.
    static void runWith(QDialog* dialog, const std::function<void()>& command, const std::function<void()>& work)
    {
        // The zero-delay timer can only fire while command spins the event loop, as it does while
        // the dialog is open. It then waits for the dialog to show and runs work. A failed ASSERT
        // here only leaves the lambda, not the test.
        QTimer::singleShot(0, [dialog, work] {
            ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->isVisible(); }));
            work();
        });
        command();
        // command has returned, so work must have closed the dialog.
        EXPECT_FALSE(dialog->isVisible());
    }
    // The key that closed a dialog is let go over the main window, in the
    // control that has the focus there: here the spacing edit, as after
    // the user typed a spacing.
    static void releaseReturn()
    {
        QTest::keyRelease(FormMain->EdtSpacing, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    void open(const char* name)
    {
        desktop.fileNames.push_back(projectPath(name));
        FormMain->TbnOpenClick();
    }

    int saveQuestions() const
    {
        int asked = 0;
        // Only this exact question counts, and messages is cleared at the start of each round, so
        // the count covers that round only.
        for (const auto& m : desktop.messages)
            asked += m.text == QStringLiteral("Do you want to save the current project?");
        return asked;
    }

    QTemporaryDir out;
};

TEST_F(ExportLeavesProjectUnmodified, OpenExportImagesExportHtmlOpenAnotherAsksNothing)
{
    // Both rounds share one fixture, so the keyboard round opens "one" after the mouse round left
    // "two" open.
    for (const bool keyboard : {false, true}) {
        SCOPED_TRACE(keyboard ? "keyboard" : "mouse");
        desktop.messages.clear();
        open("one");
        ASSERT_EQ(FormMain->ProjectFileName, projectPath("one"));
        // A freshly opened project must start unmodified, so any later change comes from the
        // exports.
        ASSERT_EQ(FormMain->Modified, 0);

        const QString images = out.filePath(QStringLiteral("images"));
        ASSERT_TRUE(QDir().mkpath(images));
        runWith(FormExportImage, [] { FormMain->TbnExportImageClick(); }, [&] {
            FormExportImage->EditDirectory->setText(images);
            FormExportImage->ChkBrowse->setChecked(false);
            if (keyboard) {
                FormExportImage->BtnExport->setFocus();
                QTest::keyPress(FormExportImage->BtnExport, Qt::Key_Return);
            } else {
                QTest::mouseClick(FormExportImage->BtnExport, Qt::LeftButton);
            }
        });
        // The Return press closed the dialog, so its release arrives at the main window. Sending
        // it there checks that the stray key changes nothing.
        if (keyboard)
            releaseReturn();
        EXPECT_TRUE(QFileInfo::exists(images + QStringLiteral("/home_0.gif")));
        EXPECT_EQ(FormMain->Modified, 0) << "after the image export";

        const QString page = out.filePath(QStringLiteral("site.html"));
        runWith(FormExportHtml, [] { FormMain->TbnExportHtmlClick(); }, [&] {
            FormExportHtml->RdoHtml->setChecked(true);
            QTest::mouseClick(FormExportHtml->BtnNext, Qt::LeftButton);
            FormExportHtml->RdoExportSame->setChecked(true);
            desktop.fileNames.push_back(page);
            FormExportHtml->BtnBrowseExportFileClick();
            QTest::mouseClick(FormExportHtml->BtnNext, Qt::LeftButton);
            // The wizard must have reached step 3 before the final button closes it.
            ASSERT_EQ(FormExportHtml->FStep, 3);
            if (keyboard) {
                FormExportHtml->BtnNext->setFocus();
                QTest::keyPress(FormExportHtml->BtnNext, Qt::Key_Return);
            } else {
                QTest::mouseClick(FormExportHtml->BtnNext, Qt::LeftButton);
            }
        });
        if (keyboard)
            releaseReturn();
        EXPECT_TRUE(QFileInfo::exists(page));
        EXPECT_EQ(FormMain->Modified, 0) << "after the HTML export";

        open("two");
        EXPECT_EQ(FormMain->ProjectFileName, projectPath("two"));
        EXPECT_EQ(saveQuestions(), 0);
    }
}

} // namespace
