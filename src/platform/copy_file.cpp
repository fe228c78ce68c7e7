#include "platform/copy_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

Error cannotCopy(const QString& source, const QString& target, const QString& reason)
{
    return failure(QStringLiteral("The file \"%1\" cannot be copied to \"%2\": %3")
                       .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(target), reason));
}

bool sameFile(const QString& source, const QString& target)
{
    const QString a = QFileInfo(source).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(target).canonicalFilePath();
}

} // namespace

Status CopyFileOver(const QString& source, const QString& target)
{
    if (sameFile(source, target))
        return success();
    // Only a regular file (after following links) is copied: opening a pipe
    // would wait for a writer for ever, and a device would fill the disk.
    const QFileInfo kind(source);
    if (kind.exists() && !kind.isFile())
        return cannotCopy(source, target, QStringLiteral("It is not an ordinary file."));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return cannotCopy(source, target, in.errorString());
    // Unbuffered, and every count checked: with buffering QSaveFile can miss
    // a short write and still commit a cut file (see save_file.h).
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return cannotCopy(source, target, out.errorString());
    QByteArray chunk(256 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(chunk.data(), chunk.size());
        if (got < 0) {
            out.cancelWriting();
            return cannotCopy(source, target, in.errorString());
        }
        if (got == 0)
            break;
        for (qint64 done = 0; done < got;) {
            const qint64 n = out.write(chunk.constData() + done, got - done);
            if (n <= 0) {
                const QString reason = out.errorString();
                out.cancelWriting();
                return cannotCopy(source, target, reason);
            }
            done += n;
        }
    }
    if (!out.commit())
        return cannotCopy(source, target, out.errorString());
    return success();
}
