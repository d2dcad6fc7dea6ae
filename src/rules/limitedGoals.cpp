/*
 * Compares the progress with the first unclaimed goal.
 */
#include "rules/limitedGoals.hpp"

namespace limitedGoals {

bool getRed(const std::vector<LimitGoal>& goals, Amount progress, const std::set<Amount>& claimed)
{
    // With goals 10 and 20, 10 claimed and progress 15, goal 20 decides and the answer is false.
    for (const LimitGoal& goal : goals)
        if (!claimed.contains(goal.goal))
            return goal.goal <= progress;
    return false;
}

} // namespace limitedGoals
