// How much memory the program holds.
#pragma once

#include <cstddef>
#include <cstdint>

/// The bytes allocated and not yet freed: in the heap, and in the pages mapped apart for large blocks.
std::size_t heapBytesInUse();

/// Blocks below this come from the heap; the most that the allocator would itself raise its threshold to.
constexpr std::size_t heapMappedFromBytes = 32 << 20;
/// Free memory at the top of the heap that is kept for the next frames rather than given back.
constexpr std::size_t heapKeptFreeBytes = 64 << 20;
/// The most of the heap's top that one step gives back, with the heap held: the system takes some 0.2 ms a megabyte,
/// so that a frame that needs the heap meanwhile waits half a millisecond at most.
constexpr std::size_t heapGivenBackAStep = 2 << 20;

/// Sets the heap's rules for the process: one heap for every thread, blocks below `heapMappedFromBytes` taken from it,
/// and no free that gives pages back by itself; the free memory at its top, once more than `heapKeptFreeBytes`, is
/// given back by a thread of its own, when asked, `heapGivenBackAStep` at a time.
void setHeapRules();
/// Has that thread look, within a tenth of a second, whether the heap's top holds more free memory than
/// `heapKeptFreeBytes`, and give it back if it does. Each frame asks.
void askToTrimHeap();
/// One such step, on the thread that calls: gives back at most `heapGivenBackAStep` of the free memory at the heap's
/// top beyond `heapKeptFreeBytes`, and tells how many bytes the heap's end moved down.
std::size_t giveBackHeapTopStep();

/// Blocks of this size or more may lie in pages of their own, apart from the heap.
constexpr std::size_t pagesApartFromBytes = 1 << 20;
/// Zeroed pages of their own for that many bytes, mapped for them alone: neither this nor their giving back takes the
/// heap's lock, and once given back they hold no memory, where a freed block in the heap keeps its pages.
std::uint8_t* mapPagesApart(std::size_t bytes);
/// Hands such pages to a thread of their own, which gives them back to the system a step at a time: the system takes
/// some 0.15 ms a megabyte, 9 ms for a figure sheet, which no frame waits for.
void unmapPagesApart(std::uint8_t* pages, std::size_t bytes);
/// Waits until the pages handed back so far have been given back.
void waitForPagesGivenBack();
