#include "util/memoryUse.hpp"

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

/// Whether the heap is the C library's: the address sanitizer's allocator stands in for it, with no top to keep.
constexpr bool isHeapTheLibrarys()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

/// The free memory at the heap's top, which a trim gives back.
std::size_t freeAtTop()
{
    return mallinfo2().keepcost;
}

} // namespace

// A free that left more than the kept bytes free at the heap's top gave the pages back on the thread that freed, often
// the client's inside the driver: 64 MB of them took a frame 7 to 19 ms.
TEST(Heap, AFreeGivesNoPagesBackAndTheKeeperGivesBackTheTopOnceAsked)
{
    if (!isHeapTheLibrarys())
        GTEST_SKIP() << "the sanitizer's allocator keeps no heap of the C library's";
    setHeapRules();
    constexpr std::size_t block = 1 << 20;
    constexpr std::size_t blocks = 3 * heapKeptFreeBytes / 2 / block;
    std::vector<void*> taken;
    for (std::size_t each = 0; each < blocks; ++each) {
        taken.push_back(std::malloc(block));
        std::memset(taken.back(), 1, block);
    }
    const void* heapEnd = sbrk(0);
    for (auto last = taken.rbegin(); last != taken.rend(); ++last)
        std::free(*last);
    EXPECT_EQ(sbrk(0), heapEnd);
    EXPECT_GT(freeAtTop(), heapKeptFreeBytes);

    askToTrimHeap();
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         freeAtTop() > heapKeptFreeBytes + block && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_LE(freeAtTop(), heapKeptFreeBytes + block);
    EXPECT_LT(sbrk(0), heapEnd);
}
