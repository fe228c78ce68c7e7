/*
 * Checks GetMenuHtml, which turns a TBtnMenu into an absolutely positioned div holding a CSS block
 * and a one-column table, and ColorToHtml, which gives its six-digit colours. Whole-output
 * comparisons fix the layer layout; cellOf then pulls single cells out to check caption padding,
 * separator numbering and icon placement. Values built to break out of their CSS or attribute
 * context must stay inside it and leave the output pure ASCII. The parameterised cases cover the
 * picture copy that runs when an export folder is given. Each named picture is copied from the
 * program folder's preview/ into that folder, and every picture that could not be copied is listed
 * once in notCopied.
 */
#include "menus/menu_html.h"

#include "support/file_size_limit.h"
#include "support/menu_fixtures.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Expected texts are written with LF; the generator ends every line with CR LF.
QString crlf(const char* text)
{
    // Every LF becomes CR LF, so an expected text must not hold CR itself or those line ends would
    // double.
    return QString::fromUtf8(text).replace("\n", "\r\n");
}

TBtnMenu blankMenu()
{
    return fixtures::BlankMenu();
}

TBtnMenuItem defaultEntry(const QString& text)
{
    return fixtures::DefaultEntry(text);
}

TBtnMenuItem separator()
{
    return fixtures::Separator();
}

TEST(ColorToHtml, WritesRedGreenBlueInSixDigits)
{
    EXPECT_EQ(ColorToHtml(0), "000000");
    // Red sits in the value's lowest byte and blue in its third, so 255 gives FF0000 and 16711680
    // gives 0000FF, both in the HTML red-green-blue order.
    EXPECT_EQ(ColorToHtml(255), "FF0000");
    EXPECT_EQ(ColorToHtml(12632256), "C0C0C0");
    EXPECT_EQ(ColorToHtml(16711680), "0000FF");
    EXPECT_EQ(ColorToHtml(RGBColor(0x12, 0xAB, 0x0F)), "12AB0F");
    // A system colour from a menu file resolves through the table instead of giving eight digits.
    EXPECT_EQ(ColorToHtml(clBtnFace), ColorToHtml(ColorToRGB(clBtnFace)));
    // A system colour still yields exactly six digits.
    EXPECT_EQ(ColorToHtml(clBtnFace).size(), 6);
    EXPECT_EQ(ColorToHtml(clWindow), "FFFFFF");
    // Any negative value is a system colour, not just those with the top byte set.
    EXPECT_EQ(ColorToHtml(TColor(-2147483633)), "ECE9D8");
}

