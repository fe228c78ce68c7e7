// The bar scenario over the pages the export wizard writes: a new page and
// code inserted into an existing page, each as pure HTML and as an include
// file. The main window's bar is made to match the scenario's, with its
// menus in the program's menu folder, and the wizard is worked through its
// buttons as a user would.
#include "bar_page_scenario.h"

#include "app/ui/program_windows.h"
#include "menus/menu_storage.h"
#include "platform/ui/up_down.h"
#include "project/ui/canvas_fixture.h"
#include "web/ui/form_export_html.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextCursor>

namespace {

// The main window's bar made equal to bar: state mode, orientation,
// spacing, and each button with its settings, size and latch.
void ShowBar(const BarSnapshot& bar)
{
    FormMain->CmbState->setCurrentIndex(int(bar.StateMode));
    FormMain->CmbOrient->setCurrentIndex(bar.Orientation == BarOrientation::Horizontal ? 0 : 1);
    FormMain->UpdownSpacing->setPosition(bar.Spacing);
    const std::unique_ptr<TTemplateConfig> tpl = canvas_test::SolidTemplate();
    for (const BarButtonSnapshot& b : bar.Buttons) {
        TButtonConfig config = b.Config;
        config.AutoSize = 0;
        config.Width = b.Width;
        config.Height = b.Height;
        TWebButton* button = FormMain->AppendButton(*tpl, config);
        button->Down = b.Down ? -1 : 0;
    }
    FormMain->RelayoutButtons(false);
}

// Leaves step 1 with the kind and prefix given.
void ChooseCode(bool javascript, const QString& prefix)
{
    TFormExportHtml& w = *FormExportHtml;
    w.Reset();
    (javascript ? w.RdoJavascript : w.RdoHtml)->setChecked(true);
    w.ChkAddRandomPrefix->setChecked(true);
    w.edtPrefix->setText(prefix);
    w.BtnNextClick();
}

void ExportNewPage(ScriptedDesktop& desktop, const QString& page)
{
    TFormExportHtml& w = *FormExportHtml;
    w.RdoExportNew->setChecked(true);
    w.EditExportNewFolder->setText(QStringLiteral("images"));
    desktop.fileNames.push_back(page);
    w.BtnBrowseExportFileClick();
    w.BtnNextClick();
}

void InsertIntoPage(ScriptedDesktop& desktop, BrowserHarness& browser, const QString& page)
{
    TFormExportHtml& w = *FormExportHtml;
    browser.writeFile(QStringLiteral("page.html"), PageAround(QString()).toUtf8());
    w.RdoInsertToFile->setChecked(true);
    w.RdoExportToFileClick();
    w.RdoInsertNew->setChecked(true);
    w.EditInsertNewFolder->setText(QStringLiteral("images"));
    desktop.fileNames.push_back(page);
    w.BtnBrowseClick();
    QTextCursor caret = w.RichEditInsertFile->textCursor();
    caret.setPosition(int(w.RichEditInsertFile->toPlainText().indexOf(QStringLiteral("</body>"))));
    w.RichEditInsertFile->setTextCursor(caret);
    w.BtnInsertClick();
    w.BtnSaveClick();
    w.BtnNextClick();
}

BarPageVariant ThroughWizard(std::string name, bool javascript, bool insert)
{
    return {std::move(name), [javascript, insert](BrowserHarness& browser, const BarSnapshot& bar,
                                                  const QString& prefix, const MenuLoader& menus) {
                ScopedProgramFolder program;
                ScopedDesktop desktop;
                QDir().mkpath(MenuFolder());
                for (const BarButtonSnapshot& b : bar.Buttons) {
                    if (b.Config.MenuEnabled && menus) {
                        if (const std::optional<TBtnMenu> menu = menus(b.Config.MenuName)) {
                            EXPECT_TRUE(SaveMenuToIni(MenuFolder(), &*menu));
                        }
                    }
                }
                ProgramWindows windows;
                ShowBar(bar);
                ChooseCode(javascript, prefix);
                const QString page = browser.folder() + QStringLiteral("/page.html");
                if (insert)
                    InsertIntoPage(desktop, browser, page);
                else
                    ExportNewPage(desktop, page);
                EXPECT_EQ(FormExportHtml->FStep, 3);
                for (const MessageRequest& m : desktop.messages)
                    ADD_FAILURE() << m.text.toStdString();
                return page;
            }};
}

} // namespace

INSTANTIATE_TEST_SUITE_P(ExportWizard, BarPageScenario,
                         testing::Values(ThroughWizard("NewPagePureHtml", false, false),
                                         ThroughWizard("NewPageInclude", true, false),
                                         ThroughWizard("InsertedPureHtml", false, true),
                                         ThroughWizard("InsertedInclude", true, true)),
                         BarPageVariantName);
