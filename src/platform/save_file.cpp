/*
 * Saves files through QSaveFile so that the old file stays until every byte is written.
 * SaveFileWhole hands its whole buffer to SaveFileStreamed as one piece. SaveFileStreamed gives
 * the producer a writer that pushes each piece fully into an unbuffered temporary file, and
 * commits only when both the producer and the writer succeeded. SaveFileStreamedWithinMemory wraps
 * that in CatchingOutOfMemory and rewords the out-of-memory failure to name the file.
 */
#include "platform/save_file.h"

#include "platform/byte_sizes.h"
#include "platform/out_of_memory.h"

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
    // Equal sizes pass, since the reader takes up to and including maxBytes: a size of 1000 with
    // maxBytes 1000 succeeds, and 1001 fails.
    if (size <= maxBytes)
        return success();
    return cannotWrite(path, QStringLiteral("it would take %1, and a file of its kind is read only up to %2, "
                                            "so it could never be opened again.")
                                 .arg(SizeText(size), SizeText(maxBytes)));
}

Status SaveFileWhole(const QString& path, const QByteArray& bytes)
{
    return SaveFileStreamed(path, [&](const WriteFilePiece& write) { return write(bytes); });
}

Status SaveFileStreamed(const QString& path, const std::function<Status(const WriteFilePiece& write)>& produce)
{
    // The temporary file is removed with this object unless committed, also
    // when produce throws.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return cannotWrite(path, file.errorString());
    Status written = success();
    const WriteFilePiece write = [&](QByteArrayView piece) -> Status {
        // Once one piece has failed, every later piece returns that same failure without touching
        // the file.
        if (!written)
            return written;
        qint64 done = 0;
        // file.write may take fewer bytes than asked, so the loop resumes from done until the
        // piece is out; a count of zero or less ends it as an error.
        while (done < piece.size()) {
            const qint64 n = file.write(piece.data() + done, piece.size() - done);
            if (n <= 0) {
                written = cannotWrite(path, file.errorString());
                return written;
            }
            done += n;
        }
        return written;
    };
    const Status produced = produce(write);
    // Either failure discards the temporary file. The writer's own failure is returned first,
    // because it holds the system's reason.
    if (!produced || !written) {
        file.cancelWriting();
        return !written ? written : produced;
    }
    if (!file.commit())
        return cannotWrite(path, file.errorString());
    return success();
}

Status SaveFileStreamedWithinMemory(const QString& path,
                                    const std::function<Status(const WriteFilePiece& write)>& produce)
{
    const Status saved = CatchingOutOfMemory([&] { return SaveFileStreamed(path, produce); });
    // Only the out-of-memory error is reworded; any other failure passes through unchanged.
    if (!saved && IsOutOfMemory(saved.error()))
        return cannotWrite(path, QStringLiteral("there is not enough memory to write it."));
    return saved;
}
