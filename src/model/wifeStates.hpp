// What the wives' entry answer, "060100", says of each wife.
#pragma once

#include "rules/award.hpp"

struct WifeStateRow {
    int wifeID = 0;
    Amount charm = 0;
    int place = 0;
    Amount exp = 0;

    static WifeStateRow from(const Value& row);
};

/// Writes them into the player record, passing over wives who are not the player's.
void applyWifeStates(const std::vector<WifeStateRow>& states);
