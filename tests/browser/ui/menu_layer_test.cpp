// The menu layer as a browser shows it: rows, hover looks, separators,
// pictures, the page's layer timer and the links.
#include "menus/menu_html.h"
#include "platform/gif_writer.h"
#include "support/menu_fixtures.h"
#include "support/ui/browser_harness.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The page around a layer: the timer functions the export's page defines,
// recording their calls.
QString page(const QString& layer)
{
    // The script stands in for the export page's timer functions: each call pushes 'stop' or
    // 'start' onto timerCalls, so a test can read back which calls the layer made and in what
    // order. The layer markup goes straight into the body, between the script and the closing
    // tags.
    return QStringLiteral("<!DOCTYPE html>\r\n<html><head><title>menu</title><script>\r\n"
                          "var timerCalls = [];\r\n"
                          "function nav_stopTime() { timerCalls.push('stop'); }\r\n"
                          "function nav_startTime() { timerCalls.push('start'); }\r\n"
                          "</script></head><body style=\"margin:0\">\r\n") +
           layer + QStringLiteral("</body></html>\r\n");
}

// An entry whose hot look differs from its normal look in every property.
TBtnMenuItem entry(const QString& text)
{
    // Each hot value set here differs from its normal one, so the hover test can see every
    // property change. The border colours and the hot background come from the default entry as
    // they are; the hover test expects the border to go from white to grey and the background from
    // transparent to silver.
    TBtnMenuItem e = fixtures::DefaultEntry(text);
    e.Padding = 4;
    e.FontNormal.Color = clRed;
    // Against the red normal colour, the hot font is blue, bold and underlined; the hover test
    // reads these back as weight 400 turning into 700 and no line turning into underline.
    e.FontHot = {.Name = "Arial", .Size = 12, .Bold = true, .Italic = false, .Underline = true, .Color = clBlue};
    // A 2px dashed hot border against the default's 1px solid one.
    e.BrSizeHot = 2;
    e.BrStyleHot = "dashed";
    return e;
}

TBtnMenuItem separator()
{
    return fixtures::Separator();
}

// The separator colour is set on the menu, not on an entry; the separator test reads it back as
// rgb(0, 128, 0).
TBtnMenu menuOf(std::vector<TBtnMenuItem> items)
{
    TBtnMenu m = fixtures::BlankMenu();
    m.SeperateColor = clGreen;
    m.Items = std::move(items);
    return m;
}

// An 8 x 6 picture whose pixels all use the second palette entry. The icon test waits for
// naturalWidth 8, so a broken picture cannot pass for this one. value() takes it as given that the
// encoding worked.
QByteArray gifPicture()
{
    QImage image(8, 6, QImage::Format_Indexed8);
    image.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    image.fill(1);
    return EncodeGif(image).value();
}

// Shows a hidden export layer, as the page's button script does on mouse over.
bool showLayer(BrowserHarness& browser, const QString& id)
{
    // The id goes into the script inside single quotes, so it must hold none. The result is true
    // only when the script ran as far as its trailing true.
    return browser.runJs("document.getElementById('" + id + "').style.visibility = 'visible'; true").toBool();
}

// The empty prefix gives ids like tbtn_mnu0, and the true argument leaves the layer visible. The
// separator also counts as a row, so four items give four rows, each with height. Cells are
// numbered by position with the separator included, so mnu0_td2 is the entry after the separator.
TEST(MenuLayerInBrowser, VisibleLayerShowsOneRowPerEntry)
{
    const TBtnMenu m = menuOf({entry("Home"), separator(), entry("About us"), entry("Contact")});
    BrowserHarness browser;
    ASSERT_TRUE(browser.loadHtml(page(GetMenuHtml("", "", &m, 0, true, "")))) << browser.lastError().toStdString();
    EXPECT_EQ(browser.style("#tbtn_mnu0", "visibility"), "visible");
    EXPECT_EQ(browser.runJs("document.querySelectorAll('#tbtn_mnu0 table.mnu0_tb tr').length").toInt(), 4);
    EXPECT_EQ(browser.runJs("Array.from(document.querySelectorAll('#tbtn_mnu0 tr'))"
                            ".filter(r => r.getBoundingClientRect().height > 0).length")
                  .toInt(),
              4);
    EXPECT_EQ(browser.runJs("document.querySelector('.mnu0_td2 a').textContent").toString(), "About us");
}

