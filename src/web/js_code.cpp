#include "web/js_code.h"

#include "web/code_text.h"
#include "web/js_literal.h"
#include "web/js_menu_code.h"
#include "web/menu_timer_script.h"
#include "web/rollover_script.h"
#include "platform/web_escape.h"

#include <functional>

namespace {

QString Num(int value)
{
    return QString::number(value);
}

const QLatin1String kVoidLink("\"JavaScript:void(null);\",\"\"");

// What every part of one include file shares, worked out once per call.
// Template letters: {P} prefix, {W} the padding side, {S} spacing, {E} the
// end of a cell function's parameter list, {A} the end of its call.
struct JsBar {
    JsBar(const BarSnapshot& bar, const QString& prefix, bool dom) : bar(bar), prefix(prefix), dom(dom) {}

    const BarSnapshot& bar;
    const QString& prefix;
    const bool dom;
    const bool toggle = bar.StateMode == BarStateMode::ThreeStateToggle;
    const bool horizontal = bar.Orientation == BarOrientation::Horizontal;

    void line(QString& code, const char* text) const { AppendLine(code, expand(text)); }
    QString expand(const char* text) const
    {
        return ExpandTemplate(text, {{'P', prefix},
                                               {'W', QLatin1String(horizontal ? "padding-right:" : "padding-bottom:")},
                                               {'S', Num(bar.Spacing)},
                                               {'E', QLatin1String(toggle ? "imgFolder,iPressed) {" : "imgFolder) {")},
                                               {'A', QLatin1String(toggle ? ",imgFolder,iPressed);" : ",imgFolder);")}});
    }
    void lines(QString& code, std::initializer_list<const char*> texts) const
    {
        for (const char* text : texts)
            line(code, text);
    }
};

// The globals of the roll-over handlers and the handlers themselves, as in
// the pure HTML code; draw_buttons preloads the images from its folder.
void AppendRollover(QString& code, const JsBar& js)
{
    const BarStateMode mode = js.bar.StateMode;
    if (!HasMouseOverState(mode))
        return;
    AppendLine(code, QLatin1String("var ") + js.prefix + QLatin1String("btnCount = ") + Num(int(js.bar.Buttons.size()))
                         + QLatin1Char(';'));
    js.line(code, mode == BarStateMode::TwoState ? "var {P}staCount = 2;" : "var {P}staCount = 3;");
    if (js.toggle)
        js.line(code, "var {P}pressed = -1;");
    js.line(code, "var {P}btnImages = new Array();");
    AppendRolloverHandlers(code, js.prefix, mode);
}

// The line of a cell function adding html to the cell's text.
void AppendStrPiece(QString& code, const char* html)
{
    AppendLine(code, QLatin1String("str+=\"") + EscapeJsString(QLatin1String(html)) + QLatin1String("\";"));
}

// From the target to the end of a cell function: the link's target, the
// button's image (pressed in "3 state toggle" when it is iPressed) and the
// hint, shown by browsers only as a title.
void AppendCellEnd(QString& code, const JsBar& js)
{
    js.lines(code, {"if (sTarget.length >0)", "\tstr+=\" target=\\\"\"+sTarget+\"\\\"\";"});
    // The anchor's box is its image's box (see kImageAnchorTagEnd).
    AppendStrPiece(code, kImageAnchorTagEnd);
    if (js.toggle) {
        js.lines(code, {"str+=\"<img src=\\\"\"+imgFolder+\"/{P}tbtn\"+iIndex;",
                        "if (iIndex==iPressed) str+=\"_2.gif\\\"\"; else str+=\"_0.gif\\\"\";",
                        "str+=\" name={P}tbtn\"+iIndex+\" border=0 width=\\\"\"+iWidth+\"\\\" height=\\\"\"+iHeight+"
                        "\"\\\" alt=\\\"\"+sHint+\"\\\" title=\\\"\"+sHint+\"\\\"\";"});
    } else {
        js.line(code, "str+=\"<img src=\\\"\"+imgFolder+\"/{P}tbtn\"+iIndex+\"_0.gif\\\" name={P}tbtn\"+iIndex+\" "
                      "border=0 width=\\\"\"+iWidth+\"\\\" height=\\\"\"+iHeight+\"\\\" alt=\\\"\"+sHint+\"\\\" "
                      "title=\\\"\"+sHint+\"\\\"\";");
    }
    // The image's own font size (see kAnchoredImageTagEnd).
    AppendStrPiece(code, kAnchoredImageTagEnd);
    js.lines(code, {"str+=\"</a></td>\";", "return str;", "};"});
}

const char* const kCellStart = "str=\"<td style=\\\"{W}{S}px\\\" id=\\\"{P}tbtn_td\"+iIndex+\"\\\">\";";

void AppendGenTdSimple(QString& code, const JsBar& js)
{
    js.lines(code, {"function {P}gen_td(iIndex,sLink,sTarget,iWidth,iHeight,sHint,{E}", kCellStart});
    switch (js.bar.StateMode) {
    case BarStateMode::OneState: js.line(code, "str+=\"<a href=\\\"\"+sLink+\"\\\"\";"); break;
    case BarStateMode::TwoState:
        js.line(code, "str+=\"<a onMouseOver=\\\"{P}btnMouseOver('{P}tbtn\"+iIndex+\"')\\\" "
                      "onMouseOut=\\\"{P}btnMouseOut('{P}tbtn\"+iIndex+\"')\\\" href=\\\"\"+sLink+\"\\\"\";");
        break;
    case BarStateMode::ThreeState:
    case BarStateMode::ThreeStateToggle:
        js.line(code, "str+=\"<a onMouseOver=\\\"{P}btnMouseOver('{P}tbtn\"+iIndex+\"')\\\" "
                      "onMouseOut=\\\"{P}btnMouseOut('{P}tbtn\"+iIndex+\"')\\\" "
                      "onMouseDown=\\\"{P}btnMouseDown('{P}tbtn\"+iIndex+\"')\\\" href=\\\"\"+sLink+\"\\\"\";");
        break;
    }
    AppendCellEnd(code, js);
}

// The end of a roll-over anchor's start tag in a bar with menus: leaving
// the button starts the timer that hides the layers. blank: the piece
// starts with a blank.
void AppendMouseOutAndLink(QString& code, const JsBar& js, bool blank)
{
    const char* text = js.bar.StateMode == BarStateMode::TwoState
        ? "onMouseOut=\\\"{P}btnMouseOut('{P}tbtn\"+iIndex+\"');{P}startTime();\\\" href=\\\"\"+sLink+\"\\\"\";"
        : "onMouseOut=\\\"{P}btnMouseOut('{P}tbtn\"+iIndex+\"');{P}startTime();\\\" "
          "onMouseDown=\\\"{P}btnMouseDown('{P}tbtn\"+iIndex+\"');\\\" href=\\\"\"+sLink+\"\\\"\";";
    AppendLine(code, QLatin1String(blank ? "str+=\" " : "str+=\"") + js.expand(text));
}

// The cell of a button with a popup menu: its layer in front of the link.
// With bOver the layer opens as the mouse enters the button; else on a
// click, and entering the button only closes the other layers.
void AppendGetMenuTd(QString& code, const JsBar& js)
{
    js.lines(code, {"function {P}get_menutd(iIndex,iMIndex,bOver,bdir,mdir,mpos,xoffset,yoffset,iWidth,iHeight,"
                    "sHint,sLink,sTarget,{E}",
                    kCellStart, "str+={P}get_menu(iMIndex,imgFolder);"});
    if (js.bar.StateMode == BarStateMode::OneState) {
        js.lines(code, {"str+=\"<a onMouseOver=\\\"{P}hideAllLayers();\";", "if (!bOver)",
                        "\tstr+=\"\\\" onClick=\\\"\";",
                        "str+=\"{P}showLayer('{P}tbtn_td\"+iIndex+\"','{P}tbtn_mnu\"+iMIndex+\"',\"+bdir+\",\"+mdir+"
                        "\",\"+mpos+\",\"+xoffset+\",\"+yoffset+\");{P}stopTime();\\\" onMouseOut=\\\"{P}startTime();"
                        "\\\" href=\\\"\"+sLink+\"\\\"\";"});
    } else {
        js.lines(code, {"str+=\"<a \";", "if (bOver)",
                        "\tstr+=\"onMouseOver=\\\"{P}btnMouseOver('{P}tbtn\"+iIndex+\"');{P}hideAllLayers();\"",
                        "else",
                        "\tstr+=\"onMouseOver=\\\"{P}btnMouseOver('{P}tbtn\"+iIndex+\"');{P}hideAllLayers();\\\" "
                        "onclick=\\\"\";",
                        "str+=\"{P}showLayer('{P}tbtn_td\"+iIndex+\"','{P}tbtn_mnu\"+iMIndex+\"',\"+bdir+\",\"+mdir+"
                        "\",\"+mpos+\",\"+xoffset+\",\"+yoffset+\");{P}stopTime();\\\"\";"});
        AppendMouseOutAndLink(code, js, true);
    }
    AppendCellEnd(code, js);
}

// The cell of a button without a menu in a bar with menus: entering it
// closes the layers.
void AppendGenTdWithMenu(QString& code, const JsBar& js)
{
    js.lines(code, {"function {P}gen_td(iIndex,bOver,sLink,sTarget,iWidth,iHeight,sHint,{E}", kCellStart,
                    "str+=\"<a \";"});
    if (js.bar.StateMode == BarStateMode::OneState) {
        js.lines(code, {"str+=\"onMouseOver\";", "str+=\"=\\\"{P}hideAllLayers();{P}stopTime();\\\" "
                                                 "onMouseOut=\\\"{P}startTime();\\\" href=\\\"\"+sLink+\"\\\"\";"});
    } else {
        js.lines(code, {"str+=\"onMouseOver=\\\"{P}btnMouseOver('{P}tbtn\"+iIndex+\"');\"",
                        "str+=\"{P}hideAllLayers();{P}stopTime();\\\" \";"});
        AppendMouseOutAndLink(code, js, false);
    }
    AppendCellEnd(code, js);
}

// The arguments every cell call ends with: size and hint of the button.
void AppendSizeAndHint(QString& code, const BarButtonSnapshot& button)
{
    AppendPieces(code, {u"\"", Num(button.Width), u"\",\"", Num(button.Height), u"\",",
                        QuotedJsAttribute(button.Config.Hint)});
}

void AppendLinkAndTarget(QString& code, const TButtonConfig& config, bool followsLink)
{
    if (!followsLink)
        code += kVoidLink;
    else
        AppendPieces(code, {QuotedJsAttribute(config.LinkAddress), u",", QuotedJsAttribute(config.LinkTarget)});
}

// appendCall(code, i) appends the call that makes cell i, without its
// closing arguments.
void AppendGetTable(QString& code, const JsBar& js, const std::function<void(QString&, int)>& appendCall)
{
    js.lines(code, {js.toggle ? "function {P}get_table(bHor,imgFolder,iPressed) {" : "function {P}get_table(bHor,imgFolder) {",
                    "str=\"<table id=\\\"{P}tbtn_tb\\\" cellpadding=0 cellspacing=0 border=0>\";", "str+=\"<tr>\";"});
    const QLatin1String callEnd(js.toggle ? ",imgFolder,iPressed);" : ",imgFolder);");
    const int count = int(js.bar.Buttons.size());
    for (int i = 0; i < count; ++i) {
        code += QLatin1String("str+=");
        appendCall(code, i);
        AppendLine(code, callEnd);
        AppendLine(code, QLatin1String(i + 1 < count ? "if (bHor==false) str+=\"</tr><tr>\";" : "str+=\"</tr>\";"));
    }
    js.lines(code, {"str+=\"</table>\";", "return str;", "};"});
}

// The entry point; the file ends with its closing brace. leadingBlank: the
// two lines that write the table start with a blank, as the bar without
// menus has always had them in "1 state".
void AppendDrawButtons(QString& code, const JsBar& js, bool leadingBlank)
{
    js.lines(code, {"function draw_buttons(imgFolder,divID,iPressed)", "{"});
    AppendRolloverPreloadLoop(code, js.prefix, js.bar.StateMode, QStringLiteral("imgFolder + '/"));
    if (js.toggle)
        js.line(code, "if (iPressed >=0) {P}pressed = '{P}tbtn' + iPressed;");
    const QLatin1String blank(leadingBlank ? " " : "");
    const QLatin1String orientation(js.horizontal ? "true" : "false");
    AppendLine(code, blank + QLatin1String("result=") + js.prefix + QLatin1String("get_table(") + orientation
                         + QLatin1String(js.toggle ? ",imgFolder,iPressed);" : ",imgFolder);"));
    AppendLine(code, blank + QLatin1String(js.dom ? "document.getElementById(divID).innerHTML=result;"
                                                   : "document.write(result);"));
    code += QLatin1Char('}');
}

} // namespace

