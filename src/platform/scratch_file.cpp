#include "platform/scratch_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

Status CannotWrite(const QString& path, const QString& why)
{
    return failure(QStringLiteral("The file \"%1\" cannot be written: %2").arg(QDir::toNativeSeparators(path), why));
}

// Whether the file at path, itself and no link, holds exactly bytes.
bool Holds(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile() || info.size() != bytes.size())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

} // namespace

Status WriteScratchFile(const QString& path, const QByteArray& bytes)
{
    // Most pictures hold the same bytes after an edit: those are left alone.
    if (Holds(path, bytes))
        return success();
    // A changed file is written beside its place and renamed over it, so
    // that a browser reading the page meanwhile gets the old file or the
    // new one, never a mix. The rename also replaces a link put in the
    // folder, never writing through it. Without a disk sync: the preview is
    // made again on every edit, and a file cut by a crash is simply written
    // again the next time.
    const QString scratch = path + QStringLiteral(".part");
    QFile::remove(scratch);
    QFile file(scratch);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return CannotWrite(path, file.errorString());
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    const QString why = file.errorString();
    file.close();
    if (!written) {
        QFile::remove(scratch);
        return CannotWrite(path, why);
    }
    if (std::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(path).constData()) != 0) {
        const QString renameWhy = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(scratch);
        return CannotWrite(path, renameWhy);
    }
    return success();
}
