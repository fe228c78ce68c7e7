#include "platform/read_file.h"

#include <QFile>

Result<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(file.errorString());
    if (file.size() > maxBytes)
        return failure(QStringLiteral("The file is too large (%1 bytes; at most %2 are read).").arg(file.size()).arg(maxBytes));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failure(file.errorString());
    return bytes;
}
