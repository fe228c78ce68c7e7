#pragma once

// Files no reader may open as data, placed where a hostile user could drop
// them: a named pipe (reading would wait for a writer for ever) and a link
// to an endless device (reading would never end).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/stat.h>

// Both return whether the entry now exists; the parent folder is created.
inline bool MakePipe(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

inline bool MakeLink(const QString& target, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return QFile::link(target, path);
}

// A file of the given size that takes no disk space (a hole).
inline bool MakeSparseFile(const QString& path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}
