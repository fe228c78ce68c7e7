/*
 * Tests the dialog that the main window's export-image command shows. The fixture lays out three
 * buttons in one-state mode, with texts "Home", empty and "About". Each test drives the dialog
 * through exportWith, whose work is queued on a zero-delay timer so that it runs inside the export
 * command's call while the dialog is up. Column reads the dialog's list, and pressExport fills the
 * folder box and clicks Export. Afterwards the tests check the fixture's desktop record of message
 * boxes and opened folders, and the files left in the temporary folder.
 */
#include "web/ui/form_export_image.h"

#include "project/ui/canvas_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using namespace canvas_test;

namespace {

// Collects one column's text from each top-level row of the dialog's list, in row order: column 0
// holds the index, 1 the button text and 2 the proposed file name.
QStringList Column(int column)
{
    QStringList values;
    for (int i = 0; i < FormExportImage->LvwList->topLevelItemCount(); ++i)
        values << FormExportImage->LvwList->topLevelItem(i)->text(column);
    return values;
}

class ImageExport : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        addTemplate();
        makeButtons(3);
        // Button 1 gets no text, so its proposed name falls back to "button2" in the listing.
        const char* texts[] = {"Home", "", "About"};
        for (int i = 0; i < 3; ++i)
            FormMain->ButtonList.button(i)->Config.Text = QString::fromUtf8(texts[i]);
        // Once the change handler applies it, one state gives one picture per button, each named
        // with the suffix _0.gif.
        FormMain->CmbState->setCurrentIndex(0); // "1 state": one file a button
        FormMain->CmbStateChange();
    }

    // Runs the export command; `inDialog` works the dialog once it shows,
    // then the dialog is left with Cancel unless inDialog closed it.
    void exportWith(std::function<void()> inDialog)
    {
        // The command below only returns after the dialog closes, so the dialog's work must
        // already be queued before it is called.
        QTimer::singleShot(0, [inDialog] {
            ASSERT_TRUE(QTest::qWaitFor([] { return FormExportImage->isVisible(); }));
            inDialog();
            // A refused export leaves the dialog open; Cancel then closes it so that the command
            // returns and the test goes on.
            if (FormExportImage->isVisible())
                QTest::mouseClick(FormExportImage->BtnCancel, Qt::LeftButton);
        });
        FormMain->TbnExportImageClick();
    }

    static void pressExport(const QString& folder)
    {
        FormExportImage->EditDirectory->setText(folder);
        QTest::mouseClick(FormExportImage->BtnExport, Qt::LeftButton);
    }

    // Receives the exported files and is removed along with the fixture.
    QTemporaryDir out;
};

} // namespace

TEST_F(ImageExport, ListsEveryButtonWithItsProposedFileName)
{
    exportWith([] {
        EXPECT_EQ(Column(0), (QStringList{"0", "1", "2"}));
        EXPECT_EQ(Column(1), (QStringList{"Home", "", "About"}));
        EXPECT_EQ(Column(2), (QStringList{"home", "button2", "about"}));
        EXPECT_EQ(FormExportImage->EditFileName->text(), QStringLiteral("home"));
        EXPECT_TRUE(FormExportImage->BtnExport->isEnabled());
        // Typing renames the selected row only.
        FormExportImage->LvwList->setCurrentItem(FormExportImage->LvwList->topLevelItem(1));
        EXPECT_EQ(FormExportImage->EditFileName->text(), QStringLiteral("button2"));
        QTest::keyClicks(FormExportImage->EditFileName, QStringLiteral("x"));
        EXPECT_EQ(Column(2), (QStringList{"home", "button2x", "about"}));
    });
    EXPECT_TRUE(desktop.messages.empty());

    // With an empty list the dialog disables Export, so an export needs at least one row.
    FormExportImage->Reset({});
    EXPECT_EQ(FormExportImage->LvwList->topLevelItemCount(), 0);
    EXPECT_FALSE(FormExportImage->BtnExport->isEnabled());
}

