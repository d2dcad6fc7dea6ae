// The day's tasks, activity points and chests, the wealth funds, and the requests that claim them.
#pragma once

#include "gamelib/awards/claim.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "rules/tables/rows/missionRows.hpp"
#include "util/signal.hpp"

#include <set>

namespace missions {

using gUI::ClaimState;

struct MissionProgress {
    int missionID = 0;
    Amount progress = 0;
    bool isClaimed = false;

    static MissionProgress from(const Value& row);
};

struct FundPurchase {
    int founID = 0;
    /// Today's payment.
    bool isClaimed = false;
    Seconds endsAt = 0;

    static FundPurchase from(const Value& row);
};

/// Shown among awards, but never applied as one.
constexpr AwardEntry activityPoints(Amount points)
{
    return {AwardKind::resource, 7, 0, points};
}

/// "Монеты +500, Налоговый указ +1": only resources and items are named.
std::string getAwardToStr(const Awards& awards);
/// "Плод мощи ×2": the first entry alone.
std::string getAwardName(const Awards& awards);

class MissionViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    void reqGetMissionAward(int missionID, Callback<> onComplete);
    void reqGetActiveAward(Amount goal, Callback<const Awards&> onComplete);
    void reqGetFoundAward(int founID, Callback<> onComplete);
    /// The tasks, points and funds have been read again, after a claim lost its answer on the line: the server may
    /// have paid it, and the screen is drawn anew from them.
    Signal<> renewed;

    /// Claimable, in progress, claimed, switched off.
    std::vector<MissionRow> getSortMissionIndex() const;
    Amount progressOf(const MissionRow& task) const;
    ClaimState stateOf(const MissionRow& task) const;
    /// Whether no task is left to claim.
    bool missionIsGet() const;

    Amount curActive() const { return points; }
    ClaimState stateOf(const MissionActiveRow& chest) const;
    /// Whether no chest is left to claim.
    bool activeIsGet() const;

    bool hasFunds() const { return !haveBuy.empty(); }
    /// Claimable, claimed, not bought.
    std::vector<SpecialFundRow> getSortFounIndex() const;
    /// Null for a fund that is not bought.
    const FundPurchase* getIsBuyFoun(int founID) const;

private:
    /// A claim's: a refusal changes nothing, but a fault of the line reads the screen again.
    CallOptions claiming();
    void mappingEnter(const Value& answer);
    void clearRedDotIfDone() const;

    std::map<int, MissionProgress> mission;
    Amount points = 0;
    /// The goals of the chests that have been opened.
    std::set<Amount> active;
    std::vector<FundPurchase> haveBuy;
};

} // namespace missions
