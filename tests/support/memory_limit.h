#pragma once

// Runs a piece of a test in a child process whose address space may grow
// only a little, so that a large allocation fails there as it does on a
// machine without the memory (std::bad_alloc). Not under AddressSanitizer,
// whose shadow memory cannot live within such a limit.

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

// The child's wait status; the child exits with 0 when body gives true.
inline int RunWithLittleMemory(rlim_t headroomBytes, const std::function<bool()>& body)
{
    const pid_t child = fork();
    if (child == 0) {
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + headroomBytes;
        setrlimit(RLIMIT_AS, &limit);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

// For a test's message: how the child ended.
inline const char* ChildOutcome(int status)
{
    if (WIFSIGNALED(status))
        return "ended by a signal (the program would have ended)";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "as expected" : "gave a different result";
}
