/*
 * Builds the HTML block for a button bar. BarNames holds the values every cell shares; Frame
 * writes the markers, the optional script element, the table and the no-script line, asking a
 * callback for each cell's content in button order. MakeHtmlCodeSimple and MakeHtmlCodeWithMenu
 * each supply that callback and the script, the menu variant adding the timer script and menu
 * layers; MakeHtmlCode picks between them. Every cell's content ends with its image tag, which
 * closes the cell's anchor when there is one.
 */
#include "web/html_code.h"

#include "menus/menu_html.h"
#include "web/code_frame.h"
#include "web/code_text.h"
#include "web/menu_timer_script.h"
#include "web/rollover_script.h"
#include "platform/web_escape.h"

#include <functional>

namespace {

QString Num(int value)
{
    return QString::number(value);
}

// What every cell of a bar shares, worked out once per call.
struct BarNames {
    // bar and prefix are held by reference, so a BarNames must not outlive the arguments it was
    // built from; here each one lives on the stack of the function that builds the code.
    BarNames(const BarSnapshot& bar, const QString& folder, const QString& prefix)
        : bar(bar), prefix(prefix), imgPath(folder.isEmpty() ? QString() : EscapeUrlFolder(folder) + QLatin1Char('/')),
          pressedIndex(PressedIndex(bar))
    {
    }
    const BarSnapshot& bar;
    const QString& prefix;
    // The folder is typed by the user and stands both in attributes and in
    // a script string: encoded, a quote or '#' in it cannot end either.
    const QString imgPath;
    const int pressedIndex;

    // With prefix "p" and i 3 this is "ptbtn3", used as the img name, as the start of the image
    // file name and as the argument to the roll-over handlers.
    QString image(int i) const { return prefix + QLatin1String("tbtn") + Num(i); }
    QString handlerCall(const char* handler, int i) const
    {
        // handlerCall("btnMouseOver", 2) with prefix "p" gives "pbtnMouseOver('ptbtn2')".
        return prefix + QLatin1String(handler) + QLatin1String("('") + image(i) + QLatin1String("')");
    }
};

// The image of button i; closes the cell's anchor when it has one.
QString ImageTag(const BarNames& names, int i, bool closesAnchor)
{
    const BarButtonSnapshot& button = names.bar.Buttons[std::size_t(i)];
    // Only in three-state toggle mode does the pressed button start on its "_2" image; every other
    // button starts on "_0".
    const bool shownPressed = names.bar.StateMode == BarStateMode::ThreeStateToggle && i == names.pressedIndex;
    const QString image = names.image(i);
    // Browsers show only a title as a tooltip, so the hint is both.
    const QString hint = EscapeHtmlAttribute(button.Config.Hint);
    return QLatin1String("<img src=\"") + names.imgPath + image
        + QLatin1String(shownPressed ? "_2.gif" : "_0.gif") + QLatin1String("\" name=") + image
        + QLatin1String(" border=0 width=\"") + Num(button.Width) + QLatin1String("\" height=\"")
        + Num(button.Height) + QLatin1String("\" alt =\"") + hint + QLatin1String("\" title=\"") + hint
        + QLatin1Char('"')
        + (closesAnchor ? QLatin1String(kAnchoredImageTagEnd) + QLatin1String("</a>") : QStringLiteral(">"));
}

// The button's link as it follows href=": the address, its closing quote and
// the target when there is one.
QString LinkValue(const TButtonConfig& config)
{
    // The opening quote comes from the caller's href=", so for "a.htm" with target "_top" this
    // yields a.htm" target="_top".
    QString link = EscapeHtmlAttribute(config.LinkAddress) + QLatin1Char('"');
    if (!config.LinkTarget.isEmpty())
        link += QLatin1String(" target=\"") + EscapeHtmlAttribute(config.LinkTarget) + QLatin1Char('"');
    return link;
}

// Ends with the closing quote, like LinkValue's result, so either can follow href=".
const QLatin1String kVoidLink("javascript:void(null);\"");

// The whole block: markers, the script element when script is not empty,
// the table whose cell i holds cellContent(i) (ending with its image tag),
// the line for browsers without script.
QString Frame(const BarNames& names, const QString& script, const std::function<QString(int)>& cellContent)
{
    const BarSnapshot& bar = names.bar;
    const bool horizontal = bar.Orientation == BarOrientation::Horizontal;
    // Spacing pads the side facing the next button; the cell id is finished with the button
    // number, giving the "tbtn_td" ids that showLayer calls name.
    const QString cellStart = QLatin1String(horizontal ? "<td style=\"padding-right:" : "<td style=\"padding-bottom:")
        + Num(bar.Spacing) + QLatin1String("px\" id=\"") + names.prefix + QLatin1String("tbtn_td");

    QString code;
    AppendLine(code, QLatin1String(kCodeBeginMarker));
    if (!script.isEmpty()) {
        AppendLine(code, QStringLiteral("<script type=\"text/javascript\" language=\"JavaScript1.2\">"));
        AppendLine(code, QStringLiteral("<!--"));
        code += script;
        AppendLine(code, QStringLiteral("//-->"));
        AppendLine(code, QStringLiteral("</script>"));
    }
    AppendLine(code, QLatin1String("<table id=\"") + names.prefix
                         + QLatin1String("tbtn_tb\" cellpadding=0 cellspacing=0 border=0>"));
    // A horizontal bar puts all cells in one row, a vertical bar gives each cell its own row.
    if (horizontal)
        AppendLine(code, QStringLiteral("<tr>"));
    for (int i = 0; i < int(bar.Buttons.size()); ++i) {
        if (!horizontal)
            AppendLine(code, QStringLiteral("<tr>"));
        AppendLine(code, cellStart + Num(i) + QLatin1String("\">"));
        // cellContent supplies the anchor, if any, and the image tag; Frame only adds the cell's
        // opening and closing tags.
        code += cellContent(i);
        AppendLine(code, QStringLiteral("</td>"));
        if (!horizontal)
            AppendLine(code, QStringLiteral("</tr>"));
    }
    if (horizontal)
        AppendLine(code, QStringLiteral("</tr>"));
    AppendLine(code, QStringLiteral("</table>"));
    AppendLine(code, NoScriptLine());
    AppendLine(code, QLatin1String(kCodeEndMarker));
    return code;
}

QString RolloverScript(const BarNames& names)
{
    QString script;
    // imgPath is passed so preloaded image paths match the img src attributes.
    AppendRolloverPreload(script, names.prefix, names.bar.StateMode, int(names.bar.Buttons.size()),
                          names.pressedIndex, names.imgPath);
    AppendRolloverHandlers(script, names.prefix, names.bar.StateMode);
    return script;
}

} // namespace

