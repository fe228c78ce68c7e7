// Gives every libFuzzer run the project's limits unless the command line
// sets them itself, so a plain "./fuzz_x corpus/" already runs as it must.
#include "limits.h"

#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::vector<std::string> added;
    static std::vector<char*> args;
    auto given = [&](const char* flag) {
        for (int i = 1; i < *argc; ++i)
            if (std::strncmp((*argv)[i], flag, std::strlen(flag)) == 0)
                return true;
        return false;
    };
    if (!given("-rss_limit_mb="))
        added.push_back("-rss_limit_mb=" + std::to_string(kRssLimitMb));
    if (!given("-timeout="))
        added.push_back("-timeout=" + std::to_string(kTimeoutSeconds));
    if (!given("-max_len="))
        added.push_back("-max_len=" + std::to_string(kMaxInputBytes));
    args.assign(*argv, *argv + *argc);
    // Flags go before the corpus folders: libFuzzer reads them anywhere.
    for (std::string& flag : added)
        args.insert(args.begin() + 1, flag.data());
    args.push_back(nullptr);
    *argc = int(args.size() - 1);
    *argv = args.data();
    return 0;
}
