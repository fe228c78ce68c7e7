#pragma once

#include "support/proc_fields.h"

#include <QFile>

#include <malloc.h>
#include <utility>

// How far the resident memory of this process rose above where it stood
// while work ran, in bytes: freed memory is handed back to the system and
// the kernel's peak mark reset first (Linux "clear_refs"), so neither
// earlier work nor memory it left free for reuse hides the work's own need. Under AddressSanitizer the
// figure includes its shadow memory and the freed blocks it holds back, so
// callers compare it only in plain builds (see kMeasuresPeakMemory).
namespace peak_memory_detail {

inline qint64 statusKilobytes(const char* field)
{
    return ProcessStatusKb(QStringLiteral("self"), field);
}

inline bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace peak_memory_detail

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kMeasuresPeakMemory = false;
#else
inline constexpr bool kMeasuresPeakMemory = true;
#endif

// -1 when the system does not tell.
template <class Work>
qint64 PeakMemoryGrowth(Work&& work)
{
    using namespace peak_memory_detail;
    malloc_trim(0);
    if (!resetPeak())
        return -1;
    const qint64 before = statusKilobytes("VmHWM:");
    std::forward<Work>(work)();
    const qint64 after = statusKilobytes("VmHWM:");
    return before < 0 || after < 0 ? -1 : (after - before) * 1024;
}