TEST(MenuLayerInBrowser, HoverTurnsAnEntryFromItsNormalToItsHotLook)
{
    const TBtnMenu m = menuOf({entry("Home"), entry("About us")});
    BrowserHarness browser;
    ASSERT_TRUE(browser.loadHtml(page(GetMenuHtml("", "", &m, 0, true, "")))) << browser.lastError().toStdString();
    const QString link = ".mnu0_td0 a";
    // The three lists pair up by index: properties[k] reads normal[k] before the hover and hot[k]
    // after it.
    const QStringList properties = {"color", "font-weight", "text-decoration-line", "border-top-width",
                                    "border-top-style", "border-top-color", "background-color"};
    const QStringList normal = {"rgb(255, 0, 0)", "400", "none", "1px", "solid", "rgb(255, 255, 255)",
                                "rgba(0, 0, 0, 0)"};
    const QStringList hot = {"rgb(0, 0, 255)", "700", "underline", "2px", "dashed", "rgb(128, 128, 128)",
                             "rgb(192, 192, 192)"};
    for (int k = 0; k < properties.size(); ++k)
        EXPECT_EQ(browser.style(link, properties[k]), normal[k]) << properties[k].toStdString();

    ASSERT_TRUE(browser.hover(link)) << browser.lastError().toStdString();
    // The hover look may come a turn after the mouse moves, so the test waits for the colour first
    // and then checks every property.
    ASSERT_TRUE(browser.waitFor([&] { return browser.style(link, "color") == hot[0]; }));
    for (int k = 0; k < properties.size(); ++k)
        EXPECT_EQ(browser.style(link, properties[k]), hot[k]) << properties[k].toStdString();
    EXPECT_EQ(browser.style(".mnu0_td1 a", "color"), "rgb(255, 0, 0)") << "the other entry keeps its look";
}

TEST(MenuLayerInBrowser, SeparatorLineShowsInItsColour)
{
    const TBtnMenu m = menuOf({entry("Home"), separator(), entry("About us")});
    BrowserHarness browser;
    ASSERT_TRUE(browser.loadHtml(page(GetMenuHtml("", "", &m, 0, true, "")))) << browser.lastError().toStdString();
    // A height of at least 1px shows that the separator cell is drawn and has not collapsed to
    // nothing.
    EXPECT_GE(browser.runJs("document.querySelector('td.mnu0_line').getBoundingClientRect().height").toDouble(), 1.0);
    EXPECT_EQ(browser.style("td.mnu0_line", "background-color"), "rgb(0, 128, 0)");
}

TEST(MenuLayerInBrowser, IconWhoseNameNeedsEncodingLoads)
{
    TBtnMenu m = menuOf({entry("Home")});
    // The name holds a space, '#', brackets, é, an apostrophe and '?'. In a raw URL '#' would
    // start a fragment and '?' a query, so the picture loads only if the page encodes the name.
    // The first argument of GetMenuHtml names the folder the picture was written into.
    const QString name = QString::fromUtf8("my icon #1 (\xC3\xA9)'s?.gif");
    m.Items[0].Icon = name;
    m.Items[0].IconAlign = 2;
    BrowserHarness browser;
    browser.writeFile("pictures/" + name, gifPicture());
    ASSERT_TRUE(browser.loadHtml(page(GetMenuHtml("pictures", "", &m, 0, true, ""))))
        << browser.lastError().toStdString();
    EXPECT_TRUE(browser.waitForJs("(function(){var i=document.querySelector('.mnu0_td0 img');"
                                  "return i.complete && i.naturalWidth === 8;})()"));
}

TEST(MenuLayerInBrowser, HiddenLayerTableHoldsThePageTimerWhileTheMouseIsOverIt)
{
    const TBtnMenu m = menuOf({entry("Home"), entry("About us")});
    BrowserHarness browser;
    // The "nav_" prefix goes in front of every id and class, and false leaves the layer hidden
    // until showLayer makes it visible the way a button script would.
    ASSERT_TRUE(browser.loadHtml(page(GetMenuHtml("", "nav_", &m, 0, false, "")))) << browser.lastError().toStdString();
    EXPECT_EQ(browser.style("#nav_tbtn_mnu0", "visibility"), "hidden");
    ASSERT_TRUE(showLayer(browser, "nav_tbtn_mnu0"));

    ASSERT_TRUE(browser.hover(".nav_mnu0_td1 a")) << browser.lastError().toStdString();
    ASSERT_TRUE(browser.waitForJs("timerCalls.length >= 1"));
    EXPECT_EQ(browser.runJs("timerCalls[0]").toString(), "stop");

    // This point lies away from the layer, so leaving it must restart the timer. The test wants a
    // 'start' after the first 'stop', and a 'start' as the last call.
    browser.moveMouseTo(QPoint(790, 590));
    ASSERT_TRUE(browser.waitForJs("timerCalls[timerCalls.length - 1] === 'start'"));
    EXPECT_EQ(browser.runJs("timerCalls.indexOf('start') > 0").toBool(), true);
}

