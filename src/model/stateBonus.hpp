// What the welfare of the player's state adds to production, heirs, the palace salary and servants in battle.
#pragma once

#include "util/value.hpp"

/// The `countryWelfare` of an answer. Each screen that shows one keeps it in its own memo.
struct StateBonus {
    enum class Kind { none = 0, gold = 1, producing = 2, heirs = 3 };

    Kind kind = Kind::none;
    /// Gold, or a fraction.
    double amount = 0;

    static StateBonus from(const Value& row);
};

struct StateBonusText {
    std::string label;
    std::string value;

    bool operator==(const StateBonusText&) const = default;
};

/// Both texts are empty when there is no bonus to show.
StateBonusText getActiveTypeTxt(const StateBonus& bonus);

/// Rebuilds the servants' fight bonuses from a list of [welfare id, level].
void setServantAdd(const Value& welfareLevels);
