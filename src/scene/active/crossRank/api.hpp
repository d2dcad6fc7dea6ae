// What the hub of the cross-server rank events hands to the contests that have screens of their own.
#pragma once

#include "gamelib/crossServer/crossRankModel.hpp"

#include <memory>

namespace crossRank {

/// Where those screens return to.
constexpr std::string_view hubSceneName = "active.multiNewListRankView";

/// The scene parameters of "map.areaYamenView" and "active.battleRankView".
struct ContestParams {
    int activeType = 0;
    /// Whether the player holds the event's pass.
    bool isPlayer = false;
    /// The hub's, for the widgets of `multiUI`.
    std::shared_ptr<crossServer::CrossRankModel> model;
};

} // namespace crossRank
