// One player on one server: the holdings, and what more than one feature needs to know of him.
#pragma once

#include "devserver/core/savedRules.hpp"
#include "devserver/core/stateBag.hpp"

namespace server {

struct Role : Holdings {
    int userID = 0;
    int areaType = 0;
    /// The account; empty for a simulated player.
    std::string guid;
    std::string nickName;
    Seconds createTime = 0;
    /// The game day to which the daily state belongs.
    int lastDay = 0;
    int loginCount = 0;

    /// The tutorial's last checkpoint, and the features whose opening has been announced.
    int guideID = 0;
    std::set<int> announcedFeatures;
    /// The next fight of the campaign.
    StageID map{1, 1, 1};
    int childSeat = 2;
    int huaAnFigureID = 0;
    int vipBackgroundID = 0;

    /// All the gold ever bought, and the products that have been bought at least once.
    Amount RMB = 0;
    std::set<int> firstRecharge;
    Seconds monthCardEnd = 0;
    Seconds yearCardEnd = 0;

    std::map<std::string, Amount, std::less<>> deeds;
    std::map<std::string, Amount, std::less<>> dailyDeeds;
    /// Reached through `state` and `today` of Context; of another player, `role.states.get<T>()`.
    StateBag states;
    StateBag dailyStates;

    bool isSimulated() const { return guid.empty(); }

    static Role from(const Value& json);
    Value toValue() const;
};

} // namespace server
