// The alliance's twelve landmarks as the player's alliance has raised them, his servants' builds of the day, and the
// requests that build, rank the builders and claim a standing landmark's reward.
#pragma once

#include "data/storageData.hpp"
#include "gamelib/battle/sortieList.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "rules/tables/rows/famousBuildRow.hpp"

namespace landmarks {

/// Where the picker's order is kept: 0 the strongest first, 1 the weakest.
constexpr StoredKey orderMemo{Shelf::userData, "raidViewUpDown"};

struct LandmarkState {
    int famousBuildID = 0;
    /// Above 0 while unbuilt.
    Amount remaining = 0;
    /// Not 0 once the alliance's reward has been claimed.
    int claimMark = 0;
    std::string receiver;

    static LandmarkState from(const Value& row);
    /// As one that the server does not list: unbuilt, at its full need.
    static LandmarkState unbuilt(const FamousBuildRow& row);

    bool isBuilt() const { return remaining <= 0; }
    bool isRewardOpen() const { return isBuilt() && claimMark == 0; }
    /// Of `blood`, what stands.
    Amount done(Amount blood) const { return isBuilt() ? blood : blood - remaining; }
};

struct BuildResult {
    Amount remaining = 0;
    /// Read only once `remaining` is 0 or less.
    std::int64_t finisherID = 0;
    Amount exp = 0;

    static BuildResult from(const Value& info);
    bool isFinished() const { return remaining <= 0; }
};

struct ContributionRow {
    std::int64_t userID = 0;
    std::string nickName;
    /// The attribute that his builds added.
    Amount total = 0;
    Amount exp = 0;

    static ContributionRow from(const Value& row);
};

/// The player's own line of a ranking; `rank` 0 when he has none.
struct OwnPlace {
    int rank = 0;
    Amount hurt = 0;
    Amount zhji = 0;
};

struct ClaimResult {
    /// False when another had claimed it first.
    bool isClaimedHere = false;
    std::string receiver;

    static ClaimResult from(const Value& rState);
};

/// Of `done` out of `blood`, truncated to two decimals; on the build screen a start is never shown as 0.
double percentOf(Amount done, Amount blood, bool showsStart = false);

class FamousBulidViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    bool isPop() const override { return true; }
    /// Sends with the player's alliance id; `allianceBuild` holds the answer when `onComplete` runs.
    void reqAllianceBuilde(int placeID, int servantID, Callback<> onComplete);
    void reqAllianceRank(int famousId, Callback<> onComplete);
    void reqGetReward(int placeID, Callback<> onComplete);

    /// Every landmark of the table, in its order.
    std::vector<FamousBuildRow> rows() const;
    FamousBuildRow row(int famousId) const;
    /// The alliance's reward of a landmark.
    Awards getAward(int famousId) const { return row(famousId).buildeAccAward; }
    LandmarkState stateOf(int famousId) const;
    bool getFamousStatus(int famousId) const { return stateOf(famousId).isBuilt(); }
    /// The open rewards first, then the unbuilt, then the claimed; the table's order within each.
    std::vector<LandmarkState> sortState() const;
    /// Whether some standing landmark's reward is unclaimed, whatever the player's position.
    bool displayRed() const;

    /// The picker's order for a landmark's attribute; sets `buildAutoLast`, the number of free servants.
    std::vector<int> getServantOrder(int prope);
    bool isCanBuild(int prope) const;

    battle::SortieList servants;
    BuildResult allianceBuild;
    std::vector<ContributionRow> ranking;
    /// Who finished the landmark last ranked.
    std::string kill;
    OwnPlace ownPlace;
    /// The landmark last ranked.
    FamousBuildRow myInit;
    ClaimResult rState;

    // What the build screen keeps across its openings.
    int buildAutoLast = 0;
    /// From 1, in the picker's order.
    int buildAutoIndex = 1;
    int getSeventID = 0;
    bool buildAuto = false;
    std::set<int> isClickAuto;

    /// Takes the landmarks' states and the servants' builds of an entry answer.
    void mappingEnter(const Value& answer);

private:
    CallOptions options() const;

    std::vector<LandmarkState> famousInfo;
};

/// Sorts by the attribute added, the highest first, and finds the player's own line.
OwnPlace rank(std::vector<ContributionRow>& rows, std::int64_t userID);

} // namespace landmarks
