/*
 * Generates the popup-menu part of a bar's include file: fixed script functions that assemble a
 * menu layer's CSS rules and table rows when the page loads, then the body of get_menu, an if/else
 * chain with one branch per loaded menu. AppendJsMenuCode writes kFixedFunctions with {P}
 * expanded, ending inside the open get_menu, lets MenuBlockWriter append each branch, then writes
 * the lines that close the layer's divs and return the string. Branches are numbered by menu
 * ordinal, which counts every button whose menu is enabled. Each picture a menu names goes to one
 * MenuPictureCopier, which reports through notCopied.
 */
#include "web/js_menu_code.h"

#include "menus/menu_captions.h"
#include "menus/menu_entry_look.h"
#include "menus/menu_html.h"
#include "menus/menu_picture_copier.h"
#include "web/code_text.h"
#include "web/js_literal.h"
#include "platform/web_escape.h"

namespace {

// {P} prefix. The fixed functions that a menu block calls; each builds one
// piece of the layer's markup from its arguments when the page loads.
constexpr const char* kFixedFunctions[] = {
    "function {P}get_menu_tb_css(iMIndex,bTbAutosize,iTbWidth,iTbHeight,bTbBgColor,TbBgColor,bTbBgImage,"
    "strTbBgImage,bTbBrSetParts,iTbBrSize,TbBrColor,strTbBrStyle,bTbBrLeft,iTbBrSizeLeft,TbBrColorLeft,"
    "strTbBrStyleLeft,bTbBrRight,iTbBrSizeRight,TbBrColorRight,strTbBrStyleRight,bTbBrTop,iTbBrSizeTop,"
    "TbBrColorTop,strTbBrStyleTop,bTbBrBottom,iTbBrSizeBottom,TbBrColorBottom,strTbBrStyleBottom,imgFolder)",
    "{",
    "str=\".{P}mnu\"+iMIndex+\"_tb {\";",
    "if(!bTbAutosize)",
    "\tstr+=\"width:\"+iTbWidth+\"px;height:\"+iTbHeight+\"px;\";",
    "if(bTbBgColor)",
    "\tstr+=\"background-color:#\"+TbBgColor+\";\";",
    "if(bTbBgImage)",
    "\tstr+=\"background-image:url(\"+imgFolder+\"/\"+strTbBgImage+\");\"",
    "if(!bTbBrSetParts)",
    "\tstr+=\"border:\"+iTbBrSize+\"px #\"+TbBrColor+\" \"+strTbBrStyle+\";\";",
    "else{",
    "\tif(bTbBrLeft) str+=\"border-left:\"+iTbBrSizeLeft+\"px #\"+TbBrColorLeft+\" \"+strTbBrStyleLeft+\";\";",
    "\tif(bTbBrRight) str+=\"border-right:\"+iTbBrSizeRight+\"px #\"+TbBrColorRight+\" \"+strTbBrStyleRight+\";\";",
    "\tif(bTbBrTop) str+=\"border-top:\"+iTbBrSizeTop+\"px #\"+TbBrColorTop+\" \"+strTbBrStyleTop+\";\";",
    "\tif(bTbBrBottom) str+=\"border-bottom:\"+iTbBrSizeBottom+\"px #\"+TbBrColorBottom+\" \"+strTbBrStyleBottom+\";\";",
    "};",
    "str+=\"} \";",
    "return str;",
    "};",
    "function {P}get_menu_line_css(iMIndex,SeperateColor)",
    "{",
    // One pixel: a cell of height 0 collapses in current engines and no line shows.
    "str=\".{P}mnu\"+iMIndex+\"_line {height:1px;background-color:#\"+SeperateColor+\"} \";",
    "return str;",
    "};",
    "function {P}get_menu_td_css(bNormal,iMIndex,iTdIndex,strTdHorizontal,strTdVertical,iTdPadding,fcolor,ffamily,"
    "fsize,fitalic,fbold,funderline,iTdBrSize,TdBrColor,strTdBrStyle,bTdBgColor,TdBgColor,bTdBgImage,strTdBgImage,"
    "imgFolder)",
    "{",
    "var sLink;",
    "sLink=\"{display:block;\";",
    "sLink+=\"text-align:\"+strTdHorizontal+\";vertical-align:\"+strTdVertical+\";padding:\"+iTdPadding+\"px;\";",
    // The family is the content of a CSS string, so any name reads as the
    // pure HTML export's menu layer writes it.
    "sLink+=\"color:#\"+fcolor+\";font-family:\\\"\"+ffamily+\"\\\";font-size:\"+fsize+\"px;\";",
    "if(fitalic) sLink+=\"font-style:italic;\"; else sLink+=\"font-style:normal;\";",
    "if(fbold) sLink+=\"font-weight:bold;\"; else sLink+=\"font-weight:normal;\";",
    "if(funderline) sLink+=\"text-decoration:underline;\"; else sLink+=\"text-decoration:none;\";",
    "sLink+=\"border:\"+iTdBrSize+\"px #\"+TdBrColor+\" \"+strTdBrStyle+\";\";",
    "if(bTdBgColor) sLink+=\"background-color:#\"+TdBgColor+\";\";",
    "if(bTdBgImage) sLink+=\"background-image:url(\"+imgFolder+\"/\"+strTdBgImage+\");\";",
    "sLink+=\"} \";",
    "if(bNormal) str=\".{P}mnu\"+iMIndex+\"_td\"+iTdIndex+\" a:link \"+sLink+\".{P}mnu\"+iMIndex+\"_td\"+iTdIndex+\" "
    "a:visited \"+sLink;",
    "else str=\".{P}mnu\"+iMIndex+\"_td\"+iTdIndex+\" a:hover \"+sLink+\".{P}mnu\"+iMIndex+\"_td\"+iTdIndex+\" "
    "a:active \"+sLink;",
    "return str;",
    "};",
    "function {P}get_menu_tb_td(iMIndex,iTdIndex,bSetAsDivision,strTdLink,strTdTarget,strTdIcon,strTdText,"
    "iTdIconAlign,imgFolder)",
    "{",
    "if(bSetAsDivision) {",
    "\tstr=\"<tr><td class=\\\"{P}mnu\"+iMIndex+\"_line\\\"></td></tr>\";",
    "\treturn str;",
    "};",
    "str=\"<tr><td nowrap class=\\\"{P}mnu\"+iMIndex+\"_td\"+iTdIndex+\"\\\">\";",
    "str+=\"<a href=\\\"\"+strTdLink+\"\\\"\";",
    "if(strTdTarget.length>0) str+=\" target=\\\"\"+strTdTarget+\"\\\"\";",
    "str+=\">\";",
    "if(strTdIcon.length>0){",
    "if(iTdIconAlign==0) str+=\"<img src=\\\"\"+imgFolder+\"/\"+strTdIcon+\"\\\" border=\\\"0\\\">\"+strTdText;",
    "else if(iTdIconAlign==1) str+=strTdText+\"<img src=\\\"\"+imgFolder+\"/\"+strTdIcon+\"\\\" border=\\\"0\\\">\";",
    "else if(iTdIconAlign==2) str+=\"<img src=\\\"\"+imgFolder+\"/\"+strTdIcon+\"\\\" border=\\\"0\\\"><br>\"+strTdText;",
    "else if(iTdIconAlign==3) str+=strTdText+\"<br><img src=\\\"\"+imgFolder+\"/\"+strTdIcon+\"\\\" border=\\\"0\\\">\";",
    "}",
    "else str+=strTdText;",
    "str+=\"</a></td></tr>\";",
    "return str;",
    "};",
    "function {P}get_menu(iMIndex,imgFolder)",
    "{",
    "str=\"<div style=\\\"position:relative;\\\">\";",
    "str+=\"<div id=\\\"{P}tbtn_mnu\"+iMIndex+\"\\\" style=\\\"position:absolute;visibility:hidden;z-index:100;\\\">\";",
};

// Takes qint64 so that entry indexes, which come from std::size_t, and the int fields share one
// overload.
QString Num(qint64 value)
{
    return QString::number(value);
}

// Bare script booleans, which the fixed functions test directly with if().
QString Flag(bool value)
{
    return QLatin1String(value ? "true" : "false");
}

// A picture name is encoded as an address name before quoting, so it cannot end the src or url()
// the fixed functions build from imgFolder + "/" + name.
QString QuotedPicture(const QString& name)
{
    return QuotedJsString(EscapeUrlName(name));
}

// The defaults a menu file gives for missing values: a style or alignment
// word that is no plain keyword falls back to them, as in the menu layer.
QString BorderStyle(const QString& word)
{
    return QuotedJsString(CssKeywordOr(word, kMenuDefaultBorderStyle));
}

// Appends one get_menu branch into the caller's buffer; it holds code_ and prefix_ by reference,
// so it must not outlive either.
class MenuBlockWriter {
public:
    MenuBlockWriter(QString& code, const QString& prefix) : code_(code), prefix_(prefix) {}

