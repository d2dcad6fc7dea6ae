// The two pictures of a day: its medallion on the strip, and the poster of its prize.
#pragma once

#include "engine/display/group.hpp"
#include "gamelib/sevenDays/offer.hpp"

namespace sevenDays {

constexpr Size cellSize{122, 160};
constexpr Size posterSize{650, 460};

/// Named "day1" to "day7".
class DayCell : public Group {
public:
    explicit DayCell(const Day& day);

    void show(const Offer& offer, int chosenDay);

private:
    int number;
    Handle<DisplayObject> ring;
    Handle<DisplayObject> stamp;
};

/// Centred on its parent's origin.
void addPoster(Handle<Group> parent, const Day& day);

} // namespace sevenDays
