#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// Writes bytes as the whole new content of the file at path, through a
// temporary file that replaces the old one only when every byte is written:
// a failed write (full disk, size limit, no permission) leaves the old file
// as it was and says why. The folder must exist.
//
// QSaveFile alone is not enough: with its default buffering a short write
// during commit() goes unnoticed and commit() still replaces the old file
// with a cut one (Qt 6.4). Writing unbuffered and checking every count
// catches it.
Status SaveFileWhole(const QString& path, const QByteArray& bytes);

// Writes the next piece of a file; a failure names the file and the reason,
// and every later piece fails the same way.
using WriteFilePiece = std::function<Status(QByteArrayView piece)>;

// The same guarantees for a file too large to build in memory first:
// produce gives the content piece by piece through the writer it is
// handed, and returns a failure to abandon the file (its own, or the
// writer's). The old file is replaced only when produce succeeded and every
// piece was written; a failure, or an exception out of produce, leaves it
// as it was. Each piece is one write to the disk: a producer of many small
// pieces gathers them first.
Status SaveFileStreamed(const QString& path, const std::function<Status(const WriteFilePiece& write)>& produce);

// SaveFileStreamed for a producer that may run out of memory (encoding a
// large picture): that is an error naming the file, the old file kept, not
// the end of the program with everything the user has not saved.
Status SaveFileStreamedWithinMemory(const QString& path,
                                    const std::function<Status(const WriteFilePiece& write)>& produce);

// Refuses to write a file that its reader, which reads at most maxBytes,
// would never take again: the message names the file and both sizes.
Status CheckReadableAgain(const QString& path, qint64 size, qint64 maxBytes);
