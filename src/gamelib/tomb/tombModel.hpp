// The tomb excavation's state and requests, for both twins: the dug plots, the chances, the open fight, the chests,
// the signs, the rankings and the claims. Each visit has its own; what the cross-server tomb keeps across visits of
// the running event is in `TombMemo`.
#pragma once

#include "gamelib/eventKit/rewardPanel.hpp"
#include "gamelib/eventPanels/groupModel.hpp"
#include "gamelib/eventPanels/panelModel.hpp"
#include "gamelib/eventPanels/rankBoard.hpp"
#include "gamelib/tomb/tombVariant.hpp"
#include "util/russian.hpp"

#include <set>

namespace tomb {

/// One dug plot.
struct TombCell {
    int x = 0;
    int y = 0;
    int npcID = 0;
    eventPanels::PlayerKey beater;
    std::string beatName;

    bool isBeaten() const { return beater.userID != 0; }
};

/// What the entry says of the grid and of a chance's price; the chances and signs are the group model's.
struct DigState {
    int floors = 0;
    Amount basePrice = 0;
};

/// A standing of the award list: the place, and whether its reward is claimed.
struct Standing {
    eventKit::Place place{.text = std::string(russian::unranked)};
    Amount score = 0;
    bool isClaimed = false;
};

/// What outlives a visit of the cross-server tomb while its event runs.
struct TombMemo {
    Seconds round = 0;
    std::set<std::pair<int, int>> opened;
    int upDown = 0;
    int lastFloor = 1;
};

class TombModel : public eventPanels::GroupModel {
public:
    explicit TombModel(const TombVariant& variant);

    /// The grid's plots; across servers only for a holder of the pass, otherwise it completes with none.
    void reqIntoImperial(Callback<> onDone, Callback<const Value&> onError);
    /// Calls back with whether the plot was fresh, once the plot is in the grid.
    void reqShovelMining(int x, int y, Callback<bool> onDone);
    /// The ranking of a board tab, from 1.
    void reqRankList(int tab, Callback<const eventPanels::BoardRanking&> onDone, CallOptions options = {});
    void reqEnterAwardList(Callback<const std::vector<eventKit::BoardRecord>&> onDone);
    /// Board 1 the personal reward, board 2 the alliance's or the server's.
    void reqClaim(int board, Callback<const Awards&> onDone);
    void reqActivityShop(Callback<> onDone);

    /// The cell of a dug plot; none while it is not dug.
    const TombCell* isExistOpen(int x, int y) const;
    eventKit::BoardClaim claimOf(int board) const override;
    std::vector<eventKit::RewardBand> bandsOf(int board) const;
    const TombNpc* npc(int npcID) const;
    int floorCount() const { return dig.floors; }
    /// Who opened a chest or killed an enemy, as the popups name him: across servers with his server.
    std::string openerLabel(const std::string& name, int server) const;

    // FightModel
    eventPanels::EnemyInfo enemyInfo(int npcID) const override;
    int upDown() const override { return memo.upDown; }
    void setUpDown(int direction) override;
    void reqJoinFight(const eventPanels::Encounter& at, Callback<> onDone) override;
    void reqStartFight(const eventPanels::Encounter& at, int servantID, Amount fightPower,
                       Callback<const eventPanels::BlowResult&> onDone) override;

    // ChestModel
    void reqOpenCowry(const eventPanels::Encounter& at, int keyID,
                      Callback<const eventPanels::ChestOpening&> onDone) override;
    bool isOpenBox(const eventPanels::Encounter& at) const override;

    // ChanceModel
    Amount basePrice() const override { return dig.basePrice; }
    void reqBuyChance(Callback<> onBought) override;

    const TombVariant& variant;
    /// The tab of the rank board, from 1; it returns to 1 when the grid closes.
    int rankType = 1;
    /// The floor around which the grid was last opened.
    int& lastFloor() { return memo.lastFloor; }

private:
    void mappingEnter(const Value& answer) override;
    /// The entry and the grid.
    void reread(Callback<> onDone) override;
    void takeClaims(const crossServer::ClaimRecord& record) override;
    TombCell& cellAt(int x, int y);
    void applyEnemy(const eventPanels::Encounter& at, const Value& enemy);

    std::map<int, TombCell> gridData;
    DigState dig;
    Standing ownRank;
    Standing ownAlliance;
    TombMemo localMemo;
    TombMemo& memo;
};

} // namespace tomb
