// The achievements: how far the player has come in each, how many stages he has claimed, and the claim of the next.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/tables/rows/achieveRow.hpp"

namespace archive {

struct AchievementRow {
    int id = 0;
    Amount progress = 0;
    /// Stages claimed.
    int claimed = 0;

    static AchievementRow from(const Value& row);
};

enum class State { complete = 1, claimable = 2, inProgress = 3 };

/// The next stage, from 1, and its target; once all are claimed, the last.
struct NextStage {
    int stage = 0;
    Amount target = 0;
};

NextStage nextStageOf(const std::vector<AchieveStage>& stages, int claimed);
State stateOf(const std::vector<AchieveStage>& stages, const AchievementRow& row);

class ArchiveViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    void reqArchiveAwards(int achieveID, int stage, Callback<const Awards&> onClaimed);

    const AchievementRow& row(int achieveID) const;
    NextStage getArchiveLevel(int achieveID) const;
    State getIndexIsAward(int achieveID) const;
    /// The ids in the order in which the screen shows them, fixed at entry.
    const std::vector<int>& order() const { return tIsAward; }
    /// Stages from 1: those to come first, then the claimed ones.
    std::vector<int> getArchiveDetailList(int achieveID) const;
    /// How far an achievement has come against the next stage's goal: the count against the goal's, or for the office
    /// the rank aimed at, since two ranks' names read as nothing side by side.
    static std::string progressText(int achieveID, Amount held, Amount needed);
    /// What a stage's row says after its number: the achievement's name and, for the office, the rank it asks for.
    static std::string stageGoalText(int achieveID, Amount needed);
    /// What a stage's row adds to that in the colour of its progress: the count against the goal's, or for the office
    /// the player's own rank on a line of its own, on the stage at hand alone.
    static std::string stageProgressText(int achieveID, Amount held, Amount needed, bool isAtHand);

private:
    void isGetAward();

    std::vector<AchievementRow> archivement;
    std::vector<int> tIsAward;
};

} // namespace archive
