#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QString>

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

// Refuses to write a file that its reader, which reads at most maxBytes,
// would never take again: the message names the file and both sizes.
Status CheckReadableAgain(const QString& path, qint64 size, qint64 maxBytes);
