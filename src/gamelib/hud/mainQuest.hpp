// The player's present main quest, and the claiming of its reward.
#pragma once

#include "rules/award.hpp"
#include "util/lifetime.hpp"

struct MainQuest {
    /// No quest is left; the other fields then mean nothing.
    bool isAllDone = true;
    int number = 0;
    bool isComplete = false;
    bool isClaimed = false;
    std::string name;
    Amount target = 0;
    Awards reward;
    /// Its row of the built-in table `gotoScene`.
    int gotoIndex = 0;
    std::string text;
    /// What the quest is about; only the kind and the id count.
    AwardEntry subject;
    /// The target and the present value are office levels.
    bool isOffice = false;
    Amount current = 0;

    /// An absent or empty row is no quest.
    static MainQuest from(const Value& row);
    /// Whether the screen that the quest leads to should point its subject out.
    bool isLight() const;
    bool bringsServant() const;
};

namespace gReq {

/// Credits the reward of the quest in `HubMemo` and puts the next one there.
void reqMainMission(Callback<> onDone);

} // namespace gReq