TEST(MenuLayerInBrowser, ClickOnAnEntryAsksForItsLink)
{
    TBtnMenu m = menuOf({entry("Home"), entry("News")});
    // The link is written into the href as HTML, so "&amp;" decodes to a plain '&'. The expected
    // URL therefore carries the query a=1&b=2, resolved against the harness folder.
    m.Items[0].Link = "home.html?a=1&amp;b=2";
    m.Items[1].Link = "news.html";
    m.Items[1].Target = "_blank";
    BrowserHarness browser;
    ASSERT_TRUE(browser.loadHtml(page(GetMenuHtml("", "nav_", &m, 0, false, "")))) << browser.lastError().toStdString();
    ASSERT_TRUE(showLayer(browser, "nav_tbtn_mnu0"));

    ASSERT_TRUE(browser.click(".nav_mnu0_td0 a")) << browser.lastError().toStdString();
    ASSERT_TRUE(browser.waitFor([&] { return !browser.navigationRequests().isEmpty(); }));
    QUrl expected = QUrl::fromLocalFile(browser.folder() + "home.html");
    expected.setQuery("a=1&b=2");
    EXPECT_EQ(browser.navigationRequests().first(), expected);

    ASSERT_TRUE(browser.click(".nav_mnu0_td1 a")) << browser.lastError().toStdString();
    ASSERT_TRUE(browser.waitFor([&] { return !browser.newWindowRequests().isEmpty(); }));
    EXPECT_EQ(browser.newWindowRequests().first(), QUrl::fromLocalFile(browser.folder() + "news.html"));
    // Only the first click counts as a navigation; the _blank target turns the second into a
    // new-window request.
    EXPECT_EQ(browser.navigationRequests().size(), 1) << "a new window leaves the page where it is";
}

TEST(MenuLayerInBrowser, PreviewLinksLeadNowhere)
{
    TBtnMenu m = menuOf({entry("Home")});
    m.Items[0].Link = "home.html";
    BrowserHarness browser;
    ASSERT_TRUE(browser.loadHtml(page(GetMenuHtml("", "", &m, 0, true, "")))) << browser.lastError().toStdString();
    // With the layer built for preview (true), clicking the link asks only for the page it is on.
    ASSERT_TRUE(browser.click(".mnu0_td0 a")) << browser.lastError().toStdString();
    ASSERT_TRUE(browser.waitFor([&] { return !browser.navigationRequests().isEmpty(); }));
    EXPECT_EQ(browser.navigationRequests().first().fileName(), "page.html") << "the page itself, not the link";
}

TEST(MenuLayerInBrowser, HostileValuesLeaveThePageWorking)
{
    // Each value tries to break out of where it lands. The border style tries to close a CSS rule,
    // the link tries to close the href attribute, the normal font tries to close a quoted name and
    // hide the body, and the hot font tries to close the style element and add a script.
    TBtnMenu m = menuOf({entry("Home"), separator(), entry("About us")});
    m.BrStyle = "solid;}";
    m.Items[0].Link = "a.html\" onclick=\"undefinedFunction()";
    m.Items[0].FontNormal.Name = "X\"}body{display:none}";
    m.Items[0].FontHot.Name = "</style><script>undefinedFunction()</script>";
    m.Items[2].BrStyleNormal = "dotted;}td{display:none";
    BrowserHarness browser;
    ASSERT_TRUE(browser.loadHtml(page(GetMenuHtml("", "nav_", &m, 0, false, "")))) << browser.lastError().toStdString();
    ASSERT_TRUE(showLayer(browser, "nav_tbtn_mnu0"));

    EXPECT_EQ(browser.style("body", "display"), "block");
    EXPECT_EQ(browser.style("table.nav_mnu0_tb", "border-top-style"), "solid");
    EXPECT_EQ(browser.style("td.nav_mnu0_line", "background-color"), "rgb(0, 128, 0)");
    EXPECT_EQ(browser.style(".nav_mnu0_td0 a", "font-size"), "12px") << "the rule goes on after the font";
    // The font-family keeps the whole hostile name as one quoted string, its inner quote escaped.
    EXPECT_EQ(browser.style(".nav_mnu0_td0 a", "font-family"), "\"X\\\"}body{display:none}\"");
    EXPECT_EQ(browser.style(".nav_mnu0_td2 a", "border-top-style"), "solid");
    EXPECT_EQ(browser.style("td.nav_mnu0_td2", "display"), "table-cell");
    // The page's own timer script is the only script element, so the hot font added none.
    EXPECT_EQ(browser.runJs("document.querySelectorAll('script').length").toInt(), 1);
    EXPECT_EQ(browser.runJs("document.querySelector('.nav_mnu0_td0 a').getAttribute('href')").toString(),
              "a.html\" onclick=\"undefinedFunction()");
    EXPECT_FALSE(browser.runJs("document.querySelector('.nav_mnu0_td0 a').hasAttribute('onclick')").toBool());

    // The page still works after all this: hovering gives the hot colour, and clicking asks for a
    // file whose name is the link text as written.
    ASSERT_TRUE(browser.hover(".nav_mnu0_td0 a")) << browser.lastError().toStdString();
    EXPECT_EQ(browser.style(".nav_mnu0_td0 a", "color"), "rgb(0, 0, 255)");
    ASSERT_TRUE(browser.click(".nav_mnu0_td0 a")) << browser.lastError().toStdString();
    ASSERT_TRUE(browser.waitFor([&] { return !browser.navigationRequests().isEmpty(); }));
    EXPECT_EQ(browser.navigationRequests().first().fileName(), "a.html\" onclick=\"undefinedFunction()");
}

} // namespace
