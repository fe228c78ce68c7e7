#include "menus/menu_preview_page.h"

#include "menus/menu_html.h"
#include "platform/program_folder.h"
#include "platform/scratch_file.h"

#include <QDir>

QByteArray MenuPreviewPage(const TBtnMenu& menu)
{
    const QString layer = GetMenuHtml(QString(), QString(), &menu, 0, true, QString());
    const QString page = QStringLiteral("<html>\r\n<head>\r\n</head>\r\n<body oncontextmenu=\"return false;\">\r\n\r\n")
        + layer + QStringLiteral("\r\n\r\n</body>\r\n</html>");
    // The generator writes pure ASCII; UTF-8 keeps it as it is.
    return page.toUtf8();
}

QString MenuPreviewPath()
{
    return ProgramSubfolder(QStringLiteral("preview")) + QStringLiteral("menu.html");
}

Status WriteMenuPreviewPage(const TBtnMenu& menu)
{
    const QString folder = ProgramSubfolder(QStringLiteral("preview"));
    if (!QDir().mkpath(folder))
        return failure(QStringLiteral("Cannot create the folder \"%1\".").arg(QDir::toNativeSeparators(folder)));
    // Rewritten on every edit: a quick direct write, not a synced one.
    return WriteScratchFile(MenuPreviewPath(), MenuPreviewPage(menu));
}