QString MakeJsCode(const BarSnapshot& bar, const QString& prefix, bool dom, const QString& resDir,
                   const MenuLoader& loadMenu, QStringList* notCopied)
{
    if (HasMenuButton(bar))
        return MakeJsCodeWithMenu(bar, prefix, dom, resDir, loadMenu, notCopied);
    return MakeJsCodeSimple(bar, prefix, dom);
}

QString MakeJsCodeSimple(const BarSnapshot& bar, const QString& prefix, bool dom)
{
    if (bar.Buttons.empty())
        return {};
    const JsBar js(bar, prefix, dom);
    QString code;
    code.reserve(4096 + 160 * qsizetype(bar.Buttons.size()));
    AppendRollover(code, js);
    AppendGenTdSimple(code, js);
    AppendGetTable(code, js, [&](QString& out, int i) {
        const BarButtonSnapshot& button = bar.Buttons[std::size_t(i)];
        AppendPieces(out, {prefix, u"gen_td(", Num(i), u","});
        AppendLinkAndTarget(out, button.Config, button.Config.LinkEnabled != 0);
        out += QLatin1Char(',');
        AppendSizeAndHint(out, button);
    });
    AppendDrawButtons(code, js, bar.StateMode == BarStateMode::OneState);
    return code;
}

QString MakeJsCodeWithMenu(const BarSnapshot& bar, const QString& prefix, bool dom, const QString& resDir,
                           const MenuLoader& loadMenu, QStringList* notCopied)
{
    if (bar.Buttons.empty())
        return {};
    const JsBar js(bar, prefix, dom);
    QString code;
    code.reserve(16384 + 240 * qsizetype(bar.Buttons.size()));
    AppendRollover(code, js);
    AppendMenuTimerScript(code, prefix, MenuButtonCount(bar));
    AppendJsMenuCode(code, bar, prefix, resDir, loadMenu, notCopied);
    AppendGetMenuTd(code, js);
    AppendGenTdWithMenu(code, js);
    int k = 0;
    AppendGetTable(code, js, [&](QString& out, int i) {
        const BarButtonSnapshot& button = bar.Buttons[std::size_t(i)];
        const TButtonConfig& config = button.Config;
        const char16_t* over = config.MenuOnMouseOver ? u"true," : u"false,";
        if (!config.MenuEnabled) {
            AppendPieces(out, {prefix, u"gen_td(", Num(i), u",", over});
            AppendLinkAndTarget(out, config, config.LinkEnabled != 0);
            out += QLatin1Char(',');
            AppendSizeAndHint(out, button);
            return;
        }
        // A menu that opens on a click takes the click: the link is not followed.
        const bool followsLink = config.LinkEnabled && config.MenuOnMouseOver;
        AppendPieces(out, {prefix, u"get_menutd(", Num(i), u",", Num(k), u",", over, Num(js.horizontal ? 0 : 1), u",",
                           Num(js.horizontal ? config.MenuHorDirection : config.MenuVerDirection), u",",
                           Num(js.horizontal ? config.MenuHorPosition : config.MenuVerPosition), u",",
                           Num(config.MenuOffsetX), u",", Num(config.MenuOffsetY), u","});
        AppendSizeAndHint(out, button);
        out += QLatin1Char(',');
        AppendLinkAndTarget(out, config, followsLink);
        ++k;
    });
    AppendDrawButtons(code, js, false);
    return code;
}
