// A universal event: its tables, its day's phase, the points, purchases and exchanges of its entry, the target's
// health and the top ranks with each use, the claims of its rank rewards, and their requests. The event column asks
// a fresh one whether an event is shown, and sends its entry from it.
#pragma once

#include "gamelib/eventKit/eventPhase.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "rules/multiActive.hpp"
#include "util/numlib.hpp"

namespace multiActive {

/// One line of a ranking: a player's or an alliance's name and score.
struct RankRow {
    std::string name;
    Amount score = 0;

    static RankRow from(const Value& row) { return {row.at(1).textOr(), row.at(3).integerOr(0)}; }
};

/// A place as sent: a number, or words for none.
struct SentPlace {
    std::optional<int> number;
    std::string text;

    static SentPlace from(const Value& rank)
    {
        return {placeOf(rank), rank.isNumber() ? numlib::grouped(rank.int32Or(0)) : rank.textOr()};
    }
};

/// [1] remaining health; [2] own [place, score]; [3] own alliance [name, place, score].
struct PerDataInfo {
    Amount health = 0;
    SentPlace place;
    Amount score = 0;
    /// "" without an alliance.
    std::string allianceName;
    SentPlace alliancePlace;
    Amount allianceScore = 0;

    static PerDataInfo from(const Value& info);
};

/// A reward that a player has won.
struct Notice {
    std::string name;
    int propID = 0;
    Awards rewards;

    static Notice from(const Value& row) { return {row.at(1).textOr(), row.at(2).int32Or(0), awardsFrom(row.at(3))}; }
};

/// A kind's place and claim.
struct MyInfo {
    SentPlace place;
    ClaimState state = ClaimState::unmet;
};

/// The own line under a full ranking.
struct MyRankInfo {
    SentPlace place;
    Amount score = 0;
    /// The player's or the alliance's; "" for none.
    std::string name;
};

struct Data {
    int activeID = 0;
    /// 0 while none has been chosen in the bag.
    int selectPropID = 0;
    Amount surIntegral = 0;
    std::map<int, int> exchange;
    std::map<int, int> buy;
    Amount chargeMoney = 0;
    std::vector<int> getPack;
    Amount txtBloodValue = 0;
    PerDataInfo perDataInfo;
    std::vector<RankRow> rankOneTopTen;
    std::vector<RankRow> allianceRankTopTen;
    std::vector<Notice> todoNotice;
    Awards lastClaimed;
    bool isMykill = false;
    std::string killText;
    /// Personal, then alliance.
    std::array<MyInfo, 2> ownClaims;
    MyRankInfo ownRank;
    std::vector<RankRow> rankList;
    bool isExistRed = false;
};

class MultiActiveViewModel : public ViewModel {
public:
    // The tables of an event; empty where it has no row.
    const AllpowerfulRow* getMultiActiveConfig(int activeID) const;
    std::optional<ActiveTimeDetail> getMultiActiveTimeConfig(int activeID) const;
    std::vector<EventItem> getActivePropConfig(int activeID) const;
    std::vector<PointsExchange> getActiveExchageConfig(int activeID) const;
    std::vector<Pack> getActivePack(int activeID) const;
    std::vector<PlaceBand> getListAwardConfig(int activeID, RankKind kind) const;
    /// 0 for an item that the event does not list.
    Amount getPropHurt(int activeID, int propID) const;

    /// The event items the player holds, in the event's order.
    std::vector<int> getStoragePorpList(int activeID) const;
    /// The first of them.
    std::optional<int> propIndex(int activeID) const;
    /// The item chosen in the bag while it is held; the first held while none has been chosen.
    std::optional<int> getSelectPropID(int activeID) const;
    int getBuyPropNum(int packID) const;
    int getExchangeNum(int exchangeID) const;
    bool isHadGet(int packID) const;

    eventKit::EventPhase phaseOf(int activeID) const { return eventKit::EventPhase(phasesOf(activeID)); }
    eventPhase::Status<eventPhase::Daily> getTimeStatus(int activeID) const
    {
        return phaseOf(activeID).getTimeStatus();
    }
    /// Toasts why an item may not be used now.
    bool checkCanDropPropTime(int activeID) const;
    BossStatus getBossStatus(int activeID) const;
    /// The target's picture, 1 to 4, by the present hour.
    int getImgType(int activeID) const;
    /// Whether each kind's reward waits.
    std::array<bool, 2> titleRedState() const;
    bool getRed() const;

    /// The entry, whose answer the screen maps when it opens.
    void reqPowerfulEnter(Callback<const Value&> onAnswer);
    void mappingEnter(const Value& answer);
    void reqIntoActive(Callback<> onDone);
    /// `onRefused` runs once the player has read the refusal.
    void reqPropAck(int propID, Callback<> onDone, Callback<> onRefused);
    void reqMyInfo(Callback<> onDone);
    void reqlookRankListDetails(RankKind kind, Callback<> onDone);
    /// Calls back with what was won, once it is in the player record.
    void reqClaim(RankKind kind, Callback<const Awards&> onDone);
    void reqBuyItem(const Pack& pack, Callback<const Awards&> onDone, CallOptions options);
    void reqGetRechargeAward(const Pack& pack, Callback<const Awards&> onDone, CallOptions options);
    void reqExchangeItem(const PointsExchange& row, Callback<const Awards&> onDone, CallOptions options);
    /// The entry again, in place: the points, counts and claimed packs that the server keeps.
    void reqCounts(Callback<> onDone);

    Data data;

private:
    Value request(std::string_view cmd) const;
    void mapTarget(const Value& answer);
};

/// The events shown now, in table order.
std::vector<ActiveTimeDetail> getAllOpenActive();
/// Where an event's pictures are unpacked.
std::string packPath(int activeID, std::string_view file);

} // namespace multiActive
