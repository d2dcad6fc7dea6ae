// The popups that end a fight or a story's game, and the advice for a player whose army is too weak.
#pragma once

#include "engine/display/group.hpp"
#include "scene/map/campaign/fightViewModel.hpp"

namespace campaign {

constexpr std::string_view tooFewSoldiers = "Не хватает солдат для боя";

enum class FightKind { wave, boss, automatic };

/// Both are named "result", and a tap anywhere closes them.
void createFightResult(Handle<Group> parent, FightKind kind, const Outcome& outcome, Callback<> onComplete);
void createGameResult(Handle<Group> parent, const std::string& plain, const Awards& gameAward, Callback<> onComplete);

void showArmyAdvice();

} // namespace campaign
