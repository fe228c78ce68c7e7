/*
 * Tests of the wizard's steps and launcher. They cover the state that Reset leaves, which controls
 * each branch enables, moving between steps and what blocks leaving step 2, and how the prefix is
 * taken when step 1 is left. They also cover step 3 closing the dialog, the export folder and help
 * pages opening through the desktop, and which choices the main window's launcher resets.
 */
#include "web/ui/export_wizard_fixture.h"

#include "platform/web_addresses.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace wizard_test;

namespace {

using ExportWizardSteps = WizardTest;

// Defaults after Reset: step 1 shown, JavaScript chosen, prefix text "main" with the box
// unchecked, and the new-page branch active with subfolder "images".
TEST_F(ExportWizardSteps, StartsAtStepOneWithTheChoicesReset)
{
    TFormExportHtml& w = *FormExportHtml;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Export web button menu html source code"));
    EXPECT_EQ(w.size(), QSize(581, 523));
    EXPECT_EQ(w.FStep, 1);
    EXPECT_FALSE(w.PnlStep1->isHidden());
    EXPECT_TRUE(w.PnlStep2->isHidden());
    EXPECT_TRUE(w.PnlStep3->isHidden());
    EXPECT_FALSE(w.BtnPrev->isEnabled());
    EXPECT_EQ(w.BtnNext->text(), QStringLiteral("Next >>"));
    EXPECT_TRUE(w.RdoJavascript->isChecked());
    EXPECT_FALSE(w.ChkDom->isChecked());
    EXPECT_FALSE(w.ChkAddRandomPrefix->isChecked());
    EXPECT_EQ(w.edtPrefix->text(), QStringLiteral("main"));
    EXPECT_TRUE(w.RdoExportToFile->isChecked());
    EXPECT_TRUE(w.RdoExportNew->isChecked());
    EXPECT_TRUE(w.RdoInsertNew->isChecked());
    EXPECT_EQ(w.EditExportNewFolder->text(), QStringLiteral("images"));
    EXPECT_FALSE(w.EditExportFile->isEnabled());
    EXPECT_FALSE(w.EditInsertFile->isEnabled());
    EXPECT_EQ(w.RichEditInsertFile->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_FALSE(w.RichEditInsertFile->tabChangesFocus());
    // The new-page branch is the one enabled.
    EXPECT_TRUE(w.BtnBrowseExportFile->isEnabled());
    EXPECT_TRUE(w.GbxExportResources->isEnabled());
    // Every control of the insert branch starts disabled.
    for (QWidget* insertOnly : std::initializer_list<QWidget*>{w.BtnBrowse, w.BtnInsert, w.BtnSave, w.BtnReset,
                                                                w.RichEditInsertFile, w.GbxInsertResources})
        EXPECT_FALSE(insertOnly->isEnabled()) << insertOnly->objectName().toStdString();
    EXPECT_TRUE(w.ChkDom->isEnabled());
    EXPECT_TRUE(w.edtPrefix->isEnabled());
}

TEST_F(ExportWizardSteps, ClickingABranchEnablesItsControlsOnly)
{
    TFormExportHtml& w = *FormExportHtml;
    // A real mouse click on the indicator, so the handler tied to the click runs and switches the
    // enabled controls; setChecked alone does not run it.
    QTest::mouseClick(w.RdoInsertToFile, Qt::LeftButton, {}, QPoint(6, w.RdoInsertToFile->height() / 2));
    ASSERT_TRUE(w.RdoInsertToFile->isChecked());
    EXPECT_FALSE(w.BtnBrowseExportFile->isEnabled());
    EXPECT_FALSE(w.LblExportFile->isEnabled());
    EXPECT_FALSE(w.RdoExportSame->isEnabled());
    EXPECT_TRUE(w.BtnBrowse->isEnabled());
    EXPECT_TRUE(w.RichEditInsertFile->isEnabled());
    EXPECT_TRUE(w.RdoInsertSame->isEnabled());
}

TEST_F(ExportWizardSteps, NextAndBackWalkTheSteps)
{
    TFormExportHtml& w = *FormExportHtml;
    w.BtnNextClick();
    EXPECT_EQ(w.FStep, 2);
    EXPECT_TRUE(w.PnlStep1->isHidden());
    EXPECT_FALSE(w.PnlStep2->isHidden());
    EXPECT_TRUE(w.BtnPrev->isEnabled());
    w.BtnPrevClick();
    EXPECT_EQ(w.FStep, 1);
    EXPECT_FALSE(w.BtnPrev->isEnabled());
    // Prev on step 1 has nowhere to go and leaves the step unchanged.
    w.BtnPrevClick();
    EXPECT_EQ(w.FStep, 1);
    // Step 2 without a page name stays, with the request to choose one.
    w.BtnNextClick();
    // The first Next reaches step 2, and the second is refused because no page was chosen.
    w.BtnNextClick();
    EXPECT_EQ(w.FStep, 2);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Please click \"Save as\" to select a file.")});
    EXPECT_EQ(desktop.messages.back().icon, MessageIcon::Error);
}

