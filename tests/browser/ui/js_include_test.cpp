// The include file and the page snippet that loads it, as a browser runs
// them: written in place by document.write or into the snippet's div. The
// bar's behaviour (roll-over, press, links, menus) is the shared bar
// scenario's; these are what only the include file has.
#include "platform/gif_writer.h"
#include "support/bar_snapshot_fixtures.h"
#include "support/ui/browser_harness.h"
#include "web/js_code.h"
#include "web/js_include_snippet.h"

#include <QImage>
#include <gtest/gtest.h>

#include <map>

using namespace fixtures;

namespace {

// The selectors below ("navtbtn_tb", "navtovi", ".navmnu0_td0") spell out "nav" by hand, so they
// must change together with this prefix.
const QString kPrefix = QStringLiteral("nav");

// A state image of a button: one flat colour per state, so a test sees
// which state is shown by the file name alone and the size by the picture.
QByteArray StateGif(int state)
{
    // Every picture is 80 pixels wide; ImagesLoaded checks for that width to tell a loaded state
    // picture from a broken one, which has width 0.
    QImage image(80, 24, QImage::Format_Indexed8);
    // Three colours, one per state: fill(uint(state)) paints every pixel with colour index state,
    // so state runs 0 to 2.
    image.setColorTable({qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200)});
    image.fill(uint(state));
    return EncodeGif(image).value();
}

// What an export writes: the include file and the state images in folder
// (relative to the page; empty: beside it), and a page holding the snippet.
bool LoadBar(BrowserHarness& browser, const BarSnapshot& bar, const QString& folder, bool dom,
             const MenuLoader& menus = {})
{
    // An empty folder gives no prefix, so the files land beside the page, e.g. "navtovi.js"
    // instead of "img/navtovi.js".
    const QString dir = folder.isEmpty() ? QString() : folder + u'/';
    browser.writeFile(dir + kPrefix + QStringLiteral("tovi.js"), MakeJsCode(bar, kPrefix, dom, {}, menus).toUtf8());
    // Each button gets three pictures, tbtn<i>_<state>.gif; e.g. "navtbtn1_2.gif" is the second
    // button in state 2.
    for (int i = 0; i < int(bar.Buttons.size()); ++i) {
        for (int state = 0; state < 3; ++state)
            browser.writeFile(dir + kPrefix + QStringLiteral("tbtn%1_%2.gif").arg(i).arg(state), StateGif(state));
    }
    // The page has a document type, no body margin, and one paragraph above and one below the
    // snippet. The placement check relies on exactly two p elements.
    return browser.loadHtml(QStringLiteral("<!DOCTYPE html>\r\n<html><head><title>bar</title></head>"
                                           "<body style=\"margin:0\">\r\n<p>Above</p>\r\n")
                            + MakeJsIncludeSnippet(bar, folder, kPrefix, dom)
                            + QStringLiteral("<p>Below</p>\r\n</body></html>\r\n"));
}

QString TableHtml(BrowserHarness& browser)
{
    // The table's whole markup, so the two ways of writing are compared character by character.
    return browser.runJs(QStringLiteral("document.getElementById('navtbtn_tb').outerHTML")).toString();
}

bool ImagesLoaded(BrowserHarness& browser, int count)
{
    // Polls until the table holds count images and each one has finished loading with width 80.
    return browser.waitForJs(QStringLiteral("(function(){var s=document.querySelectorAll('#navtbtn_tb img');"
                                            "if(s.length!==%1)return false;"
                                            "for(var i=0;i<s.length;i++)if(!s[i].complete||s[i].naturalWidth!==80)"
                                            "return false;return true;})()")
                                 .arg(count));
}

