// The days of the offer as the mansion's entry answer sent them, and the claim of one.
#pragma once

#include "rules/award.hpp"
#include "rules/sevenDayClaims.hpp"
#include "util/lifetime.hpp"

namespace sevenDays {

constexpr int lastDay = 7;

struct Day {
    int number = 0;
    Awards reward;
    bool isClaimed = false;

    /// What stands for the day.
    AwardEntry prize() const { return reward.empty() ? AwardEntry{} : reward.front(); }
};

struct Offer {
    int daysReached = 0;
    std::vector<Day> days;

    /// From the hub's memo.
    static Offer current();

    /// An empty day for a number that the server did not send.
    Day day(int number) const;
    /// 0 before the first claim.
    int lastClaimed() const;
    int focusDay() const { return std::min(lastClaimed() + 1, lastDay); }
    bool isDue(const Day& day) const { return day.number <= daysReached && !day.isClaimed; }
    /// Days are claimed in order.
    bool isClaimable(const Day& day) const
    {
        return !day.isClaimed && sevenDayClaims::isClaimable(day.number, lastClaimed(), daysReached);
    }
    bool hasDueDay() const;
};

/// By the completion the reward is in the player record, and the day and the hub's red dot are up to date.
void claimDay(int number, Callback<const Awards&> onComplete);

} // namespace sevenDays
