/*
 * Keeps the player's achievement rows and derives from them, with the stages in the server data,
 * what the screen shows. `reqEnter` has to be answered first: it fills the rows that `row` and the
 * methods built on it search, with no check for an absent id. Stages are claimed in order, so
 * `claimed` is both a count and the index of the next stage. A claim updates its row in place and
 * leaves the display order as it was.
 */
#include "scene/map/archive/archiveViewModel.hpp"

#include "data/serverData.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/achievementStages.hpp"
#include "rules/commands/achievements.hpp"
#include "util/numlib.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace archive {

AchievementRow AchievementRow::from(const Value& row)
{
    // A claim's answer is laid out differently, with the progress at 1 and the count at 2, so it
    // cannot be read with this.
    return {.id = row.at(1).int32(), .progress = row.at(2).integer(), .claimed = row.at(3).int32()};
}

void ArchiveViewModel::reqEnter(Callback<> onEntered)
{
    call(achievements::list, {}, [=, this](const Value& answer) {
        archivement = answer["info"].map(AchievementRow::from);
        // Must precede `isGetAward`, which looks up each remaining id in the table.
        std::erase_if(archivement,
                      [](const AchievementRow& row) { return !serverData().table<AchieveRow>().contains(row.id); });
        isGetAward();
        onEntered();
    });
}

void ArchiveViewModel::reqArchiveAwards(int achieveID, int stage, Callback<const Awards&> onClaimed)
{
    call(achievements::claim, {{"achieveID", achieveID}, {"index", stage}}, [=, this](const Value& answer) {
        const Value& info = answer["info"];
        const Awards reward = awardsFrom(info.at(3));
        // The answer's progress and count replace the row's, and the user's holdings are credited
        // before `onClaimed`, so the callback already finds both up to date.
        auto& claimed = *std::ranges::find(archivement, achieveID, &AchievementRow::id);
        claimed.progress = info.at(1).integer();
        claimed.claimed = info.at(2).int32();
        userModel().award(reward);
        onClaimed(reward);
    });
}

const AchievementRow& ArchiveViewModel::row(int achieveID) const
{
    return *std::ranges::find(archivement, achieveID, &AchievementRow::id);
}

// Gives the next stage, counted from 1, and its target. With 2 of 5 claimed that is stage 3, found
// at index 2; with all 5 claimed it stays at stage 5 and its target; without stages it is 0 and 0.
NextStage nextStageOf(const std::vector<AchieveStage>& stages, int claimed)
{
    if (claimed < std::ssize(stages))
        return {claimed + 1, stages.at(claimed).rewardID};
    return {claimed, claimed > 0 ? stages.at(claimed - 1).rewardID : 0};
}

State stateOf(const std::vector<AchieveStage>& stages, const AchievementRow& row)
{
    // An achievement without stages is complete from the start, as 0 >= 0.
    if (row.claimed >= std::ssize(stages))
        return State::complete;
    return achievementStages::isNextDue(stages, row.claimed, row.progress) ? State::claimable : State::inProgress;
}

NextStage ArchiveViewModel::getArchiveLevel(int achieveID) const
{
    return nextStageOf(serverData().table<AchieveRow>().at(achieveID).reward, row(achieveID).claimed);
}

State ArchiveViewModel::getIndexIsAward(int achieveID) const
{
    return stateOf(serverData().table<AchieveRow>().at(achieveID).reward, row(achieveID));
}

// Open stages come first, then the claimed ones: 5 stages with 2 claimed give 3, 4, 5, 1, 2. The
// `min` keeps out stages the table does not have.
std::vector<int> ArchiveViewModel::getArchiveDetailList(int achieveID) const
{
    const int count = static_cast<int>(serverData().table<AchieveRow>().at(achieveID).reward.size());
    const int claimed = row(achieveID).claimed;
    std::vector<int> stages;
    for (int stage = claimed + 1; stage <= count; ++stage)
        stages.push_back(stage);
    for (int stage = 1; stage <= std::min(claimed, count); ++stage)
        stages.push_back(stage);
    return stages;
}

namespace {

bool countsRanks(int achieveID)
{
    return achieveID == AchieveRow::officeAchievement;
}

std::string rankName(Amount officeLevel)
{
    return player::getOfficeName(static_cast<int>(officeLevel));
}

/// A stage passed reads as reached, "5/5": the count goes on towards the later stages, which show it.
std::string countAgainstGoal(Amount held, Amount needed)
{
    return fmt::format("{}/{}", numlib::grouped(std::min(held, needed)), numlib::grouped(needed));
}

} // namespace

std::string ArchiveViewModel::progressText(int achieveID, Amount held, Amount needed)
{
    // For ranks only the goal is named; `held` goes unused.
    return countsRanks(achieveID) ? "Цель: " + rankName(needed) : countAgainstGoal(held, needed);
}

std::string ArchiveViewModel::stageGoalText(int achieveID, Amount needed)
{
    const std::string& name = serverData().table<AchieveRow>().at(achieveID).name;
    return countsRanks(achieveID) ? fmt::format("{}\n«{}»", name, rankName(needed)) : name;
}

std::string ArchiveViewModel::stageProgressText(int achieveID, Amount held, Amount needed, bool isAtHand)
{
    if (!countsRanks(achieveID))
        return " (" + countAgainstGoal(held, needed) + ")";
    return isAtHand ? "\nСейчас: " + rankName(held) : "";
}

// One pass for each state, claimable first, keeps the server's order within a state: 4 in
// progress, 7 claimable, 9 complete and 2 claimable become 7, 2, 4, 9.
void ArchiveViewModel::isGetAward()
{
    tIsAward.clear();
    for (const State state : {State::claimable, State::inProgress, State::complete})
        for (const AchievementRow& achievement : archivement)
            if (getIndexIsAward(achievement.id) == state)
                tIsAward.push_back(achievement.id);
}

} // namespace archive
