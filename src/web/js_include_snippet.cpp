/*
 * Builds the marker-framed HTML a page embeds to show a bar from its include file: an empty div
 * when dom is set, the script tag loading prefix + "tovi.js" from the image folder, and the
 * draw_buttons call.
 */
#include "web/js_include_snippet.h"

#include "web/code_frame.h"
#include "web/code_text.h"
#include "platform/web_escape.h"

QString MakeJsIncludeSnippet(const BarSnapshot& bar, const QString& folder, const QString& prefix, bool dom)
{
    if (bar.Buttons.empty())
        return {};
    // The include file builds every address as imgFolder + "/" + name: an
    // empty folder would send them all to the site root.
    const QString imgFolder = folder.isEmpty() ? QStringLiteral(".") : EscapeUrlFolder(folder);
    // Other modes pass -1, so draw_buttons leaves no button pressed, since the include file sets
    // its pressed global only when iPressed >= 0.
    const QString pressed = QString::number(bar.StateMode == BarStateMode::ThreeStateToggle ? PressedIndex(bar) : -1);
    const QString divId = prefix + QLatin1String("tovi");

    QString code;
    AppendLine(code, QLatin1String(kCodeBeginMarker));
    if (dom)
        AppendLine(code, QLatin1String("<div id=\"") + divId + QLatin1String("\"></div>"));
    AppendLine(code, QLatin1String("<script language=\"javascript\" src=\"") + imgFolder + QLatin1Char('/') + divId
                         + QLatin1String(".js\"></script>"));
    AppendLine(code, QLatin1String("<script language=\"javascript\">draw_buttons(\"") + imgFolder
                         + QLatin1String("\",\"") + (dom ? divId : QString()) + QLatin1String("\",") + pressed
                         + QLatin1String(");</script>"));
    AppendLine(code, NoScriptLine());
    AppendLine(code, QLatin1String(kCodeEndMarker));
    return code;
}
