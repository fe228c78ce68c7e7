/*
 * Tests the JavaScript and HTML that put a button bar on a web page. MakeJsCodeSimple covers bars
 * of plain buttons, and MakeJsCodeWithMenu and MakeJsMenuCode cover buttons that open menus.
 * MakeJsCode produces the same text as the simple generator for a bar without menus and also
 * copies menu pictures, while MakeJsIncludeSnippet builds the page fragment that loads the script
 * and calls draw_buttons. Bars come from the fixture helpers with the state mode first, and menus
 * are handed in through MenusInMemory. Generated text is joined with CRLF, so tests compare whole
 * outputs or use LineWith to require that exactly one line holds a given call. The prefix argument
 * goes before every function, global and id, as nav gives navgen_td and navtbtn0.
 */
#include "support/bar_snapshot_fixtures.h"

#include "platform/web_addresses.h"
#include "support/test_files.h"
#include "web/js_code.h"
#include "web/js_include_snippet.h"
#include "web/js_menu_code.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <map>

using namespace fixtures;

namespace {

// A menu entry with a link, left and middle alignment and solid borders; these values show up as
// "Left", "Middle" and "solid" in the generated style calls.
TBtnMenuItem Entry(const QString& text, const QString& link = QStringLiteral("page.html"))
{
    TBtnMenuItem item;
    item.Text = text;
    item.Link = link;
    item.Horizontal = QStringLiteral("Left");
    item.Vertical = QStringLiteral("Middle");
    item.BrStyleNormal = item.BrStyleHot = QStringLiteral("solid");
    return item;
}

// The menu is autosized with a solid border; tests that need a fixed size turn bAutosize off.
TBtnMenu MenuOf(const QString& name, std::vector<TBtnMenuItem> items)
{
    TBtnMenu menu;
    menu.Name = name;
    menu.bAutosize = true;
    menu.BrStyle = QStringLiteral("solid");
    menu.Items = std::move(items);
    return menu;
}

// The lines of code, line ends removed.
QStringList Lines(const QString& code)
{
    // Only CRLF splits a line, because every generated line ends with it; a lone LF stays inside a
    // line.
    return code.split(QStringLiteral("\r\n"));
}

// The one line of the code that contains what, or "" when none or several do.
QString LineWith(const QString& code, const QString& what)
{
    // A null QString marks that no line has matched yet. A second match returns a null result, so
    // callers test isEmpty to require exactly one matching line.
    QString found;
    for (const QString& line : Lines(code)) {
        if (!line.contains(what))
            continue;
        if (!found.isNull())
            return {};
        found = line;
    }
    return found;
}

} // namespace

TEST(JsCode, OneButtonInOneStateModeIsTheWholeFile)
{
    // The bar has state mode 0, one link button, and 4 as the third argument, which appears as the
    // 4px cell padding.
    const BarSnapshot bar = Bar(0, {LinkButton(QStringLiteral("Home"), QStringLiteral("index.html"))}, 4);
    const QString expected = CrLfLines({
        "function navgen_td(iIndex,sLink,sTarget,iWidth,iHeight,sHint,imgFolder) {",
        "str=\"<td style=\\\"padding-right:4px\\\" id=\\\"navtbtn_td\"+iIndex+\"\\\">\";",
        "str+=\"<a href=\\\"\"+sLink+\"\\\"\";",
        "if (sTarget.length >0)",
        "\tstr+=\" target=\\\"\"+sTarget+\"\\\"\";",
        "str+=\" style=\\\"font-size:0\\\">\";",
        "str+=\"<img src=\\\"\"+imgFolder+\"/navtbtn\"+iIndex+\"_0.gif\\\" name=navtbtn\"+iIndex+\" border=0 "
        "width=\\\"\"+iWidth+\"\\\" height=\\\"\"+iHeight+\"\\\" alt=\\\"\"+sHint+\"\\\" title=\\\"\"+sHint+\"\\\"\";",
        "str+=\" style=\\\"font-size:medium\\\">\";",
        "str+=\"</a></td>\";",
        "return str;",
        "};",
        "function navget_table(bHor,imgFolder) {",
        "str=\"<table id=\\\"navtbtn_tb\\\" cellpadding=0 cellspacing=0 border=0>\";",
        "str+=\"<tr>\";",
        "str+=navgen_td(0,\"index.html\",\"\",\"80\",\"24\",\"Home\",imgFolder);",
        "str+=\"</tr>\";",
        "str+=\"</table>\";",
        "return str;",
        "};",
        "function draw_buttons(imgFolder,divID,iPressed)",
        "{",
        " result=navget_table(true,imgFolder);",
        " document.write(result);",
    }) + QStringLiteral("}");
    // Compared as std::string so that a failure prints both texts in full.
    EXPECT_EQ(MakeJsCodeSimple(bar, QStringLiteral("nav"), false).toStdString(), expected.toStdString());
    // With no menu button, MakeJsCode gives the same text as MakeJsCodeSimple.
    EXPECT_EQ(MakeJsCode(bar, QStringLiteral("nav"), false, {}, {}), expected);
}

