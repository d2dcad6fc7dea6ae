#include "util/memoryUse.hpp"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <limits>
#include <mutex>
#include <thread>

namespace {

/// One heap for every thread. The threads that decode pictures each had one of their own, and each kept up to the
/// free memory above of the pixels it had freed: some 400 MB resident after every screen had opened twice.
constexpr int heaps = 1;
/// How long the keeper waits between two looks at the heap.
constexpr auto keeperPause = std::chrono::milliseconds(100);

/// A block that the heap takes from its bins or its top, and whose free makes the allocator weigh a trim.
constexpr std::size_t trimmingBlockBytes = 256 << 10;

/// Gives back, on a thread of its own, the free memory at the heap's top once it is more than is kept, as the allocator
/// did inside the free that left it there, on whichever thread freed: most often the client's, in the driver's free of
/// the vertices of a draw, where 64 MB of pages took a frame 7 to 19 ms. Reading the top walks the heap's free blocks
/// with the heap held, a few hundred of them in 0.05 to 0.3 ms.
class HeapKeeper {
public:
    void ask() { isAsked.store(true, std::memory_order_relaxed); }

private:
    void keep(const std::stop_token& stop)
    {
        std::mutex mutex;
        std::condition_variable_any pause;
        std::unique_lock lock(mutex);
        while (!pause.wait_for(lock, stop, keeperPause, [] { return false; }) && !stop.stop_requested())
            if (isAsked.exchange(false, std::memory_order_relaxed) && mallinfo2().keepcost > heapKeptFreeBytes)
                giveBackTop();
    }

    /// The allocator's own trim, which gives back the top alone: a trim of the whole heap would give back the free
    /// blocks in its middle too, which the next frames fault in again. For the moment of one free on this thread, a
    /// free may give the top back again.
    static void giveBackTop()
    {
        mallopt(M_TRIM_THRESHOLD, static_cast<int>(heapKeptFreeBytes));
        // Volatile, lest the compiler leave out a block that nothing uses.
        void* volatile block = std::malloc(trimmingBlockBytes);
        std::free(block);
        mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    }

    std::atomic<bool> isAsked = false;
    std::jthread thread{[this](const std::stop_token& stop) { keep(stop); }};
};

HeapKeeper& keeper()
{
    static HeapKeeper only;
    return only;
}

} // namespace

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

void setHeapRules()
{
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(heapMappedFromBytes));
    // No free gives pages back by itself: the keeper does.
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_ARENA_MAX, heaps);
    keeper();
}

void askToTrimHeap()
{
    keeper().ask();
}
