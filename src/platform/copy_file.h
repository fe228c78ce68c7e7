#pragma once

#include "platform/result.h"

#include <QString>

// Copies the file source over target through a temporary file in target's
// folder that replaces target only once every byte is written: a failed copy
// leaves an existing target as it was and says why. When source and target
// are the same file (compared by canonical path, so also through a symbolic
// link) nothing is touched and the copy counts as done.
Status CopyFileOver(const QString& source, const QString& target);
