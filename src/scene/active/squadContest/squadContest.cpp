/*
 * Registers the squad contest's view as the screen "active.battleRankView".
 */
#include "gamelib/navigation/features.hpp"
#include "scene/active/squadContest/battleRankView.hpp"

void registerSquadContest(Features& features)
{
    features.screen<squadContest::BattleRankView>("active.battleRankView");
}