TEST(JsCode, EmptyBarGivesNoText)
{
    const BarSnapshot empty = Bar(1, {});
    // A bar with no buttons yields neither script nor snippet, not even the comment frame.
    EXPECT_TRUE(MakeJsCode(empty, QStringLiteral("p"), true, {}, {}).isEmpty());
    EXPECT_TRUE(MakeJsIncludeSnippet(empty, QStringLiteral("img"), QStringLiteral("p"), true).isEmpty());
}

TEST(JsCode, OrientationPicksThePaddingSideAndTheRowBreaks)
{
    struct Case {
        BarOrientation orientation;
        const char* padding;
        const char* tableCall;
    };
    // Horizontal bars pad on the right and call get_table with true; vertical bars pad at the
    // bottom and call it with false. The empty prefix leaves the names bare.
    for (const Case& c : {Case{BarOrientation::Horizontal, "padding-right:3px", "result=get_table(true,imgFolder);"},
                          Case{BarOrientation::Vertical, "padding-bottom:3px", "result=get_table(false,imgFolder);"}}) {
        const BarSnapshot bar = Bar(1, {Button(QStringLiteral("A")), Button(QStringLiteral("B")),
                                        Button(QStringLiteral("C"))}, 3, c.orientation);
        // Both generators must agree on padding, table call and row breaks.
        for (const QString& code : {MakeJsCodeSimple(bar, {}, false),
                                    MakeJsCodeWithMenu(bar, {}, false, {}, {})}) {
            SCOPED_TRACE(c.padding);
            EXPECT_TRUE(code.contains(QLatin1String(c.padding)));
            EXPECT_FALSE(LineWith(code, QLatin1String(c.tableCall)).isEmpty()) << "no leading blank with roll-overs";
            // Every button but the last may end its row; the last closes it.
            EXPECT_EQ(code.count(QStringLiteral("\r\nif (bHor==false) str+=\"</tr><tr>\";\r\n")), 2);
            EXPECT_TRUE(code.contains(QStringLiteral("imgFolder);\r\nstr+=\"</tr>\";\r\nstr+=\"</table>\";")));
        }
    }
}

TEST(JsCode, SnippetPassesThePressedButton)
{
    BarButtonSnapshot latched = Button(QStringLiteral("B"));
    latched.Down = true;
    struct Case {
        int stateMode;
        std::vector<BarButtonSnapshot> buttons;
        const char* pressed;
    };
    // Only mode 3 passes a pressed index: the Down button's index, or 0 when none is down. Modes 0
    // to 2 pass -1 even with a latched button.
    const Case cases[] = {
        {3, {Button(QStringLiteral("A")), Button(QStringLiteral("B")), Button(QStringLiteral("C"))}, ",0);"},
        {3, {Button(QStringLiteral("A")), latched, Button(QStringLiteral("C"))}, ",1);"},
        {2, {Button(QStringLiteral("A")), latched, Button(QStringLiteral("C"))}, ",-1);"},
        {1, {latched}, ",-1);"},
        {0, {latched}, ",-1);"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stateMode);
        // No div is asked for, so the second argument of draw_buttons is an empty string.
        const QString snippet = MakeJsIncludeSnippet(Bar(c.stateMode, c.buttons), QStringLiteral("img"), {}, false);
        EXPECT_EQ(LineWith(snippet, QStringLiteral("draw_buttons(")),
                  QStringLiteral("<script language=\"javascript\">draw_buttons(\"img\",\"\"") + QLatin1String(c.pressed)
                      + QStringLiteral("</script>"));
    }
}

