#include "platform/scratch_file.h"

#include <QDir>
#include <QFile>

Status WriteScratchFile(const QString& path, const QByteArray& bytes)
{
    // A fresh file rather than the old one truncated: ext4 flushes a file
    // truncated and written again on close, which made a preview refresh
    // wait on the disk.
    QFile::remove(path);
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(bytes) == bytes.size()
                         && file.flush();
    if (!written)
        return failure(QStringLiteral("The file \"%1\" cannot be written: %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
    return success();
}
