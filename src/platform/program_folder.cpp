/*
 * Finds the program folder: ZANDREL_HOME first, then the executable's folder once an application
 * object exists, else the working folder; each result ends in "/".
 */
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString withTrailingSlash(QString path)
{
    if (!path.endsWith('/'))
        path += '/';
    return path;
}

} // namespace

QString ProgramFolder()
{
    const QString home = qEnvironmentVariable("ZANDREL_HOME");
    if (!home.isEmpty())
        return withTrailingSlash(QDir::cleanPath(home));
    if (QCoreApplication::instance())
        return withTrailingSlash(QCoreApplication::applicationDirPath());
    return withTrailingSlash(QDir::currentPath());
}

QString ProgramSubfolder(const QString& name)
{
    QString relative = name;
    relative.replace('\\', '/');
    // Leading slashes are dropped so the name lands below the folder: "\\menu\\template" gives
    // ProgramFolder() + "menu/template/".
    while (relative.startsWith('/'))
        relative.remove(0, 1);
    return withTrailingSlash(ProgramFolder() + relative);
}
