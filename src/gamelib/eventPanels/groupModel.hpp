// What the digging and hunting events' models share, on one server and across a group of servers alike: the group's
// address and pass, the entry that fetches the event's state only for a player who takes part, the chances and the
// signs, the open fight's state, the restore of a servant, the schedule and the shop.
#pragma once

#include "data/serverData.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/eventKit/rewardPanel.hpp"
#include "gamelib/eventPanels/panelModel.hpp"
#include "gamelib/eventPanels/rankBands.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "rules/eventPhase.hpp"
#include "rules/groupEvents.hpp"
#include "rules/tables/rows/eventShopRows.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "rules/tables/tableSet.hpp"
#include "util/signal.hpp"

#include <string_view>
#include <vector>

namespace eventPanels {

/// What each twin of an event tells the group model of itself, as its variant states it once.
struct GroupRules {
    bool isCross = false;
    /// Names the group's configuration across servers; 0 on one server.
    int activeType = 0;
    eventPhase::PhaseOptions phases;
    /// The span after which a used chance comes back, by the player's office.
    int (*spanOf)(const OfficeRow&) = nullptr;
    /// The sortie that the shared restore frees, and the log's word for a restore.
    int restoreSortie = 0;
    std::string_view restoreWay;
    /// The log's word for a key spent on a chest.
    std::string_view chestWay;
    /// On one server the state's bonus counts: in a servant's power, which the blow sends, and in the answers, which
    /// bring it and may say that it changed under a blow.
    bool countsStateBonus = false;
    /// The shop's rows, read from the twin's tables, and the level it stands at.
    std::vector<eventShop::Offer> (*offers)(const TableSet&) = nullptr;
    std::vector<eventShop::Exchange> (*exchanges)(const TableSet&) = nullptr;
    int shopLevel = 0;
};

/// The chances of the digs or searches and the signs, as the last answer left them.
struct EventCounters {
    int chances = 0;
    /// The clock of the last dig, search or purchase, from which a chance comes back.
    Seconds chanceClock = 0;
    int boughtToday = 0;
    /// The signs in force, and the percent of one.
    int signs = 0;
    int signPercent = 0;
};

class GroupModel : public ViewModel, public FightModel, public ChestModel, public ChanceModel {
public:
    /// Across servers the group's entry comes first; then the event's own, which only a participant sends: an observer
    /// sees the event without its state.
    void reqEnter(Callback<> onEntered) final;

    /// Whether the player takes part: always on one server, with the pass across servers.
    bool isPlayer() const { return isParticipant; }
    int passItem() const { return propId; }
    const std::vector<int>& servers() const { return areaList; }

    eventPhase::Status<eventPhase::Daily> getTimeStatus() const;
    /// The next moment at which the event's phases say something else, as the hours' end.
    std::optional<Seconds> nextChange() const;
    std::optional<ActiveTimeDetail> schedule() const;
    /// A rank reward waits to be claimed: the event is over and settled, and a board can claim.
    bool getRed() const;

    // FightModel
    const FightState& fightState() const final { return fight; }
    battle::SortieList& sorties() final { return sortieList; }
    const std::vector<PollRow>& pollTable() const final { return refreshTime; }
    /// Across servers a row is the player's when its server is his as the cross server names it, which after a
    /// merger is not the one he logged into.
    PlayerKey self() const final;
    Amount fightValue(int servantID) const final;
    int signs() const final { return counters.signs; }
    int signPercent() const final { return counters.signPercent; }
    void reqRestoreServant(int servantID, Callback<> onDone) final;
    void openShop(Callback<> onClosed) final;

    /// The event's state has been read again in place, after a request that may have changed it lost its answer on
    /// the line: what the screens show of it is drawn anew.
    Signal<> renewed;

    // ChanceModel
    int chancesLeft() const final { return counters.chances; }
    void addReturnedChance() final { ++counters.chances; }
    int boughtToday() const final { return counters.boughtToday; }
    Seconds chanceClock() const final { return counters.chanceClock; }
    int spanMinutes() const final;

protected:
    /// The twin's commands are the variant's own, of which the model sends those that every such event has.
    GroupModel(const GroupRules& rules, const groupEvents::Commands& commands);

    /// Sends `cmd` with `fields`, and across servers with the group's address.
    void send(std::string_view cmd, Value fields, Callback<const Value&> onAnswer, CallOptions options = {});
    /// The options of a request that changes the event's state: a refusal changes nothing, and after a fault of the
    /// line `reread` reads the state again, then `renewed` says so.
    CallOptions rereading();
    /// Reads again what such a request changes: the event's entry, and whatever else the twin shows of it.
    virtual void reread(Callback<> onDone);
    /// Across servers the group's area and the player's server; none on one server.
    Value groupAddress() const;
    /// The claim of `board`, 1 the personal one and 2 the other, and the fields of a cross-server claim of it.
    std::string_view claimCommand(int board) const;
    Value crossClaimFields(int board) const;
    bool isOwn(const PlayerKey& key) const { return key == self(); }
    /// The poll table of an entry's "refresh".
    void takePollTable(const Value& answer);
    /// The state's bonus of an answer's "welfare", where it counts.
    void takeStateBonus(const Value& answer);
    /// A blow's fields, with the power sent where the bonus counts.
    Value blowFields(Value fields, Amount fightPower) const;
    /// True, once `onDone` has been told, when a blow's answer says that the bonus changed under it and the blow was
    /// not dealt.
    bool isBonusChanged(const Value& answer, const Callback<const BlowResult&>& onDone);
    /// A fight's damage ranking, whose rows name their servers across servers.
    std::vector<DamageRow> damageRows(const Value& rows) const;
    /// Logs the key spent on a chest.
    void logChestKey(int keyID) const;
    /// The reward bands of a board, 1 the personal one and 2 the other: across servers the group's, on one server
    /// those of the twin's own tables.
    template <class PersonalRow, class SecondRow>
    std::vector<eventKit::RewardBand> boardBandsOf(int board) const
    {
        return boardBands<PersonalRow, SecondRow>(serverData().tables(), rules.isCross, areaID, board);
    }

    virtual void mappingEnter(const Value& answer) = 0;
    /// What the group's record says of the two boards' claims.
    virtual void takeClaims(const crossServer::ClaimRecord& record) = 0;
    /// The claim of a board, 1 the personal one and 2 the other.
    virtual eventKit::BoardClaim claimOf(int board) const = 0;

    bool isParticipant = true;
    int areaID = 0;
    EventCounters counters;
    FightState fight;
    battle::SortieList sortieList;
    std::vector<PollRow> refreshTime;

private:
    void addAddress(Value& fields) const;

    GroupRules rules;
    groupEvents::Commands commands;
    int propId = 0;
    std::vector<int> areaList;
};

} // namespace eventPanels