    // Writes the style block, the table rule, the divider rule and two rules per entry, then the
    // table start and one row call per entry; each picture the menu names is passed to pictures
    // along the way.
    void block(const TBtnMenu& menu, int k, MenuPictureCopier& pictures)
    {
        const QString ordinal = Num(k);
        // About 600 characters per entry: one buffer for the whole file.
        code_.reserve(code_.size() + 2048 + 640 * qsizetype(menu.Items.size()));
        // The branch tests the script's iMIndex, so only the menu that get_menu was asked for adds
        // markup.
        add({u"if(iMIndex==", ordinal, u") {\r\n", u"str+=\"<style type=\\\"text/css\\\">\";"});
        tableRuleCall(menu, ordinal);
        // Divider rows take their colour from this rule; get_menu_line_css fixes their height at
        // one pixel.
        add({u"str+=", prefix_, u"get_menu_line_css(", ordinal, u",\"", ColorToHtml(menu.SeperateColor),
             u"\");\r\n"});
        pictures.copy(menu.BgImage);
        // Each entry gets its own pair of rules, keyed by ordinal and index j, so entries in one
        // menu can look different.
        for (std::size_t j = 0; j < menu.Items.size(); ++j) {
            const TBtnMenuItem& item = menu.Items[j];
            const QString index = Num(qint64(j));
            // Normal builds the link/visited rules and the hot look builds the hover/active rules.
            entryRuleCall(item, ordinal, index, true, NormalLook(item));
            entryRuleCall(item, ordinal, index, false, HotLook(item));
            pictures.copy(item.Icon);
            pictures.copy(item.BgImageNormal);
            pictures.copy(item.BgImageHot);
        }
        // Hovering the table stops the hide timer and leaving it restarts it, so the layer stays
        // open while the mouse is over it.
        add({u"str+=\"</style>\";\r\n", u"str+=\"<table class=\\\"", prefix_, u"mnu\"+iMIndex+\"_tb\\\" cellspacing=\\\"",
             Num(menu.CellSpacing), u"\\\" cellpadding=\\\"0\\\" onMouseOver=\\\"", prefix_,
             u"stopTime();\\\" onMouseOut=\\\"", prefix_, u"startTime();\\\">\";"});
        // Indexed by j alongside Items, so it must hold at least one caption per entry.
        const std::vector<QString> captions = MenuCaptions(menu);
        for (std::size_t j = 0; j < menu.Items.size(); ++j) {
            const TBtnMenuItem& item = menu.Items[j];
            const int align = int(IconPlaceOf(item));
            // Link and target land inside attribute values and are escaped for the attribute; the
            // caption only gets script-string escaping.
            add({u"str+=", prefix_, u"get_menu_tb_td(", ordinal, u",", Num(qint64(j)), u",", Flag(item.bAsDivision),
                 u",", QuotedJsAttribute(item.Link), u",", QuotedJsAttribute(item.Target), u",", QuotedPicture(item.Icon),
                 u",", QuotedJsString(captions[j]), u",", Num(align), u",imgFolder);\r\n"});
        }
        // Ends with the branch's closing brace and no line end; the caller follows it with "else "
        // or the final ";".
        add({u"str+=\"</table>\";\r\n", u"}"});
    }

private:
    void add(std::initializer_list<QStringView> pieces) { AppendPieces(code_, pieces); }

