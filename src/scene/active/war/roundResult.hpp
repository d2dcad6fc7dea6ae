// The result of a round that cannot be replayed, because one side sent nobody or there was no opponent.
#pragma once

#include "engine/display/group.hpp"
#include "scene/active/war/warViewModel.hpp"

namespace war {

struct RoundResultOptions {
    /// 1 won, 0 or -1 lost.
    int result = -1;
    /// The round had no opponent.
    bool isBye = false;
};

/// Over `parent`, from the line-ups last fetched: the own side (or the worshipped one) first.
void createRoundResult(Handle<Group> parent, const WarViewModel& model, RoundResultOptions options);

} // namespace war
