// The ids of the tutorial's steps, by what each asks of the player.
#pragma once

namespace guideStep {

// Numbers the tutorial's steps from 1 to 32, with 0 before the first. The end is -1, which sorts
// below `notStarted`, so a plain "less than" comparison takes a finished tutorial for one not yet
// begun. Being unscoped, the ids convert to int by themselves.
enum : int {
    finished = -1,
    notStarted = 0,
    openCollection = 1,
    collectCoins = 2,
    collectFood = 3,
    collectSoldiers = 4,
    leaveCollection = 5,
    openServants = 6,
    pickServant = 7,
    levelServant = 8,
    closeServant = 9,
    leaveServants = 10,
    openCityMap = 11,
    openCampaign = 12,
    pickStronghold = 13,
    fight = 14,
    closeFightResult = 15,
    leaveCampaign = 16,
    leaveCityMap = 17,
    openProfile = 18,
    openPromotion = 19,
    promote = 20,
    closePromotion = 21,
    leaveProfile = 22,
    openWives = 23,
    meetWife = 24,
    leaveWives = 25,
    openQuest = 26,
    followQuest = 27,
    collectForQuest = 28,
    returnWithQuest = 29,
    reopenQuest = 30,
    claimQuest = 31,
    farewell = 32,
};

} // namespace guideStep
