// What one outing brought, as the screen tells it.
#pragma once

#include "rules/outingRules.hpp"
#include "rules/tables/rows/findTypeRow.hpp"

namespace outings {

enum class Meeting { marries, impressed, favoured };

struct Outing {
    EventKind kind = EventKind::nothing;
    /// Never empty for a gain or a loss. Those of a loss are negative.
    Awards awards;

    int wifeID = 0;
    bool isWilling = false;
    // These follow from the player record when the outing is applied.
    bool wasMarried = false;
    Meeting meeting = Meeting::impressed;
    /// Of a wife who is only impressed.
    std::string_view greeting;

    /// [kind, payload]
    static Outing from(const Value& event);
};

/// Where it took place: the wife's own scene, or one of its kind at random.
FindScene getFindbuild(const Outing& outing);

} // namespace outings