struct PrefixCase {
    const char* name;
    bool checked;
    const char* typed;
    const char* prefix; // null: refused, the wizard stays on step 1
};

void PrintTo(const PrefixCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExportWizardPrefix : public WizardTest, public testing::WithParamInterface<PrefixCase> {};

TEST_P(ExportWizardPrefix, IsTakenWhenLeavingStepOne)
{
    const PrefixCase& c = GetParam();
    // Set first, so each case shows the field being overwritten, including with an empty prefix.
    FormExportHtml->FPrefix = QStringLiteral("old");
    FormExportHtml->ChkAddRandomPrefix->setChecked(c.checked);
    FormExportHtml->edtPrefix->setText(QString::fromUtf8(c.typed));
    FormExportHtml->BtnNextClick();
    if (c.prefix) {
        EXPECT_EQ(FormExportHtml->FStep, 2);
        EXPECT_EQ(FormExportHtml->FPrefix, QString::fromUtf8(c.prefix));
        EXPECT_TRUE(desktop.messages.empty());
    } else {
        EXPECT_EQ(FormExportHtml->FStep, 1);
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Error);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExportWizardPrefix,
                         testing::Values(PrefixCase{"LeadingDigit", true, "2nd", "m2nd"},
                                         PrefixCase{"Trimmed", true, " x ", "x"},
                                         PrefixCase{"BlanksOnly", true, "  ", ""},
                                         PrefixCase{"Unchecked", false, "main", ""},
                                         PrefixCase{"Hyphen", true, "my-bar", nullptr},
                                         PrefixCase{"Tbtn", true, "xtbtn", nullptr}),
                         [](const testing::TestParamInfo<PrefixCase>& info) { return info.param.name; });

TEST_F(ExportWizardSteps, StepThreeClosesAndOpensThePagesFolder)
{
    TFormExportHtml& w = *FormExportHtml;
    // Set directly because only step 3's behaviour is tested; Next there closes the dialog as
    // accepted.
    w.FStep = 3;
    w.BtnNextClick(); // Close
    EXPECT_EQ(w.result(), QDialog::Accepted);

    w.EditExportFile->setText(QStringLiteral(" /site/pages/index.html "));
    // The page name is trimmed and its folder, with a trailing slash, is opened.
    w.BtnBrowseExportClick();
    w.RdoInsertToFile->setChecked(true);
    w.BtnBrowseExportClick(); // no page chosen in that branch: nothing
    EXPECT_EQ(desktop.opened, QStringList{QStringLiteral("/site/pages/")});
}

TEST_F(ExportWizardSteps, HelpButtonsOpenTheirPages)
{
    FormExportHtml->BtnHelpClick();
    FormExportHtml->BtnDomHelpClick();
    FormExportHtml->btnRandomHelpClick();
    // Each help button opens its own address, in the order clicked.
    EXPECT_EQ(desktop.opened, (QStringList{kExportWizardHelpAddress, kDomOptionHelpAddress, kPrefixOptionHelpAddress}));
}

TEST_F(ExportWizardSteps, TheLauncherResetsButKeepsThePrefixAndFolders)
{
    TFormExportHtml& w = *FormExportHtml;
    w.ChkAddRandomPrefix->setChecked(true);
    w.edtPrefix->setText(QStringLiteral("nav"));
    w.RdoHtml->setChecked(true);
    w.RdoExportSame->setChecked(true);
    w.EditInsertNewFolder->setText(QStringLiteral("res"));
    w.RdoInsertToFile->setChecked(true);
    w.EditExportFile->setText(QStringLiteral("/x.html"));
    w.FStep = 2;
    w.FCodeInserted = -1;
    // The launcher shows the dialog and returns only when it closes, so a timer waits until it is
    // visible and then presses Cancel.
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(QTest::qWaitFor([] { return FormExportHtml->isVisible(); }));
        FormExportHtml->BtnCancel->click();
    });
    FormMain->TbnExportHtmlClick();
    // The step, the inserted flag, the kind, the prefix box, the branch and the page name go back
    // to their defaults; the prefix text and the folder choices stay.
    EXPECT_EQ(w.FStep, 1);
    EXPECT_EQ(w.FCodeInserted, 0);
    EXPECT_TRUE(w.RdoJavascript->isChecked());
    EXPECT_FALSE(w.ChkAddRandomPrefix->isChecked());
    EXPECT_TRUE(w.RdoExportToFile->isChecked());
    EXPECT_TRUE(w.EditExportFile->text().isEmpty());
    EXPECT_EQ(w.edtPrefix->text(), QStringLiteral("nav"));
    EXPECT_TRUE(w.RdoExportSame->isChecked());
    EXPECT_EQ(w.EditInsertNewFolder->text(), QStringLiteral("res"));
}

} // namespace
