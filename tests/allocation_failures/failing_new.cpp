#include "failing_new.h"

#include <cstdlib>
#include <new>

namespace {

// Zero: nothing fails. Plain values, so that they are ready before any
// allocation of the program.
thread_local std::size_t failFrom = 0;
thread_local int refusedCount = 0;
thread_local int grantedLeft = 0;

void* Allocate(std::size_t bytes)
{
    if (failFrom != 0 && bytes >= failFrom) {
        if (grantedLeft > 0) {
            --grantedLeft;
        } else {
            ++refusedCount;
            throw std::bad_alloc();
        }
    }
    if (void* p = std::malloc(bytes ? bytes : 1))
        return p;
    throw std::bad_alloc();
}

void* AllocateOrNull(std::size_t bytes) noexcept
{
    try {
        return Allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

FailingNew::FailingNew(std::size_t minBytes) : FailingNew(minBytes, 0)
{
}

FailingNew::FailingNew(std::size_t minBytes, int granted)
{
    refusedCount = 0;
    grantedLeft = granted;
    failFrom = minBytes ? minBytes : 1;
}

FailingNew::~FailingNew()
{
    failFrom = 0;
}

int FailingNew::refused() const
{
    return refusedCount;
}

// Every form that allocates with malloc is replaced together with its
// delete, so that memory always goes back the way it came, also under
// AddressSanitizer, which checks that.
void* operator new(std::size_t bytes)
{
    return Allocate(bytes);
}
void* operator new[](std::size_t bytes)
{
    return Allocate(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept
{
    return AllocateOrNull(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept
{
    return AllocateOrNull(bytes);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
