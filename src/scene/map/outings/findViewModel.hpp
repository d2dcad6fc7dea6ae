// Luck, stamina and the settings of the automatic relief, and the requests that spend and restore them.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/production.hpp"
#include "scene/map/outings/outing.hpp"

#include <map>

namespace outings {

/// What outlives a visit.
struct OutingsMemo {
    /// The picture guide has been shown; the quick outing is ticked.
    bool isFindGuide = false;
    bool isOneFind = false;
    // Settings that were changed here and that no outing has yet carried to the server.
    std::optional<AutoType> autoType;
    std::optional<int> autoLuck;
};

struct OutingInfo {
    Points luck;
    Points power;
    /// Today's reliefs with coins or provisions, and with gold.
    int dTimes = 0;
    int lTimes = 0;
    Amount food = 0;
    Amount money = 0;
    int autoLuck = defaultAutoLuck;
    AutoType autoType = AutoType::off;

    /// Nothing for an absent or empty list.
    static std::optional<OutingInfo> from(const Value& info);
};

class FindViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    // The player record has all that the outings brought, a wife included, when `onComplete` runs.
    void reqReward(Callback<const Outing&> onComplete);
    void reqOneReward(Callback<const std::vector<Outing>&> onComplete);
    /// `onComplete` is given the luck gained.
    void reqRelieve(Resource reliefType, Callback<int> onComplete);
    void reqProp(Callback<> onComplete);

    // Why it cannot be done; empty when it can.
    std::string obstacleToOuting() const;
    std::string obstacleToQuickOuting() const;

    /// Adds the luck and the stamina that time has brought.
    void regenerate();
    int luck() const { return data.luck.count; }
    int power() const { return data.power.count; }
    Seconds timeToNextPower() const;

    bool isGoldReliefFree() const;
    /// The price of the next relief; nothing when the table has none for this luck.
    std::optional<Amount> getNeedValue(Resource reliefType) const;

    AutoType autoType() const { return data.autoType; }
    int autoLuck() const { return data.autoLuck; }
    void setAutoType(bool withCoins, bool withFood);
    void setAutoLuck(int luck);
    /// Unlike `setAutoLuck`, it lasts for this visit only.
    void stepAutoLuck(int by);

private:
    void mappintBaseInfo(const std::optional<OutingInfo>& info);
    void goOut(bool isSingle, Callback<const std::vector<Outing>&> onComplete);
    void meetWife(Outing& outing, bool canUnlock, bool isSingle);
    std::string_view getChat(int wifeID);
    std::string shortageFor(Amount price) const;

    OutingInfo data;
    /// How warmly each wife who has been met greets the player, from 1.
    std::map<int, int> findWife;
};

} // namespace outings
