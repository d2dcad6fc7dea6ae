// The rows of the hall's list: a seat, and the offer of one more. Each fills a row whose origin is its middle.
#pragma once

#include "engine/display/group.hpp"
#include "rules/heir.hpp"

namespace heirs {

constexpr float seatRowHeight = 90;

/// `heir` is null for a free seat.
void addSeat(Handle<Group> row, std::string name, const Heir* heir, bool isSelected, Callback<> onTap);
void addSeatOffer(Handle<Group> row, Callback<> onTap);

} // namespace heirs