QString MakeHtmlCode(const BarSnapshot& bar, const QString& folder, const QString& prefix, const QString& resDir,
                     const MenuLoader& loadMenu, QStringList* notCopied)
{
    if (HasMenuButton(bar))
        return MakeHtmlCodeWithMenu(bar, folder, prefix, resDir, loadMenu, notCopied);
    return MakeHtmlCodeSimple(bar, folder, prefix);
}

QString MakeHtmlCodeSimple(const BarSnapshot& bar, const QString& folder, const QString& prefix)
{
    // An empty bar yields nothing, not even the markers.
    if (bar.Buttons.empty())
        return {};
    const BarNames names(bar, folder, prefix);
    return Frame(names, RolloverScript(names), [&](int i) {
        const TButtonConfig& config = bar.Buttons[std::size_t(i)].Config;
        // In this variant a button without a link gets a bare image, so it has no roll-over or
        // pressed handlers either.
        if (!config.LinkEnabled)
            return ImageTag(names, i, false);
        QString anchor = QStringLiteral("<a ");
        if (HasMouseOverState(bar.StateMode)) {
            anchor += QLatin1String("onMouseOver=\"") + names.handlerCall("btnMouseOver", i)
                + QLatin1String("\" onMouseOut=\"") + names.handlerCall("btnMouseOut", i) + QLatin1String("\" ");
        }
        if (HasPressedState(bar.StateMode))
            anchor += QLatin1String("onMouseDown=\"") + names.handlerCall("btnMouseDown", i) + QLatin1String("\" ");
        anchor += QLatin1String("href=\"") + LinkValue(config) + QLatin1String(kImageAnchorTagEnd);
        // Ends the anchor's line so the image tag starts on its own line.
        AppendLine(anchor, {});
        return anchor + ImageTag(names, i, true);
    });
}

