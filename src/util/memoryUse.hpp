// How much memory the program holds.
#pragma once

#include <cstddef>

/// The bytes allocated and not yet freed.
std::size_t heapBytesInUse();
