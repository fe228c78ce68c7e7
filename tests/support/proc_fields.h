#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A number field of a /proc file ("VmHWM:" of /proc/<pid>/status, "Shmem:"
// of /proc/meminfo), in the kilobytes those files give; -1 when the file
// or the field cannot be read.
inline qint64 ProcFieldKb(const QString& path, const char* field)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The field of /proc/<pid>/status; pid "self" is this process.
inline qint64 ProcessStatusKb(const QString& pid, const char* field)
{
    return ProcFieldKb(QStringLiteral("/proc/%1/status").arg(pid), field);
}
