// The entries of the event column, but for the universal events.
#pragma once

#include "gamelib/events/eventColumn.hpp"

namespace events {

/// Those that the switches allow now. The last stands at the top right.
std::vector<EntryBuilder> fixedEntries(Handle<EventColumn> column);

} // namespace events