QString MakeHtmlCodeWithMenu(const BarSnapshot& bar, const QString& folder, const QString& prefix,
                             const QString& resDir, const MenuLoader& loadMenu, QStringList* notCopied)
{
    if (bar.Buttons.empty())
        return {};
    const BarNames names(bar, folder, prefix);
    QString script = RolloverScript(names);
    // The timer script is sized by the number of menu buttons.
    AppendMenuTimerScript(script, prefix, MenuButtonCount(bar));

    const QString hideAll = prefix + QLatin1String("hideAllLayers();");
    const QString stopTime = prefix + QLatin1String("stopTime();");
    const QString startTime = prefix + QLatin1String("startTime();");
    // k counts menu buttons and is captured by reference; Frame calls the cell callback for i in
    // increasing order, so k is each menu's place among the menu buttons. Buttons 0 plain, 1 menu,
    // 2 menu give layers "tbtn_mnu0" and "tbtn_mnu1".
    int k = 0;
    return Frame(names, script, [&](int i) {
        const BarButtonSnapshot& button = bar.Buttons[std::size_t(i)];
        const TButtonConfig& config = button.Config;
        const bool rollsOver = HasMouseOverState(bar.StateMode);
        const QString over = rollsOver ? names.handlerCall("btnMouseOver", i) + QLatin1Char(';') : QString();
        const QString out = rollsOver ? names.handlerCall("btnMouseOut", i) + QLatin1Char(';') : QString();
        const QString down = HasPressedState(bar.StateMode)
            ? QLatin1String(" onMouseDown=\"") + names.handlerCall("btnMouseDown", i) + QLatin1Char('"')
            : QString();

        QString cell;
        QString show;
        bool followsLink = config.LinkEnabled != 0;
        if (config.MenuEnabled) {
            // An empty loader or a failed load passes a null menu and an empty picture folder to
            // GetMenuHtml.
            const std::optional<TBtnMenu> menu = loadMenu ? loadMenu(config.MenuName) : std::nullopt;
            cell += menu ? GetMenuHtml(folder, prefix, &*menu, k, false, resDir, notCopied)
                         : GetMenuHtml(folder, prefix, nullptr, k, false, QString());
            // A menu that opens on a click takes the click: the link is not followed.
            const bool onClick = !config.MenuOnMouseOver;
            // A link is followed only when enabled and its menu opens on mouse-over.
            followsLink = followsLink && !onClick;
            const bool horizontal = bar.Orientation == BarOrientation::Horizontal;
            // For a click menu the leading text closes onMouseOver and opens onClick, so the
            // showLayer call and the stopTime that follows it form the onClick handler; otherwise
            // both run on mouse-over after hideAllLayers. The arguments are the cell id, the layer
            // id, 0 for horizontal or 1 for vertical, then that orientation's direction and
            // position and the two offsets.
            show = QLatin1String(onClick ? "\" onClick=\"" : "") + prefix + QLatin1String("showLayer('") + prefix
                + QLatin1String("tbtn_td") + Num(i) + QLatin1String("','") + prefix + QLatin1String("tbtn_mnu")
                + Num(k) + QLatin1String("',") + Num(horizontal ? 0 : 1) + QLatin1Char(',')
                + Num(horizontal ? config.MenuHorDirection : config.MenuVerDirection) + QLatin1Char(',')
                + Num(horizontal ? config.MenuHorPosition : config.MenuVerPosition) + QLatin1Char(',')
                + Num(config.MenuOffsetX) + QLatin1Char(',') + Num(config.MenuOffsetY) + QLatin1String(");");
            ++k;
        }
        // Every button gets an anchor here, so moving over any button hides open layers and stops
        // the timer, and leaving it starts the timer; a link not followed becomes the void link.
        AppendLine(cell, QLatin1String("<a onMouseOver=\"") + over + hideAll + show + stopTime
                             + QLatin1String("\" onMouseOut=\"") + out + startTime + QLatin1Char('"') + down
                             + QLatin1String(" href=\"") + (followsLink ? LinkValue(config) : QString(kVoidLink))
                             + QLatin1String(kImageAnchorTagEnd));
        return cell + ImageTag(names, i, true);
    });
}