TEST_F(ImageExport, WritesTheCheckedButtonsStatesAndOpensTheFolder)
{
    // Two states give two files per button, named with the suffixes _0 and _1.
    FormMain->CmbState->setCurrentIndex(1); // "2 state"
    FormMain->CmbStateChange();
    exportWith([this] {
        FormExportImage->LvwList->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        FormExportImage->LvwList->setCurrentItem(FormExportImage->LvwList->topLevelItem(2));
        // The name is stored as "abc" because the / : and ? characters are dropped. Row 1 is
        // unchecked, so button2 writes no files.
        FormExportImage->EditFileName->setText(QStringLiteral("a/b:c?"));
        FormExportImage->EditFileNameChange();
        pressExport(out.path());
    });
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"abc_0.gif", "abc_1.gif", "home_0.gif", "home_1.gif"}));
    EXPECT_EQ(desktop.opened, QStringList{QDir(out.path()).absolutePath()});
}

// Pictures hold no menus: a button whose menu is gone is no concern of this
// export, and the user is not told about it.
TEST_F(ImageExport, SaysNothingAboutMissingMenus)
{
    // With MenuEnabled at -1 and a menu name that no menu has, MissingMenuNames reports "gone".
    FormMain->ButtonList.button(0)->Config.MenuEnabled = -1;
    FormMain->ButtonList.button(0)->Config.MenuName = QStringLiteral("gone");
    ASSERT_EQ(FormMain->MissingMenuNames(), QStringList{"gone"});
    exportWith([this] { pressExport(out.path()); });
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"about_0.gif", "button2_0.gif", "home_0.gif"}));
    EXPECT_TRUE(desktop.messages.empty()) << desktop.messages.front().text.toStdString();
}

TEST_F(ImageExport, TheFolderQuestions)
{
    const QString missing = out.filePath(QStringLiteral("new"));
    const QString tooDeep = out.filePath(QStringLiteral("no/such"));
    // Every box takes an answer, the error boxes their Ok.
    desktop.answers = {MessageAnswer::Ok, MessageAnswer::No, MessageAnswer::Yes, MessageAnswer::Ok, MessageAnswer::Yes};
    exportWith([&] {
        // A folder made only of spaces counts as no folder selected.
        pressExport(QStringLiteral("   "));
        pressExport(missing);  // No: stays open
        pressExport(tooDeep);  // Yes, but the parent is missing
        EXPECT_TRUE(FormExportImage->isVisible());
        pressExport(missing);  // Yes: created, the export runs
    });
    ASSERT_EQ(desktop.messages.size(), 5u);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Please select directory to save button image files."));
    EXPECT_EQ(desktop.messages[1].text,
              QStringLiteral("The directory \"%1\" does not exist, do you want to create it now?").arg(missing));
    EXPECT_EQ(desktop.messages[3].text, QStringLiteral("Can't create directory ") + tooDeep);
    EXPECT_EQ(desktop.messages[3].icon, MessageIcon::Error);
    EXPECT_TRUE(QFileInfo::exists(missing + QStringLiteral("/home_0.gif")));
}

TEST_F(ImageExport, SameFileNameTwiceIsRefused)
{
    exportWith([this] {
        // "HOME" clashes with row 0's "home", so names are compared without regard to case, and
        // the message quotes the lower-case name.
        FormExportImage->LvwList->topLevelItem(1)->setText(2, QStringLiteral("HOME"));
        pressExport(out.path());
        EXPECT_TRUE(FormExportImage->isVisible());
        // Unchecking one of the two clears the way.
        FormExportImage->LvwList->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        pressExport(out.path());
    });
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(desktop.messages[0].text.contains(QStringLiteral("file name home."))) << desktop.messages[0].text.toStdString();
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files, QDir::Name), (QStringList{"HOME_0.gif", "about_0.gif"}));
}

TEST_F(ImageExport, AFileThatCannotBeWrittenIsReportedAndTheFolderStaysClosed)
{
    // A folder named about_0.gif blocks that one file. The files written before it, such as
    // home_0.gif, stay, but the output folder is not opened.
    ASSERT_TRUE(QDir(out.path()).mkdir(QStringLiteral("about_0.gif")));
    exportWith([this] { pressExport(out.path()); });
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(desktop.messages[0].text.contains(QStringLiteral("about_0.gif")));
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(out.filePath(QStringLiteral("home_0.gif"))));
}
