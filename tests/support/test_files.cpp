/*
 * Points ZANDREL_HOME at a temporary folder while a ScopedProgramFolder lives: the constructor
 * saves the old value and whether it was set, and the destructor puts it back or unsets it.
 */
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ScopedProgramFolder::ScopedProgramFolder()
    : previous_(qgetenv("ZANDREL_HOME")), hadPrevious_(qEnvironmentVariableIsSet("ZANDREL_HOME"))
{
    qputenv("ZANDREL_HOME", dir_.path().toUtf8());
}

ScopedProgramFolder::~ScopedProgramFolder()
{
    // The flag tells an unset variable from one set to empty, since qgetenv gives an empty array
    // for both.
    if (hadPrevious_)
        qputenv("ZANDREL_HOME", previous_);
    else
        qunsetenv("ZANDREL_HOME");
}

QString ScopedProgramFolder::path() const
{
    return dir_.path() + '/';
}

QString ScopedProgramFolder::write(const QString& relativePath, const QByteArray& bytes) const
{
    const QString full = path() + relativePath;
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return full;
}

QByteArray readWholeFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
