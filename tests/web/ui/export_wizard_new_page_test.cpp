/*
 * Tests of the wizard's new-page branch. Each test chooses the kind and prefix on step 1, then on
 * step 2 picks the output file through the save dialog using a queued name and presses Next. That
 * writes a complete page, the button pictures and, for JavaScript, an include file. The page is
 * checked against golden text whose lines end in CR LF. Refused folders and unwritable pages keep
 * the wizard on step 2, and the desktop records the reason.
 */
#include "web/ui/export_wizard_fixture.h"

#include <QComboBox>
#include <QFileInfo>


using namespace wizard_test;

namespace {

class ExportWizardNewPage : public WizardTest {
protected:
    // Chooses the page through the save dialog and runs Next on step 2.
    void exportTo(const QString& page)
    {
        // The queued name is what the save dialog returns when BtnBrowseExportFileClick opens it.
        desktop.fileNames.push_back(page);
        FormExportHtml->BtnBrowseExportFileClick();
        FormExportHtml->BtnNextClick();
    }
    bool exists(const QString& relative) const { return QFileInfo::exists(path(relative)); }
};

// One parameter set: the step 1 choices, the step 2 resource option and folder text, and where the
// pictures should end up.
struct NewPageCase {
    const char* name;
    bool javascript;
    const char* prefix;
    // True picks the new-subfolder option; false picks the page's own folder, and the folder text
    // is then not used.
    bool subFolderChosen;
    const char* subFolder;
    const char* resources; // folder of the pictures below the page's folder, "" beside it
};

// Lets the test framework print the case name in its output instead of the struct's raw bytes.
void PrintTo(const NewPageCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExportWizardNewPageFiles : public ExportWizardNewPage, public testing::WithParamInterface<NewPageCase> {};

TEST_P(ExportWizardNewPageFiles, WritesThePageAndItsResources)
{
    const NewPageCase& c = GetParam();
    chooseKind(c.javascript, QString::fromLatin1(c.prefix));
    FormExportHtml->RdoExportNew->setChecked(c.subFolderChosen);
    FormExportHtml->RdoExportSame->setChecked(!c.subFolderChosen);
    FormExportHtml->EditExportNewFolder->setText(QString::fromLatin1(c.subFolder));
    exportTo(path(QStringLiteral("site.html")));
    EXPECT_TRUE(desktop.messages.empty()) << desktop.messages[0].text.toStdString();
    EXPECT_EQ(FormExportHtml->FStep, 3);
    const QString res = QString::fromLatin1(c.resources);
    // The prefix is read from the wizard after step 1, so any normalising is included; "2nd"
    // becomes "m2nd".
    const QString prefix = FormExportHtml->FPrefix;
    EXPECT_TRUE(exists(QStringLiteral("site.html")));
    for (const char* gif : {"tbtn0_0.gif", "tbtn0_1.gif", "tbtn1_0.gif", "tbtn1_1.gif"})
        EXPECT_TRUE(exists(res + prefix + QLatin1String(gif))) << gif;
    // Only the JavaScript kind writes an include file.
    EXPECT_EQ(exists(res + prefix + QStringLiteral("tovi.js")), c.javascript);
    const QByteArray page = readWholeFile(path(QStringLiteral("site.html")));
    // Only the wrapper of the new page is checked here; the golden tests below check the full
    // text.
    EXPECT_TRUE(page.startsWith("<html>\r\n<head>\r\n</head>\r\n<body bgcolor=\"#FFFFFF\">\r\n<div align=\"center\">"));
    EXPECT_TRUE(page.endsWith("</div>\r\n</body>\r\n</html>"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportWizardNewPageFiles,
    testing::Values(NewPageCase{"JsSameFolder", true, "", false, "images", ""},
                    NewPageCase{"JsEmptySubFolder", true, "", true, "  ", ""},
                    NewPageCase{"JsSubFolder", true, "nav", true, "images", "images/"},
                    NewPageCase{"HtmlSameFolder", false, "", false, "", ""},
                    NewPageCase{"HtmlSubFolderPrefix", false, "2nd", true, "res", "res/"}),
    [](const testing::TestParamInfo<NewPageCase>& info) { return info.param.name; });

// The lines of a page as the wizard writes it: CR LF between them.
std::string CrLfJoined(std::initializer_list<const char*> lines)
{
    // Separators go only between lines, so {"a", "b", ""} gives "a\r\nb\r\n"; a final empty line
    // leaves a trailing CR LF.
    std::string text;
    std::size_t n = 0;
    for (const char* line : lines) {
        if (n++ > 0)
            text += "\r\n";
        text += line;
    }
    return text;
}

// A new page of the wizard around the code's lines: on white, centred.
std::string NewPageAround(std::initializer_list<const char*> codeLines)
{
    // The code is framed by an empty line on each side; with the golden lists ending in "", the
    // code's last CR LF comes just before this "\r\n\r\n".
    return "<html>\r\n<head>\r\n</head>\r\n<body bgcolor=\"#FFFFFF\">\r\n<div align=\"center\">\r\n\r\n"
           + CrLfJoined(codeLines) + "\r\n\r\n</div>\r\n</body>\r\n</html>";
}

// A bar whose code does not hang on font metrics: two buttons of a fixed
// size, the first with a link.
void FixedBar()
{
    const char* hints[] = {"Home", "About"};
    for (int i = 0; i < 2; ++i) {
        TButtonConfig& c = FormMain->ButtonList.button(i)->Config;
        // Autosize off with fixed width and height makes the img width and height attributes 80
        // and 24 on any font.
        c.AutoSize = 0;
        c.Width = 80;
        c.Height = 24;
        // Each hint becomes both the alt and the title of its button's picture.
        c.Hint = QString::fromLatin1(hints[i]);
    }
    TButtonConfig& first = FormMain->ButtonList.button(0)->Config;
    // Only the first button links to index.html; the second falls back to "#".
    first.LinkEnabled = -1;
    first.LinkAddress = QStringLiteral("index.html");
    // With the state box at index 1, the golden code has staCount 2.
    FormMain->CmbState->setCurrentIndex(1);
    // Applies the changed sizes before the code is generated.
    FormMain->RelayoutButtons(false);
}

TEST_F(ExportWizardNewPage, PureHtmlPageIsTheGoldenOne)
{
    FixedBar();
    chooseKind(false);
    // With the page's own folder chosen, every picture path in the code starts with "./".
    FormExportHtml->RdoExportSame->setChecked(true);
    exportTo(path(QStringLiteral("site.html")));
    ASSERT_EQ(FormExportHtml->FStep, 3);
    const QByteArray page = readWholeFile(path(QStringLiteral("site.html")));
    EXPECT_EQ(page.toStdString(), NewPageAround({
        "<!-- Begin of Tovi web button menu code -->",
        "<script type=\"text/javascript\" language=\"JavaScript1.2\">",
        "<!--",
        "var btnCount = 2;",
        "var staCount = 2;",
        "var btnImages = new Array();",
        "for (i= 0; i< btnCount; i++)",
        "{",
        "\tbtnImages[i] = new Array();",
        "\tfor (j= 0; j< staCount; j++)",
        "\t{",
        "\t\tbtnImages[i][j] = new Image();",
        "\t\tbtnImages[i][j].src = './tbtn' + i + '_' + j + '.gif';",
        "\t}",
        "}",
        "function btnMouseOut(img)",
        "{",
        "\tdocument.images[img].src = btnImages[img.substring(img.indexOf('tbtn')+4,img.length)][0].src;",
        "};",
        "function btnMouseOver(img)",
        "{",
        "\tdocument.images[img].src = btnImages[img.substring(img.indexOf('tbtn')+4,img.length)][1].src;",
        "};",
        "//-->",
        "</script>",
        "<table id=\"tbtn_tb\" cellpadding=0 cellspacing=0 border=0>",
        "<tr>",
        "<td style=\"padding-right:0px\" id=\"tbtn_td0\">",
        "<a onMouseOver=\"btnMouseOver('tbtn0')\" onMouseOut=\"btnMouseOut('tbtn0')\" href=\"index.html\" style=\"font-size:0\">",
        "<img src=\"./tbtn0_0.gif\" name=tbtn0 border=0 width=\"80\" height=\"24\" alt =\"Home\" title=\"Home\" style=\"font-size:medium\"></a></td>",
        "<td style=\"padding-right:0px\" id=\"tbtn_td1\">",
        "<a onMouseOver=\"btnMouseOver('tbtn1')\" onMouseOut=\"btnMouseOut('tbtn1')\" href=\"#\" style=\"font-size:0\">",
        "<img src=\"./tbtn1_0.gif\" name=tbtn1 border=0 width=\"80\" height=\"24\" alt =\"About\" title=\"About\" style=\"font-size:medium\"></a></td>",
        "</tr>",
        "</table>",
        "<noscript>To display this page, you need to have JavaScript enabled. For more details, please visit <a href=https://www.corvane.example/zandrel/>Zandrel</a></noscript>",
        "<!-- End of Tovi web button menu code -->",
        "",
    }));
}

TEST_F(ExportWizardNewPage, IncludePageIsTheGoldenOne)
{
    FixedBar();
    chooseKind(true, QStringLiteral("nav"));
    // The new-subfolder option is left at its default, so the code refers to the "images" folder
    // set up by the reset.
    FormExportHtml->ChkDom->setChecked(true);
    exportTo(path(QStringLiteral("site.html")));
    ASSERT_EQ(FormExportHtml->FStep, 3);
    const QByteArray page = readWholeFile(path(QStringLiteral("site.html")));
    EXPECT_EQ(page.toStdString(), NewPageAround({
        "<!-- Begin of Tovi web button menu code -->",
        "<div id=\"navtovi\"></div>",
        "<script language=\"javascript\" src=\"images/navtovi.js\"></script>",
        "<script language=\"javascript\">draw_buttons(\"images\",\"navtovi\",-1);</script>",
        "<noscript>To display this page, you need to have JavaScript enabled. For more details, please visit <a href=https://www.corvane.example/zandrel/>Zandrel</a></noscript>",
        "<!-- End of Tovi web button menu code -->",
        "",
    }));
    QString include;
    // The include file must equal GetJsCode for folder "images", prefix "nav" and DOM on, written
    // as UTF-8.
    FormMain->GetJsCode(QStringLiteral("images"), QStringLiteral("nav"), true, QString(), include);
    EXPECT_EQ(readWholeFile(path(QStringLiteral("images/navtovi.js"))), include.toUtf8());
}

TEST_F(ExportWizardNewPage, AResourceFolderIsMadeOneLevelDeepOnly)
{
    chooseKind(false);
    // A path two folders deep is refused; folders are made only one level down.
    FormExportHtml->EditExportNewFolder->setText(QStringLiteral("a/b"));
    exportTo(path(QStringLiteral("site.html")));
    EXPECT_EQ(FormExportHtml->FStep, 2);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Can't create directory: ") + path(QStringLiteral("a/b/"))});
    EXPECT_FALSE(exists(QStringLiteral("site.html")));
    // The folder is checked before anything is written, so neither the page nor folder "a" exists
    // afterwards.
    EXPECT_FALSE(exists(QStringLiteral("a")));
}

TEST_F(ExportWizardNewPage, ABadSubFolderIsRefused)
{
    chooseKind(true);
    FormExportHtml->EditExportNewFolder->setText(QStringLiteral("img#1"));
    exportTo(path(QStringLiteral("site.html")));
    EXPECT_EQ(FormExportHtml->FStep, 2);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(desktop.messages[0].text.contains(QStringLiteral("\"img#1\"")));
    // The refused name stops the export before anything at all is created in the folder.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(ExportWizardNewPage, APageThatCannotBeWrittenIsReported)
{
    chooseKind(false);
    FormExportHtml->RdoExportSame->setChecked(true);
    // A folder where the page should be.
    ASSERT_TRUE(QDir(out.path()).mkdir(QStringLiteral("site.html")));
    exportTo(path(QStringLiteral("site.html")));
    EXPECT_EQ(FormExportHtml->FStep, 2);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(desktop.messages[0].text.startsWith(QStringLiteral("Can't create file:") + path("site.html")));
}

} // namespace
