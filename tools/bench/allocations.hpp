// Counts what the benchmarks' own thread allocates with `new`.
#pragma once

#include <cstdint>

std::int64_t allocationsSoFar();