TEST(JsCode, ToggleModeShowsThePressedImageFromTheSnippetsIndex)
{
    // With prefix t, tstaCount is 3 and tpressed starts at -1. The cell function shows _2.gif for
    // the pressed index and _0.gif otherwise. draw_buttons records the pressed button and passes
    // iPressed on to tget_table, and the preload loop fetches every ttbtn i_j.gif.
    const QString code = MakeJsCodeSimple(Bar(3, {Button(QStringLiteral("A"))}), QStringLiteral("t"), false);
    EXPECT_TRUE(code.contains(QStringLiteral("var tstaCount = 3;\r\nvar tpressed = -1;\r\nvar tbtnImages = new Array();\r\n")));
    EXPECT_TRUE(code.contains(QStringLiteral("if (iIndex==iPressed) str+=\"_2.gif\\\"\"; else str+=\"_0.gif\\\"\";")));
    EXPECT_TRUE(code.contains(QStringLiteral("\r\nif (iPressed >=0) tpressed = 'ttbtn' + iPressed;\r\n"
                                             "result=tget_table(true,imgFolder,iPressed);\r\n")));
    EXPECT_TRUE(code.contains(QStringLiteral("\t\ttbtnImages[i][j].src = imgFolder + '/ttbtn' + i + '_' + j + '.gif';")));
    EXPECT_TRUE(code.contains(QStringLiteral(",imgFolder,iPressed);\r\nstr+=\"</tr>\";")));
}

TEST(JsCode, DomWritesIntoTheSnippetsDiv)
{
    const BarSnapshot bar = Bar(2, {Button(QStringLiteral("A"))});
    const QString frameStart = QStringLiteral("<!-- Begin of Tovi web button menu code -->\r\n");
    const QString frameEnd = QStringLiteral("<noscript>To display this page, you need to have JavaScript enabled. "
                                            "For more details, please visit <a href=")
        + QLatin1String(kHomePageAddress)
        + QStringLiteral(">Zandrel</a></noscript>\r\n<!-- End of Tovi web button menu code -->\r\n");

    // With dom on, the snippet adds a div named by the prefix plus "tovi" and passes that id to
    // draw_buttons. The script file is the image folder, a slash, and the prefix plus "tovi.js".
    EXPECT_EQ(MakeJsIncludeSnippet(bar, QStringLiteral("img"), QStringLiteral("nav"), true),
              frameStart + QStringLiteral("<div id=\"navtovi\"></div>\r\n"
                                          "<script language=\"javascript\" src=\"img/navtovi.js\"></script>\r\n"
                                          "<script language=\"javascript\">draw_buttons(\"img\",\"navtovi\",-1);"
                                          "</script>\r\n")
                  + frameEnd);
    // Without dom there is no div and the id argument is empty; the frame around the scripts is
    // the same.
    EXPECT_EQ(MakeJsIncludeSnippet(bar, QStringLiteral("img"), QStringLiteral("nav"), false),
              frameStart + QStringLiteral("<script language=\"javascript\" src=\"img/navtovi.js\"></script>\r\n"
                                          "<script language=\"javascript\">draw_buttons(\"img\",\"\",-1);</script>\r\n")
                  + frameEnd);

    // Both generators end the same way: they set innerHTML of the div named by divID when dom is
    // on, and call document.write otherwise.
    for (const bool withMenu : {false, true}) {
        const auto make = [&](bool dom) {
            return withMenu ? MakeJsCodeWithMenu(bar, QStringLiteral("nav"), dom, {}, {})
                            : MakeJsCodeSimple(bar, QStringLiteral("nav"), dom);
        };
        EXPECT_TRUE(make(true).endsWith(QStringLiteral("\r\ndocument.getElementById(divID).innerHTML=result;\r\n}")));
        EXPECT_TRUE(make(false).endsWith(QStringLiteral("\r\ndocument.write(result);\r\n}")));
    }
}

TEST(JsCode, EmptyImageFolderMeansThePagesOwnFolder)
{
    const QString snippet = MakeJsIncludeSnippet(Bar(0, {Button(QStringLiteral("A"))}), {}, QStringLiteral("p"), false);
    // An empty image folder becomes ".", both in the script path and in the draw_buttons argument.
    EXPECT_TRUE(snippet.contains(QStringLiteral("src=\"./ptovi.js\"")));
    EXPECT_TRUE(snippet.contains(QStringLiteral("draw_buttons(\".\",\"\",-1);")));
    // A typed folder cannot end the attribute or the script string.
    const QString hostile =
        MakeJsIncludeSnippet(Bar(0, {Button(QStringLiteral("A"))}), QStringLiteral("a\"b'c"), QStringLiteral("p"), false);
    // In the src attribute the double quote becomes %22 and the single quote becomes %27.
    EXPECT_TRUE(hostile.contains(QStringLiteral("src=\"a%22b%27c/ptovi.js\"")));
}

