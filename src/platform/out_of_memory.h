#pragma once

#include "platform/result.h"

#include <QString>

#include <new>

// Why a file could not be read when the memory ran out on the way.
inline const QString kNotEnoughMemoryReason = QStringLiteral("There is not enough memory to read it.");

// What a command tells the user when the memory ran out while it worked
// and everything went back to how it was.
inline const QString kNotEnoughMemoryForChange =
    QStringLiteral("There is not enough memory for this change. The project is as it was before.");

// What the preview tells when its pictures do not fit in memory.
inline const QString kNotEnoughMemoryForPreview =
    QStringLiteral("There is not enough memory to show the preview of this bar.");

// What a command tells when the memory ran out while it worked and, after
// its settings went back, the bar could not be drawn again either.
inline const QString kNotEnoughMemoryToRedraw =
    QStringLiteral("There is not enough memory for this change. The settings are as they were before, but some "
                   "buttons could not be drawn again; save the project and open it again to see them.");

// Runs read, which gives a Result. Running out of memory on the way (a file
// that claims more than this machine can hold) becomes an error the caller
// reports with the file's name, instead of the end of the program with
// everything the user has not saved.
template <class Read>
auto CatchingOutOfMemory(Read&& read) -> decltype(read())
{
    try {
        return read();
    } catch (const std::bad_alloc&) {
        return failure(kNotEnoughMemoryReason);
    }
}

inline bool IsOutOfMemory(const Error& error)
{
    return error.message == kNotEnoughMemoryReason;
}
