// A shower of a resource's icons that flies from its production to its plate.
#pragma once

#include "engine/display/group.hpp"
#include "rules/award.hpp"

namespace collection {

struct CollectEffect {
    /// It stands at the stage's origin.
    Handle<Group> parent;
    AwardEntry portion;
    Rect from;
    Point to;
    Callback<> onFirstArrival;
};

void playCollectEffect(const CollectEffect& effect);

} // namespace collection
