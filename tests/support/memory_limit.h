#pragma once

// Opens a file in a child process whose address space may grow only a
// little, so that a large allocation fails there as it does on a machine
// without the memory (std::bad_alloc). Not under AddressSanitizer, whose
// shadow memory cannot live within such a limit.

#include "support/special_files.h"
#include "support/test_files.h"

#include <QString>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSpaceCanBeLimited = false;
#else
inline constexpr bool kAddressSpaceCanBeLimited = true;
#endif

// Runs work in a child process whose address space may grow only
// headroomBytes beyond what it holds when it starts; work's result is the
// child's exit status. Gives the child's wait status, as waitpid does.
inline int RunInChildShortOfMemory(rlim_t headroomBytes, const std::function<int()>& work)
{
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + headroomBytes;
        setrlimit(RLIMIT_AS, &limit);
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