    // Appends one border side's four arguments, flag, size, colour and style, each followed by a
    // comma.
    void side(bool on, std::int32_t size, TColor color, const QString& style)
    {
        add({Flag(on), u",\"", Num(size), u"\",\"", ColorToHtml(color), u"\",", BorderStyle(style), u","});
    }

    void tableRuleCall(const TBtnMenu& m, const QString& ordinal)
    {
        // Sizes and colours go in quoted, flags bare; the argument order must match
        // get_menu_tb_css exactly, since the fixed function reads them by position.
        add({u"str+=", prefix_, u"get_menu_tb_css(", ordinal, u",", Flag(m.bAutosize), u",\"", Num(m.Width),
             u"\",\"", Num(m.Height), u"\",", Flag(m.bBgColor), u",\"", ColorToHtml(m.BgColor), u"\",",
             Flag(m.bBgImage), u",", QuotedPicture(m.BgImage), u",", Flag(m.bBrSetParts), u",\"", Num(m.BrSize),
             u"\",\"", ColorToHtml(m.BrColor), u"\",", BorderStyle(m.BrStyle), u","});
        // Sides go left, right, top, bottom as the parameters list them, and all four are written
        // even when bBrSetParts is off, because the call always takes every argument.
        side(m.bBrLeft, m.BrSizeLeft, m.BrColorLeft, m.BrStyleLeft);
        side(m.bBrRight, m.BrSizeRight, m.BrColorRight, m.BrStyleRight);
        side(m.bBrTop, m.BrSizeTop, m.BrColorTop, m.BrStyleTop);
        side(m.bBrBottom, m.BrSizeBottom, m.BrColorBottom, m.BrStyleBottom);
        // imgFolder is the script's own parameter, resolved at run time, not a literal.
        add({u"imgFolder);\r\n"});
    }

