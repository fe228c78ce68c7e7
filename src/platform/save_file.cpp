#include "platform/save_file.h"

#include "platform/byte_sizes.h"

#include <QDir>
#include <QSaveFile>

namespace {

Error cannotWrite(const QString& path, const QString& reason)
{
    return failure(QStringLiteral("The file \"%1\" cannot be written: %2").arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

Status CheckReadableAgain(const QString& path, qint64 size, qint64 maxBytes)
{
    if (size <= maxBytes)
        return success();
    return cannotWrite(path, QStringLiteral("it would take %1 MB, and a file of its kind is read only up to %2 MB, "
                                            "so it could never be opened again.")
                                 .arg(MegabytesText(size), MegabytesText(maxBytes)));
}

Status SaveFileWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return cannotWrite(path, file.errorString());
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return cannotWrite(path, reason);
        }
        done += n;
    }
    if (!file.commit())
        return cannotWrite(path, file.errorString());
    return success();
}
