/*
 * Checks the HTML and JavaScript block written for a button bar by MakeHtmlCode,
 * MakeHtmlCodeSimple and MakeHtmlCodeWithMenu. Two tests pin the whole text, one for a two-state
 * bar and one for a bar with a menu. The others use substrings to check how state mode,
 * orientation, menu settings, image folder, prefix and user text change the script, the anchors
 * and the first images. Bars and buttons come from the shared fixtures; menus come by name from
 * MenusInMemory, or from the menu folder through LoadMenuFromMenuFolder. Every block uses CRLF
 * line ends and closes with the noscript notice and the end comment.
 */
#include "support/bar_snapshot_fixtures.h"

#include "platform/web_addresses.h"
#include "menus/menu_html.h"
#include "menus/menu_storage.h"
#include "support/test_files.h"
#include "web/html_code.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>

using namespace fixtures;

namespace {

// The noscript notice comes just before the end comment in every non-empty block; it links to
// kHomePageAddress.
const QString kNoScript = QStringLiteral("<noscript>To display this page, you need to have JavaScript enabled. "
                                         "For more details, please visit <a href=")
    + QLatin1String(kHomePageAddress) + QStringLiteral(">Zandrel</a></noscript>\r\n");

// The menu's name is what a menu button refers to; the single item keeps the expected layer text
// short.
TBtnMenu OneEntryMenu(const QString& name)
{
    TBtnMenu menu;
    menu.Name = name;
    menu.bAutosize = true;
    TBtnMenuItem item;
    item.Text = QStringLiteral("Contact");
    item.Link = QStringLiteral("contact.html");
    menu.Items.push_back(item);
    return menu;
}

int Occurrences(const QString& text, const QString& what)
{
    // The count is cast to int so it compares directly with int expectations.
    return int(text.count(what));
}

} // namespace

TEST(HtmlCode, OneLinkedButtonInTwoStateModeIsTheWholeBlock)
{
    // State mode 1 gives two image states: _0 normal and _1 under the mouse. The third argument
    // becomes the cell's 5px padding.
    const BarSnapshot bar = Bar(1, {LinkButton(QStringLiteral("Home"), QStringLiteral("a.html"))}, 5);
    // The prefix "main" starts every script identifier and image name, and the folder "images/"
    // goes before each image path.
    const QString expected = CrLfLines({
        "<!-- Begin of Tovi web button menu code -->",
        "<script type=\"text/javascript\" language=\"JavaScript1.2\">",
        "<!--",
        "var mainbtnCount = 1;",
        "var mainstaCount = 2;",
        "var mainbtnImages = new Array();",
        "for (i= 0; i< mainbtnCount; i++)",
        "{",
        "\tmainbtnImages[i] = new Array();",
        "\tfor (j= 0; j< mainstaCount; j++)",
        "\t{",
        "\t\tmainbtnImages[i][j] = new Image();",
        "\t\tmainbtnImages[i][j].src = 'images/maintbtn' + i + '_' + j + '.gif';",
        "\t}",
        "}",
        "function mainbtnMouseOut(img)",
        "{",
        "\tdocument.images[img].src = mainbtnImages[img.substring(img.indexOf('tbtn')+4,img.length)][0].src;",
        "};",
        "function mainbtnMouseOver(img)",
        "{",
        "\tdocument.images[img].src = mainbtnImages[img.substring(img.indexOf('tbtn')+4,img.length)][1].src;",
        "};",
        "//-->",
        "</script>",
        "<table id=\"maintbtn_tb\" cellpadding=0 cellspacing=0 border=0>",
        "<tr>",
        "<td style=\"padding-right:5px\" id=\"maintbtn_td0\">",
        "<a onMouseOver=\"mainbtnMouseOver('maintbtn0')\" onMouseOut=\"mainbtnMouseOut('maintbtn0')\" href=\"a.html\" style=\"font-size:0\">",
        "<img src=\"images/maintbtn0_0.gif\" name=maintbtn0 border=0 width=\"80\" height=\"24\" alt =\"Home\" "
        "title=\"Home\" style=\"font-size:medium\"></a></td>",
        "</tr>",
        "</table>",
    }) + kNoScript + QStringLiteral("<!-- End of Tovi web button menu code -->\r\n");

    // The loader is never asked for a menu here, since no button has one.
    const auto noMenus = MenusInMemory({});
    // Without menu buttons, both entry points must produce the same text.
    EXPECT_EQ(MakeHtmlCode(bar, QStringLiteral("images"), QStringLiteral("main"), {}, noMenus), expected);
    EXPECT_EQ(MakeHtmlCodeSimple(bar, QStringLiteral("images"), QStringLiteral("main")), expected);
}

