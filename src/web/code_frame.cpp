/*
 * Builds the noscript line, linking to the home page address from web_addresses.h.
 */
#include "web/code_frame.h"

#include "platform/web_addresses.h"

QString NoScriptLine()
{
    return QStringLiteral("<noscript>To display this page, you need to have JavaScript enabled. "
                          "For more details, please visit <a href=")
        + QLatin1String(kHomePageAddress) + QStringLiteral(">Zandrel</a></noscript>");
}
