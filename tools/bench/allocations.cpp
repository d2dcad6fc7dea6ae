/*
 * Replaces global new and delete with malloc and free, counting calls to new per thread.
 */
#include "bench/allocations.hpp"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

std::int64_t allocationsSoFar()
{
    return allocations;
}

void* operator new(std::size_t size)
{
    ++allocations;
    // Zero bytes become one, since malloc(0) may return null, which here would throw.
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
