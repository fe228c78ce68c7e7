#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QString>

// Reads a whole file into memory. Fails with the system's reason when the
// file cannot be opened or read, and – before reading anything – when it is
// larger than maxBytes, so a stray huge file never fills the memory.
Result<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes);