TEST(MenuHtml, NewBlankMenuAsVisibleLayer)
{
    TBtnMenu m = blankMenu();
    m.Items.push_back(defaultEntry("Menuitem0"));
    // Visible with an empty prefix and index 0 gives the id tbtn_mnu0 and classes mnu0_*. The
    // autosized blank menu writes no width, and the table has no mouse handlers.
    EXPECT_EQ(GetMenuHtml("", "", &m, 0, true, ""), crlf(R"(<div style="position:relative;">
<div id="tbtn_mnu0" style="position:absolute;visibility:visible;z-index:100;">
<style type="text/css">
.mnu0_tb {background-color:#FFFFFF;border:1px #C0C0C0 solid;}
.mnu0_line {height:1px;background-color:#C0C0C0}
.mnu0_td0 a:link {display:block;text-align:Left;vertical-align:Middle;padding:5px;color:#808080;font-family:"Arial";font-size:12px;font-style:normal;font-weight:normal;text-decoration:none;border:1px #FFFFFF solid;}
.mnu0_td0 a:visited {display:block;text-align:Left;vertical-align:Middle;padding:5px;color:#808080;font-family:"Arial";font-size:12px;font-style:normal;font-weight:normal;text-decoration:none;border:1px #FFFFFF solid;}
.mnu0_td0 a:hover {display:block;text-align:Left;vertical-align:Middle;padding:5px;color:#000000;font-family:"Arial";font-size:12px;font-style:normal;font-weight:normal;text-decoration:none;border:1px #808080 solid;background-color:#C0C0C0;}
.mnu0_td0 a:active {display:block;text-align:Left;vertical-align:Middle;padding:5px;color:#000000;font-family:"Arial";font-size:12px;font-style:normal;font-weight:normal;text-decoration:none;border:1px #808080 solid;background-color:#C0C0C0;}
</style>
<table class="mnu0_tb" cellspacing="2" cellpadding="0">
<tr>
<td nowrap class="mnu0_td0"><a href="">Menuitem0</a>
</td>
</tr>
</table>
</div>
</div>
)"));
}

TEST(MenuHtml, HiddenLayerWithPrefixIndexFolderLinkTargetAndIconAbove)
{
    TBtnMenu m = blankMenu();
    // With autosize off, width and height are written in pixels as they stand, so a Height of -1
    // gives height:-1px.
    m.bAutosize = false;
    m.Width = 150;
    m.Height = -1;
    // No background colour is written when bBgColor is off, and the image path is joined to the
    // "img" folder with its space written as %20.
    m.bBgColor = false;
    m.bBgImage = true;
    m.BgImage = "menu back.gif";
    // With set parts, only the left and bottom borders are written; the bottom one comes out solid
    // because no style is set for it.
    m.bBrSetParts = true;
    m.bBrLeft = true;
    m.BrSizeLeft = 2;
    m.BrColorLeft = clRed;
    m.BrStyleLeft = "dashed";
    m.bBrBottom = true;
    m.BrSizeBottom = 3;
    m.BrColorBottom = clBlue;
    // The caption's markup and the link's &amp; pass through unchanged.
    TBtnMenuItem e = defaultEntry("<b>Home</b>");
    e.Link = "index.html?a=1&amp;b=2";
    e.Target = "_blank";
    e.Icon = "home.gif";
    // Alignment 2 puts the icon above the caption, joined by <br>.
    e.IconAlign = 2;
    e.FontHot.Bold = true;
    e.FontHot.Italic = true;
    e.bBgImageHot = true;
    e.BgImageHot = "hot.gif";
    m.Items.push_back(e);
    // The prefix "nav_" goes before the id and every class name. A hidden layer also gets
    // nav_stopTime and nav_startTime handlers on its table, which the visible layer in the first
    // test lacked.
    EXPECT_EQ(GetMenuHtml("img", "nav_", &m, 3, false, ""), crlf(R"(<div style="position:relative;">
<div id="nav_tbtn_mnu3" style="position:absolute;visibility:hidden;z-index:100;">
<style type="text/css">
.nav_mnu3_tb {width:150px;height:-1px;background-image:url(img/menu%20back.gif);border-left:2px #FF0000 dashed;border-bottom:3px #0000FF solid;}
.nav_mnu3_line {height:1px;background-color:#C0C0C0}
.nav_mnu3_td0 a:link {display:block;text-align:Left;vertical-align:Middle;padding:5px;color:#808080;font-family:"Arial";font-size:12px;font-style:normal;font-weight:normal;text-decoration:none;border:1px #FFFFFF solid;}
.nav_mnu3_td0 a:visited {display:block;text-align:Left;vertical-align:Middle;padding:5px;color:#808080;font-family:"Arial";font-size:12px;font-style:normal;font-weight:normal;text-decoration:none;border:1px #FFFFFF solid;}
.nav_mnu3_td0 a:hover {display:block;text-align:Left;vertical-align:Middle;padding:5px;color:#000000;font-family:"Arial";font-size:12px;font-style:italic;font-weight:bold;text-decoration:none;border:1px #808080 solid;background-color:#C0C0C0;background-image:url(img/hot.gif);}
.nav_mnu3_td0 a:active {display:block;text-align:Left;vertical-align:Middle;padding:5px;color:#000000;font-family:"Arial";font-size:12px;font-style:italic;font-weight:bold;text-decoration:none;border:1px #808080 solid;background-color:#C0C0C0;background-image:url(img/hot.gif);}
</style>
<table class="nav_mnu3_tb" cellspacing="2" cellpadding="0" onMouseOver="nav_stopTime();" onMouseOut="nav_startTime();">
<tr>
<td nowrap class="nav_mnu3_td0"><a href="index.html?a=1&amp;b=2" target="_blank"><img src="img/home.gif" border="0"><br><b>Home</b></a>
</td>
</tr>
</table>
</div>
</div>
)"));
}

TEST(MenuHtml, NoMenuGivesTheEmptyLayer)
{
    // With no menu, only the two divs are written. The prefix is joined straight on, giving
    // ptbtn_mnu1.
    EXPECT_EQ(GetMenuHtml("img", "p", nullptr, 1, false, "/nonexistent/"), crlf(R"(<div style="position:relative;">
<div id="ptbtn_mnu1" style="position:absolute;visibility:hidden;z-index:100;">
</div>
</div>
)"));
}

// The link of entry j as the generator writes it (the row's text between "<td" and "</td>").
QString cellOf(const QString& html, int j)
{
    const QString start = QString("<td nowrap class=\"mnu0_td%1\">").arg(j);
    // Returns an empty string when entry j has no cell, as with a separator's index.
    const qsizetype at = html.indexOf(start);
    if (at < 0)
        return {};
    const qsizetype from = at + start.size();
    return html.mid(from, html.indexOf("\r\n", from) - from);
}

TEST(MenuHtml, CaptionsArePaddedToTheLongestTrimmedText)
{
    TBtnMenu m = blankMenu();
    m.Items = {defaultEntry("Home"), defaultEntry(" About us "), separator()};
    // " \t" trims to nothing, so the longest trimmed caption is "About us" at 8 characters. "Home"
    // is 4 short and gets 4 "&nbsp;&nbsp;" pairs, one pair per missing character.
    m.Items[2].Text = " \t"; // a separator's text counts, trimmed to nothing
    const QString html = GetMenuHtml("", "", &m, 0, true, "");
    EXPECT_EQ(cellOf(html, 0), "<a href=\"\">Home" + QString("&nbsp;&nbsp;").repeated(4) + "</a>");
    EXPECT_EQ(cellOf(html, 1), "<a href=\"\">About us</a>");
}

TEST(MenuHtml, TrimmingKeepsNoBreakSpacesAndCountsThem)
{
    TBtnMenu m = blankMenu();
    const QString nbsp(QChar(0xA0));
    // Trimming leaves no-break spaces, which come out as &#160;, so entry 0 is 4 characters long
    // and "A" gets 3 pairs.
    m.Items = {defaultEntry(nbsp + "Ab" + nbsp + " "), defaultEntry("A")};
    const QString html = GetMenuHtml("", "", &m, 0, true, "");
    EXPECT_EQ(cellOf(html, 0), "<a href=\"\">&#160;Ab&#160;</a>");
    EXPECT_EQ(cellOf(html, 1), "<a href=\"\">A" + QString("&nbsp;&nbsp;").repeated(3) + "</a>");
}

TEST(MenuHtml, AnUnderlinedFontKeepsTheCaptionAsItStands)
{
    for (const bool hot : {false, true}) {
        TBtnMenu m = blankMenu();
        m.Items = {defaultEntry(" About us "), defaultEntry("A much longer entry")};
        (hot ? m.Items[0].FontHot : m.Items[0].FontNormal).Underline = true;
        const QString html = GetMenuHtml("", "", &m, 0, true, "");
        EXPECT_EQ(cellOf(html, 0), "<a href=\"\"> About us </a>") << "hot " << hot;
    }
}

TEST(MenuHtml, SeparatorsCountInTheEntryNumbers)
{
    TBtnMenu m = blankMenu();
    m.SeperateColor = clRed;
    // The two separators take indices 0 and 1 as line cells, so the entry is td2, and no td0 or
    // td1 class is written.
    m.Items = {separator(), separator(), defaultEntry("Home")};
    const QString html = GetMenuHtml("", "", &m, 0, true, "");
    EXPECT_EQ(html.count("<td class=\"mnu0_line\"></td>\r\n"), 2);
    EXPECT_TRUE(html.contains(".mnu0_td2 a:link {"));
    EXPECT_TRUE(html.contains("<td nowrap class=\"mnu0_td2\">"));
    EXPECT_FALSE(html.contains("mnu0_td0"));
    EXPECT_FALSE(html.contains("mnu0_td1"));
    EXPECT_TRUE(html.contains(".mnu0_line {height:1px;background-color:#FF0000}"));
}

TEST(MenuHtml, IconPlacements)
{
    // 0 puts the icon left of the caption, 1 right, 2 above and 3 below. Other values such as 4
    // and -1 fall back to the left placement.
    const struct {
        int align;
        const char* content;
    } cases[] = {
        {0, "<img src=\"i%20x.gif\" border=\"0\">Home"},
        {1, "Home<img src=\"i%20x.gif\" border=\"0\">"},
        {2, "<img src=\"i%20x.gif\" border=\"0\"><br>Home"},
        {3, "Home<br><img src=\"i%20x.gif\" border=\"0\">"},
        {4, "<img src=\"i%20x.gif\" border=\"0\">Home"}, // never from the editor: the caption stays
        {-1, "<img src=\"i%20x.gif\" border=\"0\">Home"},
    };
    for (const auto& c : cases) {
        TBtnMenu m = blankMenu();
        m.Items = {defaultEntry("Home")};
        m.Items[0].Icon = "i x.gif";
        m.Items[0].IconAlign = c.align;
        EXPECT_EQ(cellOf(GetMenuHtml("", "", &m, 0, true, ""), 0), QString("<a href=\"\">") + c.content + "</a>")
            << "align " << c.align;
    }
}

TEST(MenuHtml, HostileValuesStayInTheirPlace)
{
    TBtnMenu m = blankMenu();
    // This style is not a known border style, so the table border keeps "solid", as the check
    // below shows.
    m.BrStyle = "solid;}body{display:none}";
    TBtnMenuItem e = defaultEntry(QString::fromUtf8("Caf\xC3\xA9 <i>x</i>"));
    e.Link = "a.html\" onclick=\"evil()";
    e.Target = "_bl\"ank";
    // Font names are quoted, with a backslash before each quote and each "<" written as \3C, so
    // neither the rule nor the style element can be closed from inside them.
    e.FontNormal.Name = "X\"}body{display:none}";
    e.FontHot.Name = "</style><script>";
    e.BrStyleHot = "1px";
    // An unknown horizontal alignment gives Center, an empty vertical one gives Middle, and the
    // invalid hot border style "1px" gives solid.
    e.Horizontal = "left;color:red";
    e.Vertical = "";
    m.Items = {e};
    const QString html = GetMenuHtml("", "", &m, 0, false, "");
    for (const QChar c : html)
        ASSERT_LE(c.unicode(), 126) << "generated code is pure ASCII";
    EXPECT_TRUE(html.contains(".mnu0_tb {background-color:#FFFFFF;border:1px #C0C0C0 solid;}"));
    EXPECT_TRUE(html.contains("font-family:\"X\\\"}body{display:none}\";"));
    EXPECT_TRUE(html.contains("font-family:\"\\3C /style>\\3C script>\";"));
    EXPECT_TRUE(html.contains("text-align:Center;vertical-align:Middle;"));
    EXPECT_TRUE(html.contains("border:1px #808080 solid;"));
    // Quotes in the link and target become &quot;, é becomes &#233;, and the caption's <i> markup
    // passes through.
    EXPECT_TRUE(html.contains("<a href=\"a.html&quot; onclick=&quot;evil()\" target=\"_bl&quot;ank\">"
                              "Caf&#233; <i>x</i></a>"));
    // One </style> means no value closed the style block early.
    EXPECT_EQ(html.count("</style>"), 1);
}

// The picture copy rule, one row per situation. Each case prepares the
// program folder's "preview/" and an export folder, then generates an export
// layer whose only picture is the entry's icon.
struct CopyCase {
    const char* what;
    QString icon;
    // Builds the folders the case needs and returns the export folder passed to GetMenuHtml.
    std::function<QString(const ScopedProgramFolder&)> prepare; // gives the export folder
    QByteArray expectedTarget; // "" = no file there
    bool reported; // listed as not copied
};

// Lets gtest print a failing case by its description instead of its raw bytes.
void PrintTo(const CopyCase& c, std::ostream* os)
{
    *os << c.what;
}

class PictureCopy : public testing::TestWithParam<CopyCase> {};

QString exportFolder(const ScopedProgramFolder& home)
{
    QDir().mkpath(home.path() + "export");
    return home.path() + "export/";
}

TEST_P(PictureCopy, CopiesFromThePreviewFolderOrReportsTheName)
{
    const CopyCase& c = GetParam();
    ScopedProgramFolder home;
    home.write("preview/icon.gif", "new picture");
    const QString exportDir = c.prepare(home);

    TBtnMenu m = blankMenu();
    m.Items = {defaultEntry("Home"), defaultEntry("Again")};
    // The same icon in two entries must be copied and reported once, not twice.
    m.Items[0].Icon = m.Items[1].Icon = c.icon; // used twice, reported once
    QStringList notCopied;
    const QString html = GetMenuHtml("img", "", &m, 0, false, exportDir, &notCopied);

    // The generated text is the same with or without an export folder, so copying touches files
    // only.
    EXPECT_EQ(html, GetMenuHtml("img", "", &m, 0, false, "")) << "the text does not depend on the copies";
    const QString target = exportDir + c.icon;
    if (c.expectedTarget.isEmpty())
        EXPECT_FALSE(QFileInfo::exists(target));
    else
        EXPECT_EQ(readWholeFile(target), c.expectedTarget);
    EXPECT_EQ(notCopied, c.reported ? QStringList{c.icon} : QStringList{});
    // The source stays unchanged even where the export folder is preview/ itself or a link to it.
    EXPECT_EQ(readWholeFile(home.path() + "preview/icon.gif"), "new picture") << "the source is never touched";
}

INSTANTIATE_TEST_SUITE_P(
    Rule, PictureCopy,
    testing::Values(
        CopyCase{"copied into the export folder", "icon.gif", exportFolder, "new picture", false},
        CopyCase{"existing target replaced", "icon.gif",
                 [](const ScopedProgramFolder& h) {
                     // An older file under the same name must be replaced by the new picture.
                     h.write("export/icon.gif", "old picture");
                     return h.path() + "export/";
                 },
                 "new picture", false},
        CopyCase{"name matched ignoring case in the preview folder", "ICON.gif", exportFolder, "new picture", false},
        CopyCase{"missing export folder", "icon.gif",
                 [](const ScopedProgramFolder& h) { return h.path() + "missing/"; }, "", true},
        CopyCase{"missing picture", "other.gif", exportFolder, "", true},
        CopyCase{"the preview folder itself", "icon.gif",
                 [](const ScopedProgramFolder& h) { return h.path() + "preview/"; }, "new picture", false},
        CopyCase{"the preview folder through a symbolic link", "icon.gif",
                 [](const ScopedProgramFolder& h) {
                     // The link makes the export folder the preview folder under another path, so
                     // the copy's source and target are one file.
                     QFile::link(h.path() + "preview", h.path() + "linked");
                     return h.path() + "linked/";
                 },
                 "new picture", false},
        CopyCase{"a name reaching out of the folder", "../x.gif",
                 [](const ScopedProgramFolder& h) {
                     // "../x.gif" would reach beside preview/, where this file exists. Nothing may
                     // be copied, out/x.gif must not appear, and the name is reported.
                     h.write("x.gif", "beside the preview folder");
                     QDir().mkpath(h.path() + "out/export");
                     return h.path() + "out/export/";
                 },
                 "", true}));

TEST(PictureCopyRule, ExportFolderWithoutTrailingSlashStillGetsThePicture)
{
    ScopedProgramFolder home;
    home.write("preview/icon.gif", "pic");
    QDir().mkpath(home.path() + "export");
    TBtnMenu m = blankMenu();
    m.bBgImage = false;
    // BgImage is copied while bBgImage is off, and the folder without a slash still receives the
    // file.
    m.BgImage = "icon.gif"; // copied whatever the flag says
    QStringList notCopied;
    (void)GetMenuHtml("", "", &m, 0, false, home.path() + "export", &notCopied);
    EXPECT_EQ(readWholeFile(home.path() + "export/icon.gif"), "pic");
    EXPECT_TRUE(notCopied.isEmpty());
}

TEST(PictureCopyRule, AFailedCopyLeavesTheTargetIntactAndIsReported)
{
    ScopedProgramFolder home;
    home.write("preview/big.gif", QByteArray(64 * 1024, 'n'));
    home.write("export/big.gif", "old");
    TBtnMenu m = blankMenu();
    m.Items = {defaultEntry("Home")};
    m.Items[0].BgImageNormal = "big.gif";
    QStringList notCopied;
    {
        // The limit lives only in this block. The test relies on it making the 64 KiB copy fail;
        // the target must then still read "old", so a failed copy does not empty it first.
        FileSizeLimit limit(1024);
        (void)GetMenuHtml("", "", &m, 0, false, home.path() + "export/", &notCopied);
    }
    EXPECT_EQ(readWholeFile(home.path() + "export/big.gif"), "old");
    EXPECT_EQ(notCopied, QStringList{"big.gif"});
}

} // namespace
