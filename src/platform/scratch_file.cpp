#include "platform/scratch_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

Status CannotWrite(const QString& path, const QFile& file)
{
    return failure(QStringLiteral("The file \"%1\" cannot be written: %2")
                       .arg(QDir::toNativeSeparators(path), file.errorString()));
}

// Whether the open file holds exactly bytes.
bool Holds(QFile& file, const QByteArray& bytes)
{
    return file.size() == bytes.size() && file.readAll() == bytes;
}

} // namespace

Status WriteScratchFile(const QString& path, const QByteArray& bytes)
{
    // A link put in the folder is replaced, never written through.
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    // The old file is written over in place, and left alone when it holds
    // these bytes already, as most pictures do after an edit. Neither
    // removed and made again (ext4 then looks for a fresh inode past every
    // one deleted lately: a long bar's thousands of pictures slowed each
    // other down) nor truncated to nothing (ext4 flushes such a file to
    // the disk on close, and the refresh waited for it).
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        // One we may not write to, though the folder is ours: a fresh file.
        QFile::remove(path);
        if (!file.open(QIODevice::ReadWrite | QIODevice::NewOnly))
            return CannotWrite(path, file);
    }
    if (Holds(file, bytes))
        return success();
    const bool written = file.seek(0) && file.write(bytes) == bytes.size() && file.resize(bytes.size()) && file.flush();
    if (!written)
        return CannotWrite(path, file);
    return success();
}
