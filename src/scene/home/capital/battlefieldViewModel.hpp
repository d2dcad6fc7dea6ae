// The capital's state and its ten commands, on the capital's own cross-server address: the map's cells, the player's
// residence, enthusiasm and holdings, the records of the battles over them, and the last plunder or dispatch.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/tables/rows/systemRulesRow.hpp"
#include "scene/home/capital/capitalGrid.hpp"
#include "scene/home/capital/capitalRows.hpp"
#include "util/signal.hpp"

#include <map>

namespace capital {

/// How a holder stands to the player: the player himself, a member of his alliance on his server, or anyone else.
enum class Relation { own = 1, other = 2, ally = 3 };

/// What a dispatch or a plunder brings back: 1 won, 2 lost, 0 refused.
enum class Verdict { none = 0, won = 1, lost = 2 };

/// A servant's place in the dispatch panel.
enum class ServantState { free = 1, toRecall = 3, posted = 4, resting = 5 };

struct ServantChoice {
    int servantID = 0;
    ServantState state = ServantState::free;
};

/// Where the map's and the detail's requests name a building.
struct BuildingRef {
    Kind kind = Kind::residence;
    int level = 0;
    int position = 0;
    GridCell cell;
};

/// The levels bought for a dispatch, and the holder it is sent against.
struct DispatchOrder {
    BuildingRef building;
    std::int64_t enemyUserID = 0;
    int enemyArea = 0;
    std::vector<int> servantIDs;
    TeamBonus bonus;
};

/// What a collection gave.
struct Collection {
    Seconds next = 0;
    Awards shown;
    /// The plunder found instead: who, how much was lost, when the collection ended.
    std::optional<std::tuple<std::string, Amount, Seconds>> plunder;
    Amount total = 0;
};

/// The gains and losses of the settlements, by institute from 1.
struct SettlementTotals {
    int plundered = 0;
    std::array<Amount, 4> gains{};
    std::array<Amount, 4> losses{};
};

class BattlefieldViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    /// Sets the capital's address and area; without an address for the capital no command is sent.
    bool mappingEnterUrl();
    void mappingEnter(const Value& answer);
    /// Enters again, as a new day asks: the plunders, the dispatches and what has been settled meanwhile.
    void reqRenew(Callback<> onRenewed);

    /// `onRefused` runs once a refusal's dialog has been read.
    void reqMap(Kind kind, GridPoint near, Callback<> onComplete, Callback<> onRefused = {});
    void reqHouseDetail(const BuildingRef& building, Callback<> onComplete);
    /// `onRefused` runs once a refusal's dialog has been read (or at once, for the codes that show none).
    void reqHouseFight(const BuildingRef& building, Callback<> onComplete, Callback<> onRefused);
    void reqdispath(DispatchOrder order, Callback<> onComplete, Callback<> onRefused);
    void reqDefendInfo(Callback<> onComplete);
    void reqGetNotice(Callback<> onComplete);
    /// `isAsyn` passes the queue, as the login's fetch does.
    void reqTerritorial(bool isAsyn, Callback<> onComplete);
    /// A refusal changes nothing and runs `onRefused`; after a lost answer the capital is entered again instead.
    void reqUseProp(int propID, int num, int servantID, Callback<> onComplete, Callback<> onRefused = {});
    /// The capital has been entered again, after an item's use lost its answer on the line.
    Signal<> reread;
    void reqSettlement(const HoldingRow& holding, Callback<const Collection&> onComplete);

    // Names.
    std::string getName(Kind kind, int level) const;
    std::vector<std::string> listLevelName(Kind kind) const;
    std::string getAddTip(int institute) const;
    std::string getBuildingName(int servantID) const;

    // Enthusiasm.
    EnergyRates ratesOf(int houseLevel) const;
    void getRecoverTime();
    Seconds myNextSettlement() const { return myLastSettlement + secondsPerHour; }

    // Points.
    const ResConfigRow* pointRowOf(Kind kind, int level) const;

    const Grid& grid(Kind kind) const { return grids.at(kind); }
    const MapCell* cellAt(Kind kind, GridCell cell) const;
    Relation judgePer(std::int64_t userID, int areaType) const;
    /// The level of a capital title; 0 for none.
    int titleLevel(int honorID) const;

    // The servants of the dispatch panel: those that may go first, then the others, each by book attributes.
    std::pair<std::vector<ServantChoice>, int> getServantList() const;
    void refreshServant(const std::vector<int>& servantIDs);

    SettlementTotals getSettlementState();
    std::vector<std::string> getActivityText() const;
    std::vector<::RuleLine> getRuleText(Kind kind) const;
    bool isShowRed() const;

    /// After a won plunder or dispatch the player is the holder, without asking the server.
    void refreshHouseView(const BuildingRef& building);
    /// The relation of the holder of the building last opened, when there is one.
    bool isHeldByPlayer() const;

    int areaID = 0;
    int ownHouseLevel = -1;
    int ownHouseID = 0;
    Amount ownEnergy = 0;
    int myFightTimes = 0;
    Seconds myLastSettlement = 0;
    bool myManorRed = false;
    EnergyRates noHouseConfig;
    int fightLimit = 0;
    Seconds collTimeInterval = 300;
    double deductPercent = 0.5;
    double percentAdd = 0.1;

    std::optional<HolderRecord> houseInfo;
    Amount enemyHonours = 0;
    std::vector<HoldingRow> myHouseInfo;
    std::vector<DefenceRecord> defendInfo;
    bool hasDefendInfo = false;
    std::vector<NoticeRow> battleNotices;
    std::vector<ActivityWindow> tActivityTime;
    std::vector<SettlementRow> settlementAwards;
    bool isShowAward = false;
    bool isShowTip = false;
    std::map<int, DispatchEntry> hasSentlist;

    Verdict isWin = Verdict::none;
    Verdict isSuccess = Verdict::none;
    Amount totolAward = 0;
    /// Of the last dispatch against a held point.
    std::optional<DuelInfo> enemyInfo;
    TeamSide myTServant, enemyTServant;

private:
    CallOptions afterUse(Callback<> onRefused);
    void baseCall(Value data, Callback<const Value&> ackFunc, Callback<> onRefused, const BuildingRef& building);
    void refuse(const Value& request, const Value& answer, Callback<const Value&> ackFunc, Callback<> onRefused,
                const BuildingRef& building);
    Value request(std::string_view cmd) const;
    void placeCells(Kind kind, const Value& rows);
    void setCell(Kind kind, GridCell cell, MapCell value);
    void refreshServant2(const std::vector<int>& servantIDs, int institute, int level, Seconds end);
    void mappingMyservantData(const std::vector<int>& servantIDs, const TeamBonus& bonus);
    void mappingPreFightData(const DuelInfo& duel);

    std::map<Kind, Grid> grids;
    std::map<Kind, std::map<std::pair<int, int>, MapCell>> cells;
};

} // namespace capital
