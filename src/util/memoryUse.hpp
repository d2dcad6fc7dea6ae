// How much memory the program holds.
#pragma once

#include <cstddef>

/// The bytes allocated and not yet freed.
std::size_t heapBytesInUse();

/// Free memory at the top of the heap that is kept for the next frames rather than given back.
constexpr std::size_t heapKeptFreeBytes = 64 << 20;

/// Gives the system the pages of the heap's free blocks, but for those at its top up to `heapKeptFreeBytes`. It holds
/// the heap while it does, some 0.2 ms a free megabyte.
void giveBackFreePages();
