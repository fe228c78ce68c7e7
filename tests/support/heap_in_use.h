#pragma once

// The bytes this process holds allocated on its heap right now: what a
// piece of work left behind shows as the difference before and after it.
// Under AddressSanitizer its allocator answers (freed blocks it holds back
// count as freed), otherwise glibc's.

#include <QtGlobal>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

inline qint64 HeapBytesInUse()
{
    return qint64(__sanitizer_get_current_allocated_bytes());
}
#else
#include <malloc.h>

inline qint64 HeapBytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}
#endif
