#include "util/memoryUse.hpp"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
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

// The keeper gave the whole top back in one free, with the heap held: 64 MB of pages, some 13 ms, while the client's
// thread waited for the heap. Each step moves the heap's end down by a step at most, until what is kept is left.
// Before the keeper's test, whose keeper would step on this one's heap.
TEST(Heap, TheTopGoesBackAStepAtATime)
{
    if (!isHeapTheLibrarys())
        GTEST_SKIP() << "the sanitizer's allocator keeps no heap of the C library's";
    setHeapRules();
    constexpr std::size_t block = 1 << 20;
    constexpr std::size_t blocks = heapKeptFreeBytes / block + 16;
    std::vector<void*> taken;
    // Taken first, lest the vector's own block lie between the others and the top.
    taken.reserve(blocks);
    for (std::size_t each = 0; each < blocks; ++each) {
        taken.push_back(std::malloc(block));
        std::memset(taken.back(), 1, block);
    }
    for (auto last = taken.rbegin(); last != taken.rend(); ++last)
        std::free(*last);
    ASSERT_GT(freeAtTop(), heapKeptFreeBytes + 6 * heapGivenBackAStep);

    std::size_t steps = 0;
    const auto* end = static_cast<const char*>(sbrk(0));
    while (const std::size_t given = giveBackHeapTopStep()) {
        EXPECT_LE(given, heapGivenBackAStep);
        EXPECT_EQ(static_cast<const char*>(sbrk(0)), end - given);
        end -= given;
        ASSERT_LT(++steps, blocks);
    }
    EXPECT_GE(steps, 5U);
    EXPECT_LE(freeAtTop(), heapKeptFreeBytes + heapGivenBackAStep);
    EXPECT_GT(freeAtTop(), heapKeptFreeBytes);
}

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

// Pages mapped apart take nothing from the heap, count in the program's memory while they are held, and are unmapped
// by another thread once handed back.
TEST(Heap, PagesApartAreCountedWhileHeldAndUnmappedOnceHandedBack)
{
    constexpr std::size_t bytes = 8 << 20;
    const std::size_t inUse = heapBytesInUse();
    const std::size_t inHeap = mallinfo2().uordblks;
    std::uint8_t* const pages = mapPagesApart(bytes);
    std::memset(pages, 7, bytes);
    EXPECT_GE(heapBytesInUse(), inUse + bytes);
    EXPECT_LT(mallinfo2().uordblks, inHeap + (64 << 10));
    std::vector<unsigned char> resident(bytes / static_cast<std::size_t>(sysconf(_SC_PAGESIZE)));
    EXPECT_EQ(mincore(pages, bytes, resident.data()), 0);

    unmapPagesApart(pages, bytes);
    waitForPagesGivenBack();
    EXPECT_EQ(mincore(pages, bytes, resident.data()), -1);
    EXPECT_LT(heapBytesInUse(), inUse + (1 << 20));
}
