/*
 * Joins a fixed page skeleton around code, setting the body colour from background and, when
 * asked, a context-menu handler that returns false.
 */
#include "web/bar_page.h"

#include "menus/menu_html.h"

QString BarPageHtml(const QString& code, TColor background, bool lockContextMenu)
{
    return QStringLiteral("<html>\r\n<head>\r\n</head>\r\n<body bgcolor=\"#") + ColorToHtml(background)
           + (lockContextMenu ? QStringLiteral("\" oncontextmenu=\"return false;\">") : QStringLiteral("\">"))
           + QStringLiteral("\r\n<div align=\"center\">\r\n\r\n") + code
           + QStringLiteral("\r\n\r\n</div>\r\n</body>\r\n</html>");
}
