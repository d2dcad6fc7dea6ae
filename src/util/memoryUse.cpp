#include "util/memoryUse.hpp"

#include <malloc.h>
#include <unistd.h>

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

/// This process's resident memory, which the system reads off its own counts.
std::size_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t pages = 0;
    statm >> size >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// Gives back, on a thread of its own, the free memory at the heap's top beyond what is kept. The allocator gave it
/// back inside the free that left it there, on whichever thread freed: most often the client's, in the driver's free of
/// the vertices of a draw, where 64 MB of pages took a frame 7 to 19 ms. The free memory at the top is not read, since
/// reading it walks every free block with the heap held (25 ms for 100,000 of them): once the resident memory has grown
/// by as much as is kept since it last gave back, the keeper gives back again.
class HeapKeeper {
public:
    void ask() { isAsked.store(true, std::memory_order_relaxed); }

private:
    void keep(const std::stop_token& stop)
    {
        std::mutex mutex;
        std::condition_variable_any pause;
        std::unique_lock lock(mutex);
        std::size_t givenBackAt = residentBytes();
        while (!pause.wait_for(lock, stop, keeperPause, [] { return false; }) && !stop.stop_requested()) {
            if (!isAsked.exchange(false, std::memory_order_relaxed))
                continue;
            const std::size_t resident = residentBytes();
            givenBackAt = std::min(givenBackAt, resident);
            if (resident - givenBackAt > heapKeptFreeBytes) {
                malloc_trim(heapKeptFreeBytes);
                givenBackAt = residentBytes();
            }
        }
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
