// The boot step of hot updates: the pack that waits for the next start, and the overlay that packs fill.
#pragma once

#include "util/updatePack.hpp"

namespace mainProxy {

/// Lets the overlay's files hide the package's.
void initSourceTable();
/// Applies a waiting pack, or discards the overlay under a newer package. It runs before any data module is read.
void boot();
/// Removes what a download cut short left in the pack folder; a pack that waits for the next start stays.
void removePartialPacks();
/// Keeps a pack for the next start. False when it is not authentic or cannot be stored.
[[nodiscard]] bool keepForNextStart(const UpdatePack& pack);

} // namespace mainProxy