TEST(HtmlCode, MenuButtonBesideAPlainButtonIsTheWholeBlock)
{
    BarButtonSnapshot withMenu = MenuButton(QStringLiteral("Products"), QStringLiteral("products"));
    // -1 turns the link on, as the href "a.html" in the expected text shows.
    withMenu.Config.LinkEnabled = -1;
    withMenu.Config.LinkAddress = QStringLiteral("a.html");
    // The plain button has no link, but once the bar holds a menu every cell gets an anchor, here
    // with href "javascript:void(null);".
    const BarSnapshot bar = Bar(1, {withMenu, Button(QStringLiteral("Plain"))});
    const TBtnMenu menu = OneEntryMenu(QStringLiteral("products"));

    // With no prefix and no folder, names start at "btn" and "tbtn". The menu adds the hide timer
    // (1000 ms) and mnuCount. The first cell holds its menu layer before its anchor. The showLayer
    // arguments are direction, menu direction, position and the x and y offsets.
    const QString expected = CrLfLines({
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
        "\t\tbtnImages[i][j].src = 'tbtn' + i + '_' + j + '.gif';",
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
        "var timerID = null;",
        "var timerOn = false;",
        "var timeCount = 1000;",
        "var mnuCount = 1;",
        "function showLayer(btntd,btnmnu,bdir,mdir,mpos,xoffset,yoffset)",
        "{",
        "\tvar td,layer;",
        "\tif (btnmnu==0) return;",
        "\ttd = document.getElementById(btntd);",
        "\tlayer = document.getElementById(btnmnu);",
        "\tif (bdir==0)",
        "\t{",
        "\t\tswitch(mpos)",
        "\t\t{",
        "\t\t\tcase 0:",
        "\t\t\tlayer.style.left = xoffset + \"px\";",
        "\t\t\tbreak;",
        "\t\t\tcase 1:",
        "\t\t\tlayer.style.left = td.offsetWidth/2 + xoffset + \"px\";",
        "\t\t\tbreak;",
        "\t\t\tcase 2:",
        "\t\t\tlayer.style.left = td.offsetWidth+xoffset + \"px\";",
        "\t\t\tbreak;",
        "\t\t}",
        "\t\tif (mdir==0)",
        "\t\t\tlayer.style.top = td.offsetHeight+yoffset + \"px\";",
        "\t\telse",
        "\t\t\tlayer.style.top = -layer.offsetHeight-yoffset + \"px\";",
        "\t}",
        "\telse",
        "\t{",
        "\t\tswitch(mpos)",
        "\t\t{",
        "\t\t\tcase 0:",
        "\t\t\tlayer.style.top = yoffset + \"px\";",
        "\t\t\tbreak;",
        "\t\t\tcase 1:",
        "\t\t\tlayer.style.top = td.offsetHeight/2 + yoffset + \"px\";",
        "\t\t\tbreak;",
        "\t\t\tcase 2:",
        "\t\t\tlayer.style.top = td.offsetHeight+yoffset + \"px\";",
        "\t\t\tbreak;",
        "\t\t}",
        "\t\tif (mdir==0)",
        "\t\t\tlayer.style.left = td.offsetWidth+xoffset + \"px\";",
        "\t\telse",
        "\t\t\tlayer.style.left = -layer.offsetWidth-xoffset + \"px\";",
        "\t}",
        "\tlayer.style.visibility = \"visible\";",
        "};",
        "function hideLayer(btnmnu)",
        "{",
        "\tvar layer;",
        "\tif (btnmnu==0) return;",
        "\tlayer = document.getElementById(btnmnu);",
        "\tlayer.style.visibility = \"hidden\";",
        "};",
        "function hideAllLayers()",
        "{",
        "\tfor (i=0; i<mnuCount; i++)",
        "\t\thideLayer(\"tbtn_mnu\"+i);",
        "};",
        "function startTime()",
        "{",
        "\tif (timerOn == false)",
        "\t{",
        " \t\ttimerID=setTimeout( \"hideAllLayers()\" , timeCount);",
        " \t\ttimerOn = true;",
        " \t}",
        "};",
        "function stopTime()",
        "{",
        "\tif (timerOn)",
        "\t{",
        " \t\tclearTimeout(timerID);",
        " \t\ttimerID = null;",
        " \t\ttimerOn = false;",
        " \t}",
        "};",
        "//-->",
        "</script>",
        "<table id=\"tbtn_tb\" cellpadding=0 cellspacing=0 border=0>",
        "<tr>",
        "<td style=\"padding-right:0px\" id=\"tbtn_td0\">",
    }) + GetMenuHtml({}, {}, &menu, 0, false, {})
        + CrLfLines({
            "<a onMouseOver=\"btnMouseOver('tbtn0');hideAllLayers();showLayer('tbtn_td0','tbtn_mnu0',0,0,0,3,3);"
            "stopTime();\" onMouseOut=\"btnMouseOut('tbtn0');startTime();\" href=\"a.html\" style=\"font-size:0\">",
            "<img src=\"tbtn0_0.gif\" name=tbtn0 border=0 width=\"80\" height=\"24\" alt =\"Products\" "
            "title=\"Products\" style=\"font-size:medium\"></a></td>",
            "<td style=\"padding-right:0px\" id=\"tbtn_td1\">",
            "<a onMouseOver=\"btnMouseOver('tbtn1');hideAllLayers();stopTime();\" "
            "onMouseOut=\"btnMouseOut('tbtn1');startTime();\" href=\"javascript:void(null);\" style=\"font-size:0\">",
            "<img src=\"tbtn1_0.gif\" name=tbtn1 border=0 width=\"80\" height=\"24\" alt =\"Plain\" "
            "title=\"Plain\" style=\"font-size:medium\"></a></td>",
            "</tr>",
            "</table>",
        })
        + kNoScript + QStringLiteral("<!-- End of Tovi web button menu code -->\r\n");

    // An empty folder and prefix give the unprefixed names seen above.
    EXPECT_EQ(MakeHtmlCode(bar, {}, {}, {}, MenusInMemory({{menu.Name, menu}})), expected);
}

