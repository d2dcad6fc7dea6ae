/*
 * Registers the rankings view as the screen "map.rankView", together with its backdrop.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/map/rankings/rankView.hpp"

void registerRankings(Features& features)
{
    features.screen<rankings::RankView>("map.rankView", {}, {std::string(rankings::RankView::backdrop)});
}
