#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QString>

// Reads a whole file into memory: the one door through which every reader
// takes its bytes, so the guarantees below hold for all of them.
// - Only a regular file is read, after following links: a pipe, device,
//   socket or folder fails at once, before it is opened for reading, so a
//   pipe named like a data file never blocks and a link to an endless device
//   never fills the memory.
// - At most maxBytes are read. A file the file system reports as larger
//   fails before anything is read; a file that grows, or reports less than
//   it holds, fails as soon as its bytes read exceed maxBytes.
// Fails with the system's reason when the file cannot be opened or read.
Result<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes);
