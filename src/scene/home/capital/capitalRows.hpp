// The capital's answers, each decoded into its row before anything changes.
#pragma once

#include "rules/award.hpp"
#include "rules/capitalRules.hpp"
#include "rules/teamDuel.hpp"

namespace capital {

/// A building as the map knows it: level and position from 0, and who holds it (server 0: nobody).
struct MapCell {
    int level = 0;
    int position = 0;
    std::int64_t userID = 0;
    int areaType = 0;
    /// Of a residence.
    std::string nickName;
    /// Of a point: when the holder's collection ends.
    Seconds end = 0;

    bool isHeld() const { return areaType != 0; }
    static MapCell from(const Value& row, Kind kind);
};

/// The holder of a building, as its detail shows him.
struct HolderRecord {
    std::string nickName;
    std::int64_t userID = 0;
    int areaType = 0;
    int figureID = 1;
    int officeLV = 1;
    int honorID = 0;
    std::string allianceName;
    Amount influence = 0;
    /// Of a point: when his collection began, when he last collected, and when it ends.
    Seconds start = 0;
    Seconds last = 0;
    Seconds end = 0;

    /// None when nobody holds the building.
    static std::optional<HolderRecord> from(const Value& hold);
};

enum class HoldingState { collecting = 1, plundered = 2, finished = 3 };

/// A point that the player's garrison holds or has held.
struct HoldingRow {
    int position = 0;
    int institute = 1;
    int level = 0;
    Seconds capture = 0;
    Seconds end = 0;
    Amount produced = 0;
    HoldingState state = HoldingState::collecting;
    std::string plunderer;
    Amount lost = 0;
    /// As the server sends it, the last collection; in the model, from when the next one is possible.
    Seconds last = 0;
    int teamID = 0;
    std::vector<int> servants;

    static HoldingRow from(const Value& row);
};

struct Party {
    std::string nickName;
    std::string second;
    int areaType = 0;
};

/// A battle fought over one of the player's holdings.
struct DefenceRecord {
    Party one, two;
    std::string time;
    Kind kind = Kind::residence;
    int level = 0;
    /// 2: the player's side won.
    int result = 0;
    Amount lost = 0;

    static DefenceRecord from(const Value& row);
};

/// A plunder somewhere in the capital.
struct NoticeRow {
    std::string attacker;
    int attackerArea = 0;
    int attackerHonor = 0;
    std::string victim;
    int victimArea = 0;
    std::string time;
    Kind kind = Kind::residence;
    int level = 0;

    static NoticeRow from(const Value& row);
};

/// A holding that the server settled while the player was away.
struct SettlementRow {
    int institute = 1;
    int level = 0;
    int position = 0;
    Awards gains;
    Amount lost = 0;
    bool isPlundered = false;
    std::string plunderer;
    int plundererArea = 0;
    Seconds at = 0;

    static SettlementRow from(const Value& row);
};

/// When a squad contest runs.
struct ActivityWindow {
    int activeType = 0;
    Seconds start = 0;
    Seconds end = 0;

    static ActivityWindow from(const Value& row);
};

/// Where a servant stands today. `count`: -1 not sent, 0 sent once, 1 given back by an order, 2 sent twice.
struct DispatchEntry {
    int servantID = 0;
    bool isPosted = false;
    int institute = -1;
    int level = -1;
    int count = -1;
    Seconds end = 0;

    static DispatchEntry from(const Value& row);
};

/// The fight of a dispatch against a held point.
struct DuelInfo {
    std::int64_t seed = 0;
    TeamBonus bonus;
    std::vector<GarrisonServant> garrison;

    /// None when the point was free.
    static std::optional<DuelInfo> from(const Value& info);
};

} // namespace capital
