// How much memory the program holds.
#pragma once

#include <cstddef>

/// The bytes allocated and not yet freed.
std::size_t heapBytesInUse();

/// Blocks below this come from the heap; the most that the allocator would itself raise its threshold to.
constexpr std::size_t heapMappedFromBytes = 32 << 20;
/// Free memory at the top of the heap that is kept for the next frames rather than given back.
constexpr std::size_t heapKeptFreeBytes = 64 << 20;

/// Counts that many bytes as just freed in the heap's middle; once `heapKeptFreeBytes` have been, it gives the system
/// the pages of the heap's free blocks, but for those at its top up to as much. It holds the heap while it does, some
/// 0.2 ms a free megabyte, and what the program takes from those blocks again is faulted in anew, so it waits until
/// there is that much to give.
void giveBackFreed(std::size_t bytes);

/// Sets the heap's rules for the process: one heap for every thread, blocks below `heapMappedFromBytes` taken from it,
/// and no free that gives pages back by itself; the free memory at its top, once more than `heapKeptFreeBytes`, is
/// given back by a thread of its own, when asked.
void setHeapRules();
/// Has that thread look, within a tenth of a second, whether the heap's top holds more free memory than
/// `heapKeptFreeBytes`, and give it back if it does. Each frame asks.
void askToTrimHeap();
