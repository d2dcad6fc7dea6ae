// What courting a wife costs and when it is allowed: dates, romances, gifts, skills and titles.
#pragma once

#include "rules/holdings.hpp"

#include <array>

class TableSet;
struct WifePositionRow;

namespace courtship {

/// For one point of the energy that dates spend.
constexpr Seconds energyInterval = 1800;
constexpr int energyPill = 53;
constexpr std::array grandRewardProps{22, 29, 47, 48};
/// How many gifts are given in one click.
constexpr int giftBatch = 10;

constexpr int lowestTitle = 1;
constexpr int highestTitle = 11;

/// In gold.
Amount romanceCost(const Wife& wife);

enum class SkillState { lacksFavor, lacksSkills, open, mastered };

struct SkillStanding {
    SkillState state = SkillState::mastered;
    /// Of the next level, in her experience, while the skill is open.
    Amount cost = 0;
};

/// `position` counts from 1.
SkillStanding skillStanding(const TableSet& tables, const Wife& wife, int position);
/// Pays for the next level of a skill and takes it.
void raiseSkill(Wife& wife, int position, Amount cost);

std::vector<int> holdersOf(const Holdings& holdings, int positionID);
bool isTitleFull(const Holdings& holdings, const WifePositionRow& title);
bool deservesTitle(const Wife& wife, const WifePositionRow& title);
/// Why she cannot be given the title; empty when she can.
std::string_view obstacleToTitle(const Holdings& holdings, const Wife& wife, const WifePositionRow& title);

} // namespace courtship
