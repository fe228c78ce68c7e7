#pragma once

// Opens a file in a child process whose address space may grow only a
// little, so that a large allocation fails there as it does on a machine
// without the memory (std::bad_alloc). Not under AddressSanitizer, whose
// shadow memory cannot live within such a limit.

#include "support/special_files.h"
#include "support/test_files.h"

#include <QString>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSpaceCanBeLimited = false;
#else
inline constexpr bool kAddressSpaceCanBeLimited = true;
#endif

namespace memory_limit_detail {

// Every thread that allocates could otherwise get a heap arena of its own,
// each holding some 64 MB of address space in reserve. A forked child
// inherits them, and when its own heap cannot grow glibc lends it one of
// them: memory beyond any limit counted from the address space's size.
// With one arena for the whole test program, all the heap the child can
// use is the one heap it counts. Set before main, ahead of any thread.
inline const int kOneHeapArena = mallopt(M_ARENA_MAX, 1);

// How many heap arenas this process has (malloc_info lists one <heap> each).
inline int HeapArenaCount()
{
    char* text = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    if (out == nullptr)
        return -1;
    malloc_info(0, out);
    std::fclose(out);
    int count = 0;
    for (const char* at = text; (at = std::strstr(at, "<heap nr=")) != nullptr; ++at)
        ++count;
    std::free(text);
    return count;
}

// Sets this process's address space to grow at most moreBytes beyond its
// size now. Reads that size without allocating: the heap may have no room.
inline void LimitAddressSpace(rlim_t moreBytes)
{
    char text[64] = {};
    const int statm = ::open("/proc/self/statm", O_RDONLY);
    if (statm >= 0) {
        [[maybe_unused]] const ssize_t read = ::read(statm, text, sizeof text - 1);
        ::close(statm);
    }
    const long pages = std::strtol(text, nullptr, 10);
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + moreBytes;
    setrlimit(RLIMIT_AS, &limit);
}

// Takes every free block the heap holds (blocks freed earlier, which would
// be used again without a byte more of address space), largest first,
// while the address space may not grow: after this, every byte the process
// allocates needs new address space.
inline void TakeHeapFreeBlocks()
{
    LimitAddressSpace(0);
    for (std::size_t size = std::size_t(1) << 30; size >= 16; size /= 2) {
        // Kept in a volatile so the compiler cannot drop the allocation.
        void* volatile taken = std::malloc(size);
        while (taken != nullptr)
            taken = std::malloc(size);
    }
}

} // namespace memory_limit_detail

// Runs work in a child process that may take only headroomBytes of memory
// beyond what it holds when it starts; work's result is the child's exit
// status. Gives the child's wait status, as waitpid does. Memory freed by
// what ran before in the same process leaves the child no more room: the
// heap's free end goes back to the system and its other free blocks are
// taken before the limit is set.
inline int RunInChildShortOfMemory(rlim_t headroomBytes, const std::function<int()>& work)
{
    if (kAddressSpaceCanBeLimited) {
        EXPECT_EQ(memory_limit_detail::HeapArenaCount(), 1)
            << "the heap has more than one arena: the child could take memory beyond its limit";
    }
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        malloc_trim(0);
        memory_limit_detail::TakeHeapFreeBlocks();
        memory_limit_detail::LimitAddressSpace(headroomBytes);
        // Whatever work throws ends the child here: it must never go on
        // running the rest of the test program beside its parent.
        int status = 3;
        try {
            status = work();
        } catch (...) {
        }
        _exit(status);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child ? status : -1;
}

// Runs work in such a child; work gives the error message of what it did
// (empty when it succeeded). The child must end normally with an error that
// says the memory was short.
inline void ExpectRunningShortOfMemory(rlim_t headroomBytes, const std::function<QString()>& work)
{
    const int status = RunInChildShortOfMemory(
        headroomBytes, [&] { return work().contains(QStringLiteral("not enough memory")) ? 0 : 1; });
    ASSERT_NE(status, -1);
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status) << ": the program would have ended";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "no error about the memory";
}

// The file fileName in a fresh program folder claims fileBytes (a hole: no
// disk space) while the child has headroomBytes to spare; open gives the
// error message of opening it (empty when it opened).
inline void ExpectOpeningToRunShortOfMemory(const QString& fileName, qint64 fileBytes, rlim_t headroomBytes,
                                            const std::function<QString(const QString& path)>& open)
{
    ScopedProgramFolder folder;
    const QString path = folder.path() + fileName;
    ASSERT_TRUE(MakeSparseFile(path, fileBytes));
    ExpectRunningShortOfMemory(headroomBytes, [&] { return open(path); });
}
