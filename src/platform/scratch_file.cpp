#include "platform/scratch_file.h"

#include <QDir>
#include <QFile>

Status WriteScratchFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
                         && file.flush();
    if (!written)
        return failure(QStringLiteral("The file \"%1\" cannot be written: %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
    return success();
}
