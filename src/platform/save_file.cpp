#include "platform/save_file.h"

#include <QDir>
#include <QSaveFile>

namespace {

Error cannotWrite(const QString& path, const QString& reason)
{
    return failure(QStringLiteral("The file \"%1\" cannot be written: %2").arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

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
