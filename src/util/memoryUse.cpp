#include "util/memoryUse.hpp"

#include <malloc.h>

std::size_t heapBytesInUse()
{
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

void giveBackFreePages()
{
    malloc_trim(heapKeptFreeBytes);
}