// The menu is named "more", the menu name MenuButton gets in Bars() and in
// HostileTextReadsBackAsTyped.
TBtnMenu TwoEntryMenu()
{
    TBtnMenu menu;
    menu.Name = QStringLiteral("more");
    menu.bAutosize = true;
    menu.BrStyle = QStringLiteral("solid");
    for (const char* text : {"About", "Contact us"}) {
        TBtnMenuItem item;
        item.Text = QLatin1String(text);
        // Each link is the first three letters of the entry's text: "Abo.html" and "Con.html".
        item.Link = QStringLiteral("%1.html").arg(QLatin1String(text).left(3));
        item.Horizontal = QStringLiteral("Left");
        item.Vertical = QStringLiteral("Middle");
        menu.Items.push_back(item);
    }
    return menu;
}

// Every state mode, with and without a menu, in both orientations.
std::vector<BarSnapshot> Bars()
{
    std::vector<BarSnapshot> bars;
    // Four modes times two gives 8 bars; odd modes are vertical. Each bar has a Home link and a
    // Plain button, plus "More" when it has a menu.
    for (int mode = 0; mode < 4; ++mode) {
        for (const bool withMenu : {false, true}) {
            std::vector<BarButtonSnapshot> buttons{LinkButton(QStringLiteral("Home"), QStringLiteral("index.html")),
                                                   Button(QStringLiteral("Plain"))};
            if (withMenu)
                buttons.push_back(MenuButton(QStringLiteral("More"), QStringLiteral("more")));
            bars.push_back(Bar(mode, buttons, 2, mode % 2 ? BarOrientation::Vertical : BarOrientation::Horizontal));
        }
    }
    return bars;
}

} // namespace

TEST(JsIncludeInBrowser, DocumentWriteAndDomGiveTheSameTable)
{
    const MenuLoader menus = MenusInMemory({{QStringLiteral("more"), TwoEntryMenu()}});
    // Each bar is loaded twice, in separate harnesses, once per way of writing; their tables must
    // match exactly.
    for (const BarSnapshot& bar : Bars()) {
        // The mode and the button count tell which of the eight bars failed.
        SCOPED_TRACE(int(bar.StateMode));
        SCOPED_TRACE(bar.Buttons.size());
        BrowserHarness written;
        ASSERT_TRUE(LoadBar(written, bar, QStringLiteral("img"), false, menus)) << written.lastError().toStdString();
        BrowserHarness dom;
        ASSERT_TRUE(LoadBar(dom, bar, QStringLiteral("img"), true, menus)) << dom.lastError().toStdString();

        const QString table = TableHtml(written);
        ASSERT_FALSE(table.isEmpty());
        EXPECT_EQ(table.toStdString(), TableHtml(dom).toStdString());
        EXPECT_TRUE(ImagesLoaded(written, int(bar.Buttons.size())));
        EXPECT_TRUE(ImagesLoaded(dom, int(bar.Buttons.size())));
        // The bar stands where the snippet stands, between the paragraphs around it.
        const QString inPlace = QStringLiteral(
            "(function(){var t=document.getElementById('navtbtn_tb');var p=document.getElementsByTagName('p');"
            "return p.length===2 && !!(p[0].compareDocumentPosition(t)&4) && !!(t.compareDocumentPosition(p[1])&4);})()");
        // compareDocumentPosition bit 4 means the argument follows the node. So the table comes
        // after the first paragraph, and the second paragraph comes after the table.
        EXPECT_TRUE(written.runJs(inPlace).toBool());
        EXPECT_TRUE(dom.runJs(inPlace).toBool());
        // Only the DOM way puts the table inside the snippet's div, whose id is prefix + "tovi".
        EXPECT_EQ(dom.runJs(QStringLiteral("document.getElementById('navtbtn_tb').parentNode.id")).toString(),
                  QStringLiteral("navtovi"));
        const int rows = written.runJs(QStringLiteral("document.getElementById('navtbtn_tb').rows.length")).toInt();
        // A vertical bar has one row per button, a horizontal bar one row: 3 buttons give 3 rows
        // or 1.
        EXPECT_EQ(rows, bar.Orientation == BarOrientation::Vertical ? int(bar.Buttons.size()) : 1);
    }
}