    // One call to get_menu_td_css for entry index of menu ordinal, with normal choosing the rule
    // pair; alignment words that are no plain CSS keyword fall back to the menu defaults.
    void entryRuleCall(const TBtnMenuItem& item, const QString& ordinal, const QString& index, bool normal,
                       const MenuEntryLook& s)
    {
        // The font name is escaped as CSS string content before script quoting, because the fixed
        // function wraps it in double quotes inside the rule.
        add({u"str+=", prefix_, u"get_menu_td_css(", Flag(normal), u",", ordinal, u",", index, u",",
             QuotedJsString(CssKeywordOr(item.Horizontal, kMenuDefaultHorizontal)), u",",
             QuotedJsString(CssKeywordOr(item.Vertical, kMenuDefaultVertical)), u",\"", Num(item.Padding), u"\",\"",
             ColorToHtml(s.font.Color), u"\",", QuotedJsString(EscapeCssString(s.font.Name)), u",\"", Num(s.font.Size),
             u"\",", Flag(s.font.Italic), u",", Flag(s.font.Bold), u",", Flag(s.font.Underline), u",\"",
             Num(s.brSize), u"\",\"", ColorToHtml(s.brColor), u"\",", BorderStyle(s.brStyle), u",", Flag(s.bBgColor),
             u",\"", ColorToHtml(s.bgColor), u"\",", Flag(s.bBgImage), u",", QuotedPicture(s.bgImage),
             u",imgFolder);\r\n"});
    }

    QString& code_;
    const QString& prefix_;
};

} // namespace

// Returns the menu code in a fresh buffer instead of appending to one.
QString MakeJsMenuCode(const BarSnapshot& bar, const QString& prefix, const QString& resDir,
                       const MenuLoader& loadMenu, QStringList* notCopied)
{
    QString code;
    AppendJsMenuCode(code, bar, prefix, resDir, loadMenu, notCopied);
    return code;
}

void AppendJsMenuCode(QString& code, const BarSnapshot& bar, const QString& prefix, const QString& resDir,
                      const MenuLoader& loadMenu, QStringList* notCopied)
{
    code.reserve(code.size() + 8192);
    // The last fixed lines open get_menu and its two divs; the branches and closing lines below
    // complete that function.
    for (const char* line : kFixedFunctions)
        AppendLine(code, ExpandTemplate(line, {{'P', prefix}}));

    // One copier serves every branch, so notCopied gathers the failures of all menus.
    MenuPictureCopier pictures(resDir, notCopied);
    MenuBlockWriter writer(code, prefix);
    bool anyBlock = false;
    int k = 0;
    for (const BarButtonSnapshot& button : bar.Buttons) {
        if (!button.Config.MenuEnabled)
            continue;
        // The ordinal advances before the load, so a menu that fails to load leaves a gap instead
        // of shifting the numbers of later menus; get_table numbers menu cells the same way.
        const int ordinal = k++;
        // Without a loader no menu loads, and only the fixed functions and the closing lines are
        // written.
        const std::optional<TBtnMenu> menu = loadMenu ? loadMenu(button.Config.MenuName) : std::nullopt;
        if (!menu)
            continue;
        // The blocks form one if/else chain: each after the first starts
        // its line with "else ", right after the brace ending the previous.
        if (anyBlock)
            code += QLatin1String("\r\nelse ");
        writer.block(*menu, ordinal, pictures);
        anyBlock = true;
    }
    // Ends the if/else chain, or stands alone as an empty statement when no branch was written.
    AppendLine(code, QStringLiteral(";"));
    // Closes the two divs that get_menu opens before any branch.
    AppendLine(code, QStringLiteral("str+=\"</div></div>\";"));
    AppendLine(code, QStringLiteral("return str;"));
    AppendLine(code, QStringLiteral("};"));
}
