// What the mansion's entry answer leaves for other screens, and what they leave for the mansion:
// `sceneData<HubMemo>()`.
#pragma once

#include "gamelib/hud/mainQuest.hpp"
#include "model/stateBonus.hpp"
#include "util/signal.hpp"

/// The numeric positions of the entry answer's `info`.
enum class HubFlag {
    collection = 1,
    /// The daily bow in the palace is still open.
    salary = 2,
    affairs = 3,
    wives = 4,
    heirs = 6,
    matchmaker = 7,
    missions = 8,
    achievements = 9,
    welfare = 10,
    rechargeAwards = 11,
    rankEvents = 12,
    limitedGoals = 13,
    firstRechargeTaken = 20,
    enemyHunt = 23,
    specialFunds = 24,
    inLawVisitor = 25,
    inLawLetter = 26,
    inLawMessage = 27,
    allianceRankEvents = 28,
    tomb = 29,
    horseRace = 30,
    sevenDays = 31,
};

struct HubMemo {
    /// What is missing counts as 0.
    std::map<HubFlag, int> isAddRed;
    /// The multi-activity types, and the cross-server rank events, that have a red dot.
    std::vector<int> redMultiActivities;
    std::vector<int> redCrossRankEvents;
    /// The bottom menu follows it; `setFlag` emits it.
    Signal<> flagsChanged;

    MainQuest mainMission;
    /// The bonus that the player's state grants to heirs.
    StateBonus tChildView;
    /// These two are decoded by their readers.
    Value horseRaceRide;
    Value sevenDayData;

    /// When each of the player's holdings in the capital was last collected, by its key. The capital writes it.
    std::map<int, Seconds> battlefieldRes;

    int flag(HubFlag which) const
    {
        const auto found = isAddRed.find(which);
        return found == isAddRed.end() ? 0 : found->second;
    }
    bool isRed(HubFlag which) const { return flag(which) == 1; }
    void setFlag(HubFlag which, int value)
    {
        isAddRed[which] = value;
        flagsChanged.emit();
    }
};