TEST(JsCode, LinkOffLinksToNothingInBothVariants)
{
    BarButtonSnapshot off = LinkButton(QStringLiteral("A"), QStringLiteral("stored.html"), QStringLiteral("_top"));
    // LinkEnabled 0 drops the stored address and target, so the cell links to
    // JavaScript:void(null); with an empty target.
    off.Config.LinkEnabled = 0;
    const BarSnapshot plain = Bar(1, {off});
    EXPECT_FALSE(LineWith(MakeJsCodeSimple(plain, {}, false),
                          QStringLiteral("str+=gen_td(0,\"JavaScript:void(null);\",\"\",\"80\",\"24\",\"A\",imgFolder);"))
                     .isEmpty());
    const BarSnapshot withMenu = Bar(1, {off, MenuButton(QStringLiteral("M"), QStringLiteral("none"))});
    // The menu variant's cell function takes an extra flag before the link, false here, and
    // applies the same rule.
    EXPECT_FALSE(LineWith(MakeJsCodeWithMenu(withMenu, {}, false, {}, {}),
                          QStringLiteral("str+=gen_td(0,false,\"JavaScript:void(null);\",\"\",\"80\",\"24\",\"A\","
                                         "imgFolder);"))
                     .isEmpty());
}

TEST(JsCode, MenuButtonFollowsItsLinkOnlyWhenTheMenuOpensOnMouseOver)
{
    BarButtonSnapshot overLinked = MenuButton(QStringLiteral("O"), QStringLiteral("m"), true);
    overLinked.Config.LinkEnabled = -1;
    overLinked.Config.LinkAddress = QStringLiteral("o.html");
    overLinked.Config.LinkTarget = QStringLiteral("_blank");
    BarButtonSnapshot clickLinked = overLinked;
    clickLinked.Config.MenuOnMouseOver = 0;
    clickLinked.Config.MenuVerDirection = 1;
    clickLinked.Config.MenuVerPosition = 2;
    // A vertical bar in state mode 0 with prefix x and two menu buttons on the same menu. Each
    // menu button still gets its own menu index, 0 and 1, and xmnuCount is 2.
    const QString code = MakeJsCodeWithMenu(Bar(0, {overLinked, clickLinked}, 0, BarOrientation::Vertical), QStringLiteral("x"),
                                            false, {}, {});
    // Opening on mouse-over keeps the link and target. The arguments after the flag read bdir 1,
    // mdir 0, mpos 0 and offsets 3 and 3.
    EXPECT_FALSE(LineWith(code, QStringLiteral("str+=xget_menutd(0,0,true,1,0,0,3,3,\"80\",\"24\",\"O\",\"o.html\","
                                               "\"_blank\",imgFolder);"))
                     .isEmpty());
    // Opening on click replaces the link with JavaScript:void(null); and empties the target.
    // MenuVerDirection 1 and MenuVerPosition 2 land in the mdir and mpos slots.
    EXPECT_FALSE(LineWith(code, QStringLiteral("str+=xget_menutd(1,1,false,1,1,2,3,3,\"80\",\"24\",\"O\","
                                               "\"JavaScript:void(null);\",\"\",imgFolder);"))
                     .isEmpty());
    EXPECT_TRUE(code.contains(QStringLiteral("var xmnuCount = 2;")));
    // State mode 0 has no roll-over globals and no leading blanks here.
    EXPECT_FALSE(code.contains(QStringLiteral("btnCount")));
    EXPECT_TRUE(code.contains(QStringLiteral("\r\nresult=xget_table(false,imgFolder);\r\ndocument.write(result);\r\n}")));
    EXPECT_TRUE(code.contains(QStringLiteral("\tstr+=\"\\\" onClick=\\\"\";")));
}

