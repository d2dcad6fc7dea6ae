// One player on one server: the holdings, and what more than one feature needs to know of him.
#pragma once

#include "devserver/core/savedRules.hpp"
#include "devserver/core/stateBag.hpp"

namespace server {

/// The next fight of the campaign.
struct CampaignPosition {
    int mapID = 1;
    int strongholdID = 1;
    int wave = 1;

    /// "0010102" for the second wave of the first chapter's first stronghold.
    std::string stageCode() const { return fmt::format("{:03}{:02}{:02}", mapID, strongholdID, wave); }
    Value toValue() const { return Value::list(stageCode(), mapID, strongholdID, wave); }

    auto operator<=>(const CampaignPosition&) const = default;
    SAVED(mapID, strongholdID, wave)
};

struct Role : Holdings {
    int userID = 0;
    int areaType = 0;
    /// The account; empty for a simulated player.
    std::string guid;
    std::string nickName;
    Seconds createTime = 0;
    /// The game day of its last request.
    int lastDay = 0;
    int loginCount = 0;

    /// The tutorial's last checkpoint, and the features whose opening has been announced.
    int guideID = 0;
    std::set<int> announcedFeatures;
    CampaignPosition map;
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
