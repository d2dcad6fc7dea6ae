/*
 * The claimed count doubles as the zero-based index of the next stage, so the range checks must
 * precede at().
 */
#include "rules/achievementStages.hpp"

namespace achievementStages {

bool isNextDue(const std::vector<AchieveStage>& stages, int claimed, Amount progress)
{
    return claimed >= 0 && claimed < std::ssize(stages) && progress >= stages.at(claimed).rewardID;
}

} // namespace achievementStages