TEST(JsCode, MenuCellsInThreeStateModeAreTheirWholeFunctions)
{
    // State mode 2 with padding 2 and prefix p; button A is plain, and M opens menu m.
    const BarSnapshot bar = Bar(2, {Button(QStringLiteral("A")), MenuButton(QStringLiteral("M"), QStringLiteral("m"))}, 2);
    const QString code = MakeJsCodeWithMenu(bar, QStringLiteral("p"), false, {}, {});
    const qsizetype begin = code.indexOf(QStringLiteral("function pget_menutd("));
    const qsizetype end = code.indexOf(QStringLiteral("function pget_table("));
    // Slices out the menu cell function and the plain cell function, which lie between pget_menutd
    // and pget_table.
    ASSERT_TRUE(begin >= 0 && end > begin);
    // pget_menutd builds a cell in which the menu markup from pget_menu comes first. With bOver,
    // the mouse-over handler runs straight into pshowLayer; otherwise mouse-over only hides the
    // other layers and onclick shows this one. pgen_td is the plain cell of a menu bar: its
    // mouse-over hides all layers and stops the timer.
    const QString expected = CrLfLines({
        "function pget_menutd(iIndex,iMIndex,bOver,bdir,mdir,mpos,xoffset,yoffset,iWidth,iHeight,sHint,sLink,sTarget,imgFolder) {",
        "str=\"<td style=\\\"padding-right:2px\\\" id=\\\"ptbtn_td\"+iIndex+\"\\\">\";",
        "str+=pget_menu(iMIndex,imgFolder);",
        "str+=\"<a \";",
        "if (bOver)",
        "\tstr+=\"onMouseOver=\\\"pbtnMouseOver('ptbtn\"+iIndex+\"');phideAllLayers();\"",
        "else",
        "\tstr+=\"onMouseOver=\\\"pbtnMouseOver('ptbtn\"+iIndex+\"');phideAllLayers();\\\" onclick=\\\"\";",
        "str+=\"pshowLayer('ptbtn_td\"+iIndex+\"','ptbtn_mnu\"+iMIndex+\"',\"+bdir+\",\"+mdir+\",\"+mpos+\",\"+xoffset+\",\"+yoffset+\");pstopTime();\\\"\";",
        "str+=\" onMouseOut=\\\"pbtnMouseOut('ptbtn\"+iIndex+\"');pstartTime();\\\" onMouseDown=\\\"pbtnMouseDown('ptbtn\"+iIndex+\"');\\\" href=\\\"\"+sLink+\"\\\"\";",
        "if (sTarget.length >0)",
        "\tstr+=\" target=\\\"\"+sTarget+\"\\\"\";",
        "str+=\" style=\\\"font-size:0\\\">\";",
        "str+=\"<img src=\\\"\"+imgFolder+\"/ptbtn\"+iIndex+\"_0.gif\\\" name=ptbtn\"+iIndex+\" border=0 width=\\\"\"+iWidth+\"\\\" height=\\\"\"+iHeight+\"\\\" alt=\\\"\"+sHint+\"\\\" title=\\\"\"+sHint+\"\\\"\";",
        "str+=\" style=\\\"font-size:medium\\\">\";",
        "str+=\"</a></td>\";",
        "return str;",
        "};",
        "function pgen_td(iIndex,bOver,sLink,sTarget,iWidth,iHeight,sHint,imgFolder) {",
        "str=\"<td style=\\\"padding-right:2px\\\" id=\\\"ptbtn_td\"+iIndex+\"\\\">\";",
        "str+=\"<a \";",
        "str+=\"onMouseOver=\\\"pbtnMouseOver('ptbtn\"+iIndex+\"');\"",
        "str+=\"phideAllLayers();pstopTime();\\\" \";",
        "str+=\"onMouseOut=\\\"pbtnMouseOut('ptbtn\"+iIndex+\"');pstartTime();\\\" onMouseDown=\\\"pbtnMouseDown('ptbtn\"+iIndex+\"');\\\" href=\\\"\"+sLink+\"\\\"\";",
        "if (sTarget.length >0)",
        "\tstr+=\" target=\\\"\"+sTarget+\"\\\"\";",
        "str+=\" style=\\\"font-size:0\\\">\";",
        "str+=\"<img src=\\\"\"+imgFolder+\"/ptbtn\"+iIndex+\"_0.gif\\\" name=ptbtn\"+iIndex+\" border=0 width=\\\"\"+iWidth+\"\\\" height=\\\"\"+iHeight+\"\\\" alt=\\\"\"+sHint+\"\\\" title=\\\"\"+sHint+\"\\\"\";",
        "str+=\" style=\\\"font-size:medium\\\">\";",
        "str+=\"</a></td>\";",
        "return str;",
        "};",
    });
    EXPECT_EQ(code.mid(begin, end - begin).toStdString(), expected.toStdString());
    // "2 state" has no press handler; the anchor ends after the mouse-out.
    const QString twoState = MakeJsCodeWithMenu(Bar(1, bar.Buttons, 2), QStringLiteral("p"), false, {}, {});
    EXPECT_EQ(twoState.count(QStringLiteral("onMouseOut=\\\"pbtnMouseOut('ptbtn\"+iIndex+\"');pstartTime();\\\" "
                                            "href=\\\"\"+sLink+\"\\\"\";\r\n")),
              2);
    EXPECT_FALSE(twoState.contains(QStringLiteral("btnMouseDown")));
}

