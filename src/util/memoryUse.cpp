#include "util/memoryUse.hpp"

#include <malloc.h>

#include <atomic>

std::size_t heapBytesInUse()
{
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

void giveBackFreed(std::size_t bytes)
{
    static std::atomic<std::size_t> freed = 0;
    if (freed.fetch_add(bytes) + bytes < heapKeptFreeBytes)
        return;
    freed = 0;
    malloc_trim(heapKeptFreeBytes);
}
