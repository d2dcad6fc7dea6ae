#include "util/memoryUse.hpp"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

namespace {

/// One heap for every thread. The threads that decode pictures each had one of their own, and each kept up to the
/// free memory above of the pixels it had freed: some 400 MB resident after every screen had opened twice.
constexpr int heaps = 1;
/// How long the keeper waits between two looks at the heap.
constexpr auto keeperPause = std::chrono::milliseconds(100);
/// How long it waits between two steps of giving back, so that a thread waiting for the heap takes it in between.
constexpr auto stepPause = std::chrono::milliseconds(1);
/// The allocator's own margin at the top, which it adds when it grows the heap and leaves when it gives the top back.
/// Each growth takes the process's map of its memory whole, and waits while another thread faults pages in or gives
/// them back: at the system's 128 KB, the client's thread grew the heap every few frames and waited 5 to 10 ms.
constexpr std::size_t topPadBytes = 8 << 20;

/// A block that the heap takes from its bins or its top, and whose free makes the allocator weigh a trim.
constexpr std::size_t trimmingBlockBytes = 256 << 10;

/// The most of a block of pages apart that one call gives back: the system holds the process's map of its memory
/// while it takes them, and a thread that maps memory meanwhile waits.
constexpr std::size_t pagesGivenBackAStep = 2 << 20;

std::atomic<std::size_t> bytesApart = 0;

std::size_t pageBytes()
{
    static const auto bytes = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return bytes;
}

std::size_t inWholePages(std::size_t bytes)
{
    return (bytes + pageBytes() - 1) / pageBytes() * pageBytes();
}

/// Gives back, on a thread of its own, the free memory at the heap's top once it is more than is kept, as the allocator
/// did inside the free that left it there, on whichever thread freed: most often the client's, in the driver's free of
/// the vertices of a draw, where 64 MB of pages took a frame 7 to 19 ms. Reading the top walks the heap's free blocks
/// with the heap held, a few hundred of them in 0.05 to 0.3 ms; each step gives back as little again.
class HeapKeeper {
public:
    void ask() { isAsked.store(true, std::memory_order_relaxed); }

private:
    void keep(const std::stop_token& stop)
    {
        std::mutex mutex;
        std::condition_variable_any pause;
        std::unique_lock lock(mutex);
        while (!pause.wait_for(lock, stop, keeperPause, [] { return false; }) && !stop.stop_requested()) {
            if (!isAsked.exchange(false, std::memory_order_relaxed))
                continue;
            while (!stop.stop_requested() && giveBackHeapTopStep() > 0)
                pause.wait_for(lock, stop, stepPause, [] { return false; });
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

/// Gives pages apart back to the system, in the order they were handed over.
class PagesGiver {
public:
    void give(std::uint8_t* pages, std::size_t bytes)
    {
        {
            const std::scoped_lock lock(mutex);
            handed.emplace_back(pages, bytes);
        }
        changed.notify_all();
    }

    void waitForAll()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return handed.empty() && !isGiving; });
    }

private:
    void giveAll(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex);
        while (changed.wait(lock, stop, [&] { return !handed.empty(); })) {
            const auto [pages, bytes] = handed.front();
            handed.pop_front();
            isGiving = true;
            lock.unlock();
            const std::size_t whole = inWholePages(bytes);
            for (std::size_t from = 0; from < whole; from += pagesGivenBackAStep)
                munmap(pages + from, std::min(pagesGivenBackAStep, whole - from));
            bytesApart -= whole;
            lock.lock();
            isGiving = false;
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::pair<std::uint8_t*, std::size_t>> handed;
    bool isGiving = false;
    std::jthread thread{[this](const std::stop_token& stop) { giveAll(stop); }};
};

/// Never destroyed: pixels held by objects that outlive the others at exit give their pages to it still.
PagesGiver& giver()
{
    static auto* const only = new PagesGiver;
    return *only;
}

} // namespace

std::size_t heapBytesInUse()
{
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd + bytesApart.load(std::memory_order_relaxed);
}

void setHeapRules()
{
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(heapMappedFromBytes));
    // No free gives pages back by itself: the keeper does.
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_TOP_PAD, static_cast<int>(topPadBytes));
    mallopt(M_ARENA_MAX, heaps);
    keeper();
}

void askToTrimHeap()
{
    keeper().ask();
}

std::size_t giveBackHeapTopStep()
{
    const std::size_t top = mallinfo2().keepcost;
    if (top <= heapKeptFreeBytes + pageBytes())
        return 0;
    // The allocator's own trim, which gives back the top alone, and all of it but its margin: the margin is set to
    // what stays after a step. A trim of the whole heap would give back the free blocks in its middle too, which the
    // next frames fault in again, and all at once. For the moment of one free on this thread, a free elsewhere may
    // trim as far.
    const std::size_t kept = std::max(heapKeptFreeBytes, top - heapGivenBackAStep);
    const auto* const endBefore = static_cast<const char*>(sbrk(0));
    mallopt(M_TOP_PAD, static_cast<int>(kept));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(kept));
    // Volatile, lest the compiler leave out a block that nothing uses.
    void* volatile block = std::malloc(trimmingBlockBytes);
    std::free(block);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_TOP_PAD, static_cast<int>(topPadBytes));
    const auto* const endAfter = static_cast<const char*>(sbrk(0));
    return endAfter < endBefore ? static_cast<std::size_t>(endBefore - endAfter) : 0;
}

std::uint8_t* mapPagesApart(std::size_t bytes)
{
    const std::size_t whole = inWholePages(bytes);
    // Faulted in a page at a time as they are written, not all at once: the system holds the process's map of its
    // memory while it faults in a whole mapping, and a thread that grows the heap meanwhile waits for all of it.
    void* pages = mmap(nullptr, whole, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    bytesApart += whole;
    return static_cast<std::uint8_t*>(pages);
}

void unmapPagesApart(std::uint8_t* pages, std::size_t bytes)
{
    giver().give(pages, bytes);
}

void waitForPagesGivenBack()
{
    giver().waitForAll();
}