TEST(JsCode, MissingFirstMenuLeavesItsLayerEmptyAndTheNextBlockFirst)
{
    const TBtnMenu menu = MenuOf(QStringLiteral("second"), {Entry(QStringLiteral("Only"))});
    // Button A names a menu that is not loaded, while B and C share the loaded one, so the menu
    // indices are 0, 1 and 2.
    const BarSnapshot bar = Bar(1, {MenuButton(QStringLiteral("A"), QStringLiteral("gone")),
                                    MenuButton(QStringLiteral("B"), QStringLiteral("second")),
                                    MenuButton(QStringLiteral("C"), QStringLiteral("second"))});
    const QString menus = MakeJsMenuCode(bar, QStringLiteral("p"), {}, MenusInMemory({{menu.Name, menu}}));

    // The missing menu gets no branch, so the chain starts with a plain if at index 1 and
    // continues with else if at index 2. The one loaded entry appears in both branches, giving two
    // row calls.
    EXPECT_FALSE(menus.contains(QStringLiteral("if(iMIndex==0)")));
    EXPECT_TRUE(menus.contains(QStringLiteral("visibility:hidden;z-index:100;\\\">\";\r\nif(iMIndex==1) {\r\n")));
    EXPECT_TRUE(menus.contains(QStringLiteral("str+=\"</table>\";\r\n}\r\nelse if(iMIndex==2) {\r\n")));
    EXPECT_TRUE(menus.endsWith(QStringLiteral("str+=\"</table>\";\r\n};\r\nstr+=\"</div></div>\";\r\nreturn str;\r\n};\r\n")));
    EXPECT_EQ(menus.count(QStringLiteral("str+=pget_menu_tb_td(")), 2);

    // No menu loads: the chain is empty and the semicolon stands alone.
    const QString none = MakeJsMenuCode(bar, QStringLiteral("p"), {}, MenusInMemory({}));
    EXPECT_TRUE(none.contains(QStringLiteral("z-index:100;\\\">\";\r\n;\r\nstr+=\"</div></div>\";\r\n")));
}

