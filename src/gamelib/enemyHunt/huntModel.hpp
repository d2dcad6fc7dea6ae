// The enemy hunt's state and requests, for both twins: the day's enemies and chests, the searches and their chances,
// the open fight, the signs and the score list. Each visit of the hunt's screen has its own.
#pragma once

#include "gamelib/enemyHunt/huntVariant.hpp"
#include "gamelib/eventKit/rewardPanel.hpp"
#include "gamelib/eventPanels/groupModel.hpp"
#include "gamelib/eventPanels/panelModel.hpp"
#include "gamelib/eventPanels/rankBoard.hpp"
#include "rules/enemyHunts.hpp"

#include <set>

namespace enemyHunt {

/// A row of the day's enemies and chests, one for each id: the boss's health left in percent and its killer, or how
/// many of the id are left.
struct HuntNpcRow {
    int npcID = 0;
    double left = 0;
    std::string killerName;
    /// Across servers, the killer's server.
    int killerServer = 0;
};

/// A kill or an opening, as the ticker tells it.
struct HuntNotice {
    std::string name;
    int npcID = 0;
    Awards awards;
    /// Across servers, the player's server.
    int server = 0;
};

/// An enemy or chest of the shared list.
struct SharedEnemyRow {
    int npcIndex = 0;
    int npcID = 0;
    Amount health = 0;
    Amount maxBlood = 0;
    std::string finderName;
    /// Who beat or opened it, with his server across servers, and what it paid him.
    std::string beaterName;
    int beaterServer = 0;
    Awards awards;
    /// The later beaten, the higher.
    int order = 0;

    bool isChest() const { return enemyHunts::isChest(npcID); }
};

struct ScoreLine {
    std::string name;
    Amount score = 0;
    std::int64_t userID = 0;
};

/// What the hub shows of the player's searches, beside the chances that the group model keeps.
struct HubState {
    int allianceCurNum = 0;
    int allianceMaxNum = 0;
    /// What the last search met and the player left open; none when `lastNpcID` is 0.
    int lastNpcIndex = 0;
    int lastNpcID = 0;
    int allianceID = 0;
    std::vector<HuntNpcRow> npcs;
    std::vector<HuntNotice> notices;
    std::vector<ScoreLine> rank;
    std::string ownPlace;
    Amount ownScore = 0;
    std::string myName;
};

/// What the last search found.
struct SearchResult {
    enemyHunts::Found found = enemyHunts::Found::nothing;
    int npcID = 0;
    int npcIndex = 0;
};

class HuntModel : public eventPanels::GroupModel {
public:
    explicit HuntModel(const HuntVariant& variant);

    /// The hub's state; `intoType` says whether the player comes from the main screen or back from a find.
    void reqEnterFight(enemyHunts::IntoType intoType, Callback<> onDone);
    void reqExplore(Callback<const SearchResult&> onDone);

    /// The shared list's half; across servers the group's, on one server the alliance's, whose id it renews.
    void reqAllianceEnemy(enemyHunts::ScanType scan, Callback<const std::vector<SharedEnemyRow>&> onDone);
    /// The standing rows by the place of their kind, in `order` 0 ascending, else descending; other kinds left out.
    std::vector<SharedEnemyRow> getAllianceOrder(const std::vector<SharedEnemyRow>& rows, int order) const;
    int allianceOrder = 0;
    /// Seconds during which a shared list shows its rows again without asking.
    int refreshSeconds() const { return timeRefresh; }

    /// The ranking of a board, 1 the personal one and 2 the alliance's or the servers'.
    void reqRankList(int board, Callback<const eventPanels::BoardRanking&> onDone, CallOptions options = {});
    void reqEnterAwardList(Callback<const std::vector<eventKit::BoardRecord>&> onDone);
    void reqClaim(int board, Callback<const Awards&> onDone);
    std::vector<eventKit::RewardBand> bandsOf(int board) const;

    const DemonNpcRow* npc(int npcID) const;
    /// What a search's `npc` field says it turned up; throws BadAnswer where that is none of the hunt's enemies or
    /// chests.
    SearchResult searchResultOf(const Value& found) const;
    const HubState& hub() const { return hubState; }

    // FightModel
    eventPanels::EnemyInfo enemyInfo(int npcID) const override;
    int upDown() const override { return upDownOrder; }
    void setUpDown(int direction) override { upDownOrder = direction; }
    void reqJoinFight(const eventPanels::Encounter& at, Callback<> onDone) override;
    void reqStartFight(const eventPanels::Encounter& at, int servantID, Amount fightPower,
                       Callback<const eventPanels::BlowResult&> onDone) override;

    // ChestModel
    void reqOpenCowry(const eventPanels::Encounter& at, int keyID,
                      Callback<const eventPanels::ChestOpening&> onDone) override;
    bool isOpenBox(const eventPanels::Encounter& at) const override { return opened.contains(at.index); }

    // ChanceModel
    Amount basePrice() const override { return enemyHunts::chanceBasePrice; }
    void reqBuyChance(Callback<> onBought) override;

    const HuntVariant& variant;

private:
    void mappingEnter(const Value& answer) override;
    /// The hub, which keeps an encounter that a search found.
    void reread(Callback<> onDone) override;
    void takeClaims(const crossServer::ClaimRecord& record) override;
    eventKit::BoardClaim claimOf(int board) const override;
    void mapCounts(const Value& info);
    void mapLists(const Value& answer);
    void mapFight(const eventPanels::Encounter& at, const Value& answer);

    HubState hubState;
    int timeRefresh = 0;
    int upDownOrder = 0;
    Amount fightMaxBlood = 0;
    Awards killAwards;
    Amount killPoints = 0;
    /// The chests that this visit asked to open, by index.
    std::set<int> opened;
    /// The places and claims of the two boards.
    std::array<eventKit::BoardRecord, 2> standings;
};

} // namespace enemyHunt