TEST(HtmlCode, EmptyBarGivesNoText)
{
    // No buttons, whatever the state mode, gives an empty string from every entry point rather
    // than a skeleton block.
    const BarSnapshot bar = Bar(3, {});
    EXPECT_EQ(MakeHtmlCode(bar, QStringLiteral("images"), QStringLiteral("p"), {}, MenusInMemory({})), QString());
    EXPECT_EQ(MakeHtmlCodeSimple(bar, {}, {}), QString());
    EXPECT_EQ(MakeHtmlCodeWithMenu(bar, {}, {}, {}, MenusInMemory({})), QString());
}

// What the state mode decides, without and with menus: the script blocks,
// the anchor attributes and which file each cell starts with.
TEST(HtmlCode, StateModeChoosesScriptAnchorsAndPressedImage)
{
    // staCount is the expected number of image states. toggle, mouseDown and timer say whether the
    // pressed variable, the mouse-down handler and the menu timer appear.
    struct Case {
        int mode;
        bool menus;
        bool script;
        const char* staCount; // nullptr: no roll-over block
        bool toggle;          // pressed variable and its guards
        bool mouseDown;
        bool timer;
    };
    // Mode 0 needs a script only when menus are present. Modes 2 and 3 add a third image state and
    // a mouse-down handler, and only mode 3 keeps a pressed button.
    const Case cases[] = {
        {0, false, false, nullptr, false, false, false}, {1, false, true, "2", false, false, false},
        {2, false, true, "3", false, true, false},       {3, false, true, "3", true, true, false},
        {0, true, true, nullptr, false, false, true},    {1, true, true, "2", false, false, true},
        {2, true, true, "3", false, true, true},         {3, true, true, "3", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state mode " << c.mode << (c.menus ? " with menus" : " without menus"));
        // With menus, the first button also opens a menu, which brings in the timer and one layer.
        BarButtonSnapshot first = LinkButton(QStringLiteral("One"), QStringLiteral("1.html"));
        if (c.menus)
            first.Config.MenuEnabled = -1;
        BarButtonSnapshot latched = LinkButton(QStringLiteral("Two"), QStringLiteral("2.html"));
        // The second button is latched, which only mode 3 shows at load.
        latched.Down = true;
        // The third button has no link: it only gets an anchor when the bar has menus.
        const BarSnapshot bar = Bar(c.mode, {first, latched, Button(QStringLiteral("Three"))});
        const QString code = MakeHtmlCode(bar, {}, QStringLiteral("p"), {}, MenusInMemory({}));

        EXPECT_EQ(code.contains(QStringLiteral("<script ")), c.script);
        EXPECT_EQ(code.contains(QStringLiteral("var pbtnCount = 3;")), c.staCount != nullptr);
        if (c.staCount) {
            EXPECT_TRUE(code.contains(QStringLiteral("var pstaCount = %1;").arg(QLatin1String(c.staCount))));
        }
        EXPECT_EQ(code.contains(QStringLiteral("var ppressed = 'ptbtn1';")), c.toggle);
        // In toggle mode each of three places guards against changing the pressed image.
        EXPECT_EQ(Occurrences(code, QStringLiteral("\tif (ppressed == img)\r\n")), c.toggle ? 3 : 0);
        EXPECT_EQ(code.contains(QStringLiteral("function pbtnMouseDown(img)")), c.mouseDown);
        EXPECT_EQ(code.contains(QStringLiteral("var pmnuCount = 1;")), c.timer);

        // Anchors: with menus every button has one, without only the linked ones.
        EXPECT_EQ(Occurrences(code, QStringLiteral("<a ")) - 1 /* noscript */, c.menus ? 3 : 2);
        // Each anchor gets a roll-over call once there are at least two states.
        EXPECT_EQ(Occurrences(code, QStringLiteral("pbtnMouseOver('ptbtn")), c.mode >= 1 ? (c.menus ? 3 : 2) : 0);
        EXPECT_EQ(Occurrences(code, QStringLiteral(" onMouseDown=\"pbtnMouseDown('ptbtn")),
                  c.mouseDown ? (c.menus ? 3 : 2) : 0);
        // Without menus the unlinked third button is a bare image; with menus the anchor wraps it,
        // and font-size:medium restores the text size set to 0 on the anchor.
        EXPECT_EQ(code.contains(QStringLiteral("<img src=\"ptbtn2_0.gif\" name=ptbtn2 border=0 width=\"80\" "
                                               "height=\"24\" alt =\"Three\" title=\"Three\"")
                                + QLatin1String(c.menus ? " style=\"font-size:medium\"></a></td>" : "></td>")),
                  true);

        // Only "3 state toggle" opens with the latched button pressed.
        EXPECT_EQ(Occurrences(code, QStringLiteral("_2.gif")), c.mode == 3 ? 1 : 0);
        // The preload joins '_' + j + '.gif', so "_2.gif" only appears in an img src, and only for
        // the latched button.
        EXPECT_EQ(code.contains(QStringLiteral("src=\"ptbtn1_2.gif\"")), c.mode == 3);
    }
}

TEST(HtmlCode, TogglePressesTheLastLatchedButtonOrElseTheFirst)
{
    BarButtonSnapshot a = Button(QStringLiteral("A")), b = Button(QStringLiteral("B")), c = Button(QStringLiteral("C"));
    // With no button down, the first one starts pressed and shows its _2 image.
    const QString none = MakeHtmlCodeSimple(Bar(3, {a, b, c}), {}, {});
    EXPECT_TRUE(none.contains(QStringLiteral("var pressed = 'tbtn0';")));
    EXPECT_TRUE(none.contains(QStringLiteral("<img src=\"tbtn0_2.gif\"")));

    // With buttons 0 and 2 down, the last one wins; button 0 goes back to its normal _0 image.
    a.Down = true;
    c.Down = true;
    const QString two = MakeHtmlCodeSimple(Bar(3, {a, b, c}), {}, {});
    EXPECT_TRUE(two.contains(QStringLiteral("var pressed = 'tbtn2';")));
    EXPECT_TRUE(two.contains(QStringLiteral("<img src=\"tbtn0_0.gif\"")));
    EXPECT_TRUE(two.contains(QStringLiteral("<img src=\"tbtn2_2.gif\"")));
}

TEST(HtmlCode, ToggleBlockSwapsThePressedImageBack)
{
    // The prefix "x" shows where the prefix lands inside the handler.
    const QString code = MakeHtmlCodeSimple(Bar(3, {Button(QStringLiteral("A"))}), {}, QStringLiteral("x"));
    // A click on the pressed button does nothing. Otherwise the old pressed image goes back to
    // state 0 before the new one takes state 2; -1 marks no pressed button.
    EXPECT_TRUE(code.contains(CrLfLines({
        "function xbtnMouseDown(img)",
        "{",
        "\tif (xpressed == img)",
        "\t\treturn;",
        "\tif (xpressed != -1)",
        "\t\tdocument.images[xpressed].src = "
        "xbtnImages[xpressed.substring(xpressed.indexOf('tbtn')+4,xpressed.length)][0].src;",
        "\tdocument.images[img].src = xbtnImages[img.substring(img.indexOf('tbtn')+4,img.length)][2].src;",
        "\txpressed = img;",
        "};",
        "//-->",
    })));
}

TEST(HtmlCode, VerticalBarPutsEachCellInItsRow)
{
    // Vertical orientation puts the spacing of 6 below each cell instead of to its right.
    const BarSnapshot bar = Bar(0, {Button(QStringLiteral("A")), Button(QStringLiteral("B"))}, 6, BarOrientation::Vertical);
    const QString code = MakeHtmlCodeSimple(bar, {}, {});
    // Each cell opens its own row.
    EXPECT_TRUE(code.contains(QStringLiteral("border=0>\r\n<tr>\r\n<td style=\"padding-bottom:6px\" id=\"tbtn_td0\">")));
    EXPECT_TRUE(code.contains(QStringLiteral("\"></td>\r\n</tr>\r\n<tr>\r\n<td style=\"padding-bottom:6px\" "
                                             "id=\"tbtn_td1\">")));
    EXPECT_TRUE(code.contains(QStringLiteral("\"></td>\r\n</tr>\r\n</table>\r\n")));
    // No cell keeps the horizontal padding.
    EXPECT_FALSE(code.contains(QStringLiteral("padding-right")));
}

// A menu is placed by the direction and position of the bar's orientation.
TEST(HtmlCode, MenuPlaceFollowsTheOrientation)
{
    BarButtonSnapshot menu = MenuButton(QStringLiteral("M"), QStringLiteral("m"));
    // The horizontal and vertical settings differ, so the call shows which pair each orientation
    // reads.
    menu.Config.MenuHorDirection = 1;
    menu.Config.MenuHorPosition = 2;
    menu.Config.MenuVerDirection = 0;
    menu.Config.MenuVerPosition = 1;
    menu.Config.MenuOffsetX = -4;
    menu.Config.MenuOffsetY = 7;
    // Horizontal passes 0 and then the horizontal direction 1 and position 2; vertical passes 1
    // and then the vertical direction 0 and position 1. The offsets -4 and 7 pass through
    // unchanged. The menu button is cell 1 but menu layer 0.
    for (const auto& [orientation, call] :
         {std::pair{BarOrientation::Horizontal, "showLayer('tbtn_td1','tbtn_mnu0',0,1,2,-4,7);"},
          std::pair{BarOrientation::Vertical, "showLayer('tbtn_td1','tbtn_mnu0',1,0,1,-4,7);"}}) {
        const QString code = MakeHtmlCode(Bar(0, {Button(QStringLiteral("A")), menu}, 0, orientation), {}, {}, {},
                                          MenusInMemory({}));
        EXPECT_TRUE(code.contains(QLatin1String(call))) << call;
    }
}

TEST(HtmlCode, TargetFollowsTheLinkWhereverTheLinkIsWritten)
{
    const BarButtonSnapshot linked = LinkButton(QStringLiteral("A"), QStringLiteral("a.html"), QStringLiteral("_blank"));
    // Mode 0 without menus needs no handlers, so the anchor starts directly with href and then
    // target.
    const QString simple = MakeHtmlCodeSimple(Bar(0, {linked}), {}, {});
    EXPECT_TRUE(simple.contains(QStringLiteral("<a href=\"a.html\" target=\"_blank\" style=\"font-size:0\">\r\n")));

    BarButtonSnapshot menuOver = MenuButton(QStringLiteral("B"), QStringLiteral("m"));
    menuOver.Config.LinkEnabled = -1;
    menuOver.Config.LinkAddress = QStringLiteral("b.html");
    menuOver.Config.LinkTarget = QStringLiteral("main");
    // With menus the anchors carry handlers first, so the check starts at " href=".
    const QString withMenu = MakeHtmlCode(Bar(2, {linked, menuOver}), {}, {}, {}, MenusInMemory({}));
    EXPECT_TRUE(withMenu.contains(QStringLiteral(" href=\"a.html\" target=\"_blank\" style=\"font-size:0\">\r\n")));
    EXPECT_TRUE(withMenu.contains(QStringLiteral(" href=\"b.html\" target=\"main\" style=\"font-size:0\">\r\n")));
}

TEST(HtmlCode, MenuOpenedByClickTakesTheClickInsteadOfTheLink)
{
    // The menu opens on click instead of on mouse-over.
    BarButtonSnapshot button = MenuButton(QStringLiteral("A"), QStringLiteral("m"), /*onMouseOver=*/false);
    button.Config.LinkEnabled = -1;
    button.Config.LinkAddress = QStringLiteral("a.html");
    button.Config.LinkTarget = QStringLiteral("_blank");
    const QString code = MakeHtmlCode(Bar(0, {button}), {}, {}, {}, MenusInMemory({}));
    // The click opens the layer, and the link gives way to "javascript:void(null);".
    EXPECT_TRUE(code.contains(QStringLiteral(
        "<a onMouseOver=\"hideAllLayers();\" onClick=\"showLayer('tbtn_td0','tbtn_mnu0',0,0,0,3,3);stopTime();\" "
        "onMouseOut=\"startTime();\" href=\"javascript:void(null);\" style=\"font-size:0\">\r\n")));
    // The link address is dropped from the block altogether.
    EXPECT_FALSE(code.contains(QStringLiteral("a.html")));
}

// Menu layers are numbered among the menu buttons only, and a menu that
// does not load still gets its (empty) layer, so that every number the
// script hides exists.
TEST(HtmlCode, MenuLayersCountOnlyMenuButtonsAndSurviveAMissingMenuFile)
{
    // The menu saved below is the one LoadMenuFromMenuFolder finds; "gone" is never saved.
    ScopedProgramFolder home;
    const TBtnMenu found = OneEntryMenu(QStringLiteral("found"));
    ASSERT_TRUE(SaveMenuToIni(MenuFolder(), &found));
    // Menu buttons sit in cells 1 and 3 and get layers 0 and 1, so mnuCount is 2 and not 4.
    const BarSnapshot bar = Bar(1, {Button(QStringLiteral("A")), MenuButton(QStringLiteral("B"), QStringLiteral("found")),
                                    Button(QStringLiteral("C")), MenuButton(QStringLiteral("D"), QStringLiteral("gone"))});
    const QString code = MakeHtmlCode(bar, {}, {}, {}, LoadMenuFromMenuFolder);

    EXPECT_TRUE(code.contains(QStringLiteral("var mnuCount = 2;")));
    EXPECT_TRUE(code.contains(QStringLiteral("showLayer('tbtn_td1','tbtn_mnu0',")));
    EXPECT_TRUE(code.contains(QStringLiteral("showLayer('tbtn_td3','tbtn_mnu1',")));
    // Plain buttons get no showLayer call.
    EXPECT_EQ(Occurrences(code, QStringLiteral("showLayer('")), 2);

    const QString loadedLayer = GetMenuHtml({}, {}, &found, 0, false, {});
    // The layer for the missing menu is what GetMenuHtml builds from a null menu with number 1.
    const QString emptyLayer = GetMenuHtml({}, {}, nullptr, 1, false, {});
    // Each layer follows its cell's opening tag and comes before the cell's anchor.
    EXPECT_TRUE(code.contains(QStringLiteral("id=\"tbtn_td1\">\r\n") + loadedLayer + QStringLiteral("<a ")));
    EXPECT_TRUE(code.contains(QStringLiteral("id=\"tbtn_td3\">\r\n") + emptyLayer + QStringLiteral("<a ")));
    EXPECT_TRUE(emptyLayer.contains(QStringLiteral("id=\"tbtn_mnu1\"")));
    EXPECT_TRUE(emptyLayer.contains(QStringLiteral("visibility:hidden")));
}

TEST(HtmlCode, TwoButtonsSharingAMenuGetALayerEach)
{
    const TBtnMenu menu = OneEntryMenu(QStringLiteral("m"));
    const BarSnapshot bar = Bar(0, {MenuButton(QStringLiteral("A"), QStringLiteral("m")),
                                    MenuButton(QStringLiteral("B"), QStringLiteral("m"))});
    // The two buttons share one menu name, but each gets its own numbered layer.
    const QString code = MakeHtmlCode(bar, {}, {}, {}, MenusInMemory({{menu.Name, menu}}));
    EXPECT_TRUE(code.contains(GetMenuHtml({}, {}, &menu, 0, false, {})));
    EXPECT_TRUE(code.contains(GetMenuHtml({}, {}, &menu, 1, false, {})));
    EXPECT_TRUE(code.contains(QStringLiteral("var mnuCount = 2;")));
}

TEST(HtmlCode, FolderGoesInFrontOfEveryImageAndTheMenuGetsItUnchanged)
{
    BarButtonSnapshot menuButton = MenuButton(QStringLiteral("A"), QStringLiteral("m"));
    const TBtnMenu menu = OneEntryMenu(QStringLiteral("m"));
    const QString code =
        MakeHtmlCode(Bar(2, {menuButton}), QStringLiteral("pics"), QStringLiteral("q"), {}, MenusInMemory({{menu.Name, menu}}));
    EXPECT_TRUE(code.contains(QStringLiteral("qbtnImages[i][j].src = 'pics/qtbtn' + i + '_' + j + '.gif';")));
    EXPECT_TRUE(code.contains(QStringLiteral("<img src=\"pics/qtbtn0_0.gif\"")));
    EXPECT_TRUE(code.contains(GetMenuHtml(QStringLiteral("pics"), QStringLiteral("q"), &menu, 0, false, {})));
}

// The image folder is typed by the user; an apostrophe would end the
// preload string and a quote the src attribute.
TEST(HtmlCode, FolderIsEncodedForAttributesAndScriptStrings)
{
    // The folder holds an apostrophe, quotes, blanks and "#".
    const QString code = MakeHtmlCodeSimple(Bar(1, {Button(QStringLiteral("A"))}),
                                            QStringLiteral("it's \"my\" #1"), {});
    // Percent-encoding ("'" to %27, blank to %20, '"' to %22, "#" to %23) keeps the same text
    // valid in both the script string and the attribute.
    EXPECT_TRUE(code.contains(QStringLiteral("btnImages[i][j].src = 'it%27s%20%22my%22%20%231/tbtn' + i")));
    EXPECT_TRUE(code.contains(QStringLiteral("<img src=\"it%27s%20%22my%22%20%231/tbtn0_0.gif\"")));
}

// User text may hold quotes and characters beyond ASCII: each stays inside
// its attribute and the block stays pure ASCII.
TEST(HtmlCode, UserTextCannotLeaveItsAttribute)
{
    // Each field tries to close its attribute with a double quote.
    BarButtonSnapshot hostile = LinkButton(QStringLiteral("\"><img src=x onerror=\"window.hit=1\">"),
                                           QStringLiteral("a.html?q=\"><b>"), QStringLiteral("t\">x"));
    // The emoji lies beyond the 16-bit range, so it needs a single reference for its whole code
    // point.
    BarButtonSnapshot accented = LinkButton(QStringLiteral("Caf\u00e9 \U0001F600"), QStringLiteral("b.html"));
    for (bool menus : {false, true}) {
        SCOPED_TRACE(menus ? "with menus" : "without menus");
        // The second pass makes the accented button a menu button, so its text also goes through
        // the menu branch.
        if (menus)
            accented.Config.MenuEnabled = -1;
        const QString code = MakeHtmlCode(Bar(2, {hostile, accented}), {}, {}, {}, MenusInMemory({}));
        // Double quotes become &quot;, which keeps the whole text inside alt and title, while <
        // and > stay as typed.
        EXPECT_TRUE(code.contains(QStringLiteral("alt =\"&quot;><img src=x onerror=&quot;window.hit=1&quot;>\" "
                                                 "title=\"&quot;><img src=x onerror=&quot;window.hit=1&quot;>\"")));
        EXPECT_TRUE(code.contains(QStringLiteral("href=\"a.html?q=&quot;><b>\" target=\"t&quot;>x\" style=\"font-size:0\">")));
        // Non-ASCII characters become decimal references: é is &#233; and the emoji is &#128512;.
        EXPECT_TRUE(code.contains(QStringLiteral("alt =\"Caf&#233; &#128512;\"")));
        // Every character must be 126 or below, so no raw non-ASCII character is left.
        for (QChar ch : code)
            ASSERT_LE(ch.unicode(), 126) << "non-ASCII character in the generated code";
    }
}

// A prefix is inserted as it stands and never read as part of the script
// templates it is inserted into.
TEST(HtmlCode, PrefixIsInsertedLiterally)
{
    BarButtonSnapshot b = MenuButton(QStringLiteral("A"), QStringLiteral("m"));
    // The braces in "{M}{P}" would be changed if the prefix were read as part of a template.
    const QString code = MakeHtmlCode(Bar(3, {b}), {}, QStringLiteral("{M}{P}"), {}, MenusInMemory({}));
    // Both the menu count and the pressed button carry the prefix exactly as given.
    EXPECT_TRUE(code.contains(QStringLiteral("var {M}{P}mnuCount = 1;")));
    EXPECT_TRUE(code.contains(QStringLiteral("var {M}{P}pressed = '{M}{P}tbtn0';")));
}