TEST(JsCode, MenuBlockPassesTheMenusFieldsInOrder)
{
    TBtnMenu menu = MenuOf(QStringLiteral("m"), {Entry(QStringLiteral("Go"), QStringLiteral("go.html"))});
    menu.bAutosize = false;
    menu.Width = 120;
    menu.Height = 90;
    menu.bBgColor = true;
    menu.BgColor = 0x0000FF; // red
    menu.BgImage = QStringLiteral("back ground.png");
    menu.bBrSetParts = true;
    menu.bBrTop = true;
    menu.BrSizeTop = 2;
    menu.BrStyleTop = QStringLiteral("dashed");
    menu.CellSpacing = 1;
    menu.SeperateColor = 0x00FF00;
    TBtnMenuItem& item = menu.Items[0];
    item.Padding = 3;
    item.FontNormal = {QStringLiteral("Times New Roman"), 10, true, false, false, 0x000000};
    item.FontHot = {QStringLiteral("Arial;color:red}</style>"), 11, false, true, true, 0xFFFFFF};
    item.bBgImageHot = true;
    item.BgImageHot = QStringLiteral("hot.png");
    item.Target = QStringLiteral("_self");
    item.Icon = QStringLiteral("i.gif");
    item.IconAlign = 7;

    const QString code = MakeJsMenuCode(Bar(0, {MenuButton(QStringLiteral("A"), QStringLiteral("m"))}), {}, {},
                                        MenusInMemory({{menu.Name, menu}}));
    // In the table style call, the sizes appear as "120" and "90", and colour 0x0000FF is written
    // "FF0000" because red is stored in the low byte. The space in the picture name becomes %20,
    // and only the border group true, "2", "000000", "dashed" carries the top border setting.
    EXPECT_FALSE(LineWith(code, QStringLiteral(
        "str+=\"<style type=\\\"text/css\\\">\";str+=get_menu_tb_css(0,false,\"120\",\"90\",true,\"FF0000\",false,"
        "\"back%20ground.png\",true,\"0\",\"000000\",\"solid\",false,\"0\",\"000000\",\"solid\",false,\"0\","
        "\"000000\",\"solid\",true,\"2\",\"000000\",\"dashed\",false,\"0\",\"000000\",\"solid\",imgFolder);")).isEmpty());
    EXPECT_FALSE(LineWith(code, QStringLiteral("str+=get_menu_line_css(0,\"00FF00\");")).isEmpty());
    // The normal item style passes padding "3", colour "000000", the family and size "10", then
    // the font flags. The struct's true, false, false come out as false, true, false, with the
    // first two swapped.
    EXPECT_FALSE(LineWith(code, QStringLiteral("str+=get_menu_td_css(true,0,0,\"Left\",\"Middle\",\"3\",\"000000\","
                                               "\"Times New Roman\",\"10\",false,true,false,\"0\",\"000000\",\"solid\","
                                               "false,\"000000\",false,\"\",imgFolder);")).isEmpty());
    // The family is a CSS string's content, escaped again for the script
    // string: it ends neither the rule nor the style element.
    EXPECT_FALSE(LineWith(code, QStringLiteral("str+=get_menu_td_css(false,0,0,\"Left\",\"Middle\",\"3\",\"FFFFFF\","
                                               "\"Arial;color:red}\\\\3C /style>\",\"11\",true,false,true,\"0\",\"000000\",\"solid\","
                                               "false,\"000000\",true,\"hot.png\",imgFolder);")).isEmpty());
    // Cell spacing 1 reaches the table tag, the mouse handlers keep the menu open, and the entry
    // row passes link, target, icon and caption.
    EXPECT_TRUE(code.contains(QStringLiteral("str+=\"</style>\";\r\nstr+=\"<table class=\\\"mnu\"+iMIndex+\"_tb\\\" "
                                             "cellspacing=\\\"1\\\" cellpadding=\\\"0\\\" onMouseOver=\\\"stopTime();"
                                             "\\\" onMouseOut=\\\"startTime();\\\">\";str+=get_menu_tb_td(0,0,false,"
                                             "\"go.html\",\"_self\",\"i.gif\",\"Go\",0,imgFolder);\r\n")))
        << "an alignment outside 0 to 3 shows the picture left, not nothing";
    // The separator line rule is 1px high.
    EXPECT_TRUE(code.contains(QStringLiteral(".mnu\"+iMIndex+\"_line {height:1px;")));
}

TEST(JsCode, CaptionsArePaddedUnlessTheFontIsUnderlined)
{
    TBtnMenu menu = MenuOf(QStringLiteral("m"), {Entry(QStringLiteral(" Home ")), Entry(QStringLiteral("Products"))});
    TBtnMenuItem separator;
    separator.bAsDivision = true;
    menu.Items.push_back(separator);
    const BarSnapshot bar = Bar(0, {MenuButton(QStringLiteral("A"), QStringLiteral("m"))});

    // With neither font underlined, " Home " becomes "Home" followed by eight &nbsp; while
    // "Products" is written unchanged.
    const QString padded = MakeJsMenuCode(bar, {}, {}, MenusInMemory({{menu.Name, menu}}));
    EXPECT_TRUE(padded.contains(QStringLiteral(",\"Home&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;\",0,imgFolder);")));
    EXPECT_TRUE(padded.contains(QStringLiteral(",\"Products\",0,imgFolder);")));
    // The third argument marks a separator, so only item 2 passes true.
    EXPECT_TRUE(padded.contains(QStringLiteral("get_menu_tb_td(0,2,true,")));
    // Separators get link rules too.
    EXPECT_TRUE(padded.contains(QStringLiteral("get_menu_td_css(false,0,2,")));

    menu.Items[0].FontHot.Underline = true;
    menu.Items[1].FontNormal.Underline = true;
    // An underlined font in either state leaves each caption as typed, spaces included.
    const QString typed = MakeJsMenuCode(bar, {}, {}, MenusInMemory({{menu.Name, menu}}));
    EXPECT_TRUE(typed.contains(QStringLiteral(",\" Home \",0,imgFolder);")));
    EXPECT_TRUE(typed.contains(QStringLiteral(",\"Products\",0,imgFolder);")));
}

