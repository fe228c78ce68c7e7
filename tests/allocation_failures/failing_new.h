#pragma once

// This test program replaces the global operator new (failing_new.cpp), so
// that a test can make the C++ allocations of the code under test fail as
// they do on a machine without the memory: only on the thread that made a
// FailingNew, and only while it lives. The program's other tests run with
// the ordinary allocator behind it.

#include <cstddef>

class FailingNew {
public:
    // From now on every operator new on this thread of at least minBytes
    // throws std::bad_alloc.
    explicit FailingNew(std::size_t minBytes);
    // The same once granted such allocations have been made: a command
    // that runs out of memory at every step it could in turn.
    FailingNew(std::size_t minBytes, int granted);
    ~FailingNew();
    FailingNew(const FailingNew&) = delete;
    FailingNew& operator=(const FailingNew&) = delete;

    // How many allocations were refused so far.
    int refused() const;
};