TEST(JsIncludeInBrowser, EmptyImageFolderShowsTheBarFromThePagesFolder)
{
    for (const bool dom : {false, true}) {
        BrowserHarness browser;
        const BarSnapshot bar = Bar(1, {Button(QStringLiteral("A")), Button(QStringLiteral("B"))});
        // An empty folder passes an empty path to both the file writing and the snippet, so the
        // pictures must resolve from the page's own folder.
        ASSERT_TRUE(LoadBar(browser, bar, QString(), dom)) << browser.lastError().toStdString();
        EXPECT_TRUE(ImagesLoaded(browser, 2)) << "dom " << dom;
    }
}

TEST(JsIncludeInBrowser, HostileTextReadsBackAsTyped)
{
    // The text holds quotes, a backslash, CRLF, a closing script tag and markup. Any of them would
    // cut short a script string or an attribute that lost its escaping.
    const QString hostile = QStringLiteral("a\"b'c\\d\r\ne</script><b>x");
    BarButtonSnapshot button = LinkButton(hostile, hostile, hostile);
    BarButtonSnapshot menuButton = MenuButton(hostile, QStringLiteral("more"));
    menuButton.Config.LinkEnabled = -1;
    // The menu button gets a link as well, so its cell's anchor is checked like the first
    // button's.
    menuButton.Config.LinkAddress = hostile;
    menuButton.Config.LinkTarget = hostile;
    TBtnMenu menu = TwoEntryMenu();
    menu.Items[0].Link = hostile;
    menu.Items[0].Target = hostile;
    // The second entry's text has quotes, an apostrophe and a backslash. It is read back as text
    // content rather than as an attribute.
    menu.Items[1].Text = QStringLiteral("Say \"hi\", it's C:\\dir");
    const MenuLoader menus = MenusInMemory({{menu.Name, menu}});

    for (const bool withMenu : {false, true}) {
        for (const bool dom : {false, true}) {
            SCOPED_TRACE(withMenu);
            SCOPED_TRACE(dom);
            std::vector<BarButtonSnapshot> buttons{button};
            if (withMenu)
                buttons.push_back(menuButton);
            BrowserHarness browser;
            ASSERT_TRUE(LoadBar(browser, Bar(2, buttons), QStringLiteral("img"), dom, menus))
                << browser.lastError().toStdString();
            // getAttribute gives the value as the browser parsed it, so the generated escaping
            // must undo itself exactly to match what was typed.
            const auto read = [&](const QString& selector, const QString& attribute) {
                return browser.runJs(QStringLiteral("document.querySelector('%1').getAttribute('%2')")
                                         .arg(selector, attribute))
                    .toString();
            };
            for (int i = 0; i < int(buttons.size()); ++i) {
                // The selector takes the link in each button's cell, navtbtn_td0 for the first
                // button and navtbtn_td1 for the second.
                const QString cell = QStringLiteral("#navtbtn_td%1 > a").arg(i);
                EXPECT_EQ(read(cell + QStringLiteral(" img"), QStringLiteral("alt")), hostile);
                EXPECT_EQ(read(cell + QStringLiteral(" img"), QStringLiteral("title")), hostile);
                EXPECT_EQ(read(cell, QStringLiteral("href")), hostile);
                EXPECT_EQ(read(cell, QStringLiteral("target")), hostile);
            }
            if (withMenu) {
                // Menu entry cells carry the class navmnu0_td<entry>; the first entry's link and
                // target are checked.
                EXPECT_EQ(read(QStringLiteral(".navmnu0_td0 a"), QStringLiteral("href")), hostile);
                EXPECT_EQ(read(QStringLiteral(".navmnu0_td0 a"), QStringLiteral("target")), hostile);
                EXPECT_EQ(browser.runJs(QStringLiteral("document.querySelector('.navmnu0_td1 a').textContent"))
                              .toString(),
                          menu.Items[1].Text);
            }
            // A wrong escape shows up as a script error in the console, so any message containing
            // "Error" fails the test.
            for (const QString& message : browser.consoleMessages()) {
                if (message.contains(QStringLiteral("Error")))
                    ADD_FAILURE() << message.toStdString();
            }
        }
    }
}