TEST(JsCode, UserTextCannotEndItsStringOrAttribute)
{
    const QString hostile = QStringLiteral("a\"b'c\\d\r\ne</script>\u00e9");
    BarButtonSnapshot button = LinkButton(hostile, hostile, hostile);
    const QString code = MakeJsCodeSimple(Bar(1, {button}), {}, false);
    // As hint, link and target, the text is escaped for both the HTML attribute and the script
    // string. The double quote becomes &quot;, single quote and backslash each get a backslash, CR
    // becomes &#13;, LF becomes a \n escape, </ becomes <\/ and é becomes &#233;. The result
    // therefore appears three times.
    const QString expected = QStringLiteral("\"a&quot;b\\'c\\\\d&#13;\\ne<\\/script>&#233;\"");
    EXPECT_EQ(code.count(expected), 3) << qPrintable(LineWith(code, QStringLiteral("gen_td(0")));

    TBtnMenuItem item = Entry(hostile, hostile);
    item.Target = hostile;
    const TBtnMenu menu = MenuOf(QStringLiteral("m"), {item});
    const QString menuCode = MakeJsMenuCode(Bar(1, {MenuButton(QStringLiteral("A"), QStringLiteral("m"))}), {}, {},
                                            MenusInMemory({{menu.Name, menu}}));
    // The caption keeps its markup: escaped only as a script string.
    EXPECT_TRUE(menuCode.contains(QStringLiteral("get_menu_tb_td(0,0,false,") + expected + u',' + expected
                                  + QStringLiteral(",\"\",\"a\\\"b\\'c\\\\d\\r\\ne<\\/script>\\u00e9\",0,imgFolder);")))
        << qPrintable(LineWith(menuCode, QStringLiteral("get_menu_tb_td(0,0")));
}

TEST(JsCode, MenuPicturesAreCopiedAndTheSourceSurvivesAnExportIntoThePreviewFolder)
{
    // A program folder whose preview subfolder holds the pictures the menu refers to by bare name.
    ScopedProgramFolder home;
    home.write(QStringLiteral("preview/back.png"), "B");
    home.write(QStringLiteral("preview/icon.gif"), "I");
    home.write(QStringLiteral("preview/sep.gif"), "S");
    TBtnMenu menu = MenuOf(QStringLiteral("m"), {Entry(QStringLiteral("A"))});
    menu.BgImage = QStringLiteral("back.png"); // copied though bBgImage is off
    menu.Items[0].Icon = QStringLiteral("icon.gif");
    // No preview file has this name, so it must be reported in notCopied.
    menu.Items[0].BgImageHot = QStringLiteral("missing.png");
    TBtnMenuItem separator;
    separator.bAsDivision = true;
    separator.BgImageNormal = QStringLiteral("sep.gif");
    menu.Items.push_back(separator);
    const BarSnapshot bar = Bar(0, {MenuButton(QStringLiteral("A"), QStringLiteral("m"))});

    QTemporaryDir out;
    QStringList notCopied;
    // The trailing slash matters, because file names are appended to this path directly.
    const QString resDir = out.path() + u'/';
    // The generated text is not checked here; the call runs for its copies and the notCopied list.
    MakeJsCode(bar, {}, false, resDir, MenusInMemory({{menu.Name, menu}}), &notCopied);
    EXPECT_EQ(readWholeFile(resDir + QStringLiteral("back.png")), "B");
    EXPECT_EQ(readWholeFile(resDir + QStringLiteral("icon.gif")), "I");
    EXPECT_EQ(readWholeFile(resDir + QStringLiteral("sep.gif")), "S");
    EXPECT_EQ(notCopied, QStringList{QStringLiteral("missing.png")});

    // Exporting into the preview folder itself keeps every picture.
    MakeJsCode(bar, {}, false, home.path() + QStringLiteral("preview/"), MenusInMemory({{menu.Name, menu}}));
    EXPECT_EQ(readWholeFile(home.path() + QStringLiteral("preview/back.png")), "B");
    EXPECT_EQ(readWholeFile(home.path() + QStringLiteral("preview/icon.gif")), "I");
}
