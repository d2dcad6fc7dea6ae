// The alliance war's data and its requests: the entry on the game server and then on the war's own address, the
// timetable, the ranking of the alliances taking part and the player's own place in it.
#pragma once

#include "gamelib/allianceBattle/battleModel.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/eventKit/eventShop.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "rules/warRewards.hpp"
#include "rules/warSchedule.hpp"

#include <map>
#include <optional>

namespace war {

/// One alliance of the ranking.
struct EntryRow {
    int areaType = 0;
    std::string name;
    Amount fame = 0;
    int wins = 0;
    int allianceID = 0;
    /// Its place in the list, from 1.
    int position = 0;

    static EntryRow from(const Value& row);
};

/// The player's alliance, as the war knows it.
struct OwnRecord {
    int allianceID = 0;
    std::string name;
    int wins = 0;
    Amount fame = 0;
    bool takesPart = false;
};

/// What the entry says of the player's ranks and claims.
struct RedInfo {
    /// Qualifier and final ranks; "10000+" while unranked.
    std::string qualifierRank = "10000+";
    std::string finalRank = "10000+";
    bool isQualifierWaiting = false;
    bool isFinalWaiting = false;
    bool hasRedDot = false;

    static RedInfo from(const Value& info);
};

/// The own alliance in one round.
struct FightRow {
    int warID = 0;
    int matchID = 0;
    /// 1 won, -1 lost, 0 not decided.
    int result = 0;
    /// The player's servant in the round, 0 none.
    int servantID = 0;
    int ownCount = 0;
    Amount ownTotal = 0;
    int opponentArea = 0;
    /// `noOpponent` for a bye, 0 while not yet paired.
    int opponentID = 0;
    std::string opponentName;
    int opponentCount = 0;
    Amount opponentTotal = 0;
    bool isClaimed = false;

    static FightRow from(const Value& row);
};

/// A match of the playoff: [first id, second id, first server, second server]; `noOpponent` for a missing side.
struct Pairing {
    int first = noOpponent;
    int second = noOpponent;
    std::optional<int> firstArea, secondArea;

    static Pairing from(const Value& row);
};

/// A round of an alliance's battle record.
struct RecordEntry {
    int warID = 0;
    std::string opponentName;
    int opponentArea = 0;
    /// 1 won, -1 lost, 0 not yet decided.
    int result = 0;
    int opponentID = 0;

    static RecordEntry from(const Value& row);
};

/// Any alliance's path through the war.
struct BattleRecord {
    Amount influence = 0;
    int rank = 0;
    std::map<int, RecordEntry> rounds;
};

/// An alliance that may be worshipped.
struct AdmireRow {
    int areaType = 0;
    std::string name;
    int allianceID = 0;
    int lv = 0;
    int members = 0;
    Amount influence = 0;
    std::string leader;

    static AdmireRow from(const Value& row);
};

/// The alliance worshipped, as its page heads it.
struct AdmireInfo {
    std::string name;
    int areaType = 0;
    Amount influence = 0;
    /// 0 while the event reports none.
    int rank = 0;
    int wins = 0;
};

/// A round of the alliance worshipped.
struct AdmireRound {
    int warID = 0;
    int matchID = 0;
    bool isClaimed = false;
    std::string opponentName;
    int opponentArea = 0;
    /// 1 won, -1 lost, 0 not yet.
    int result = 0;
    int opponentID = 0;
    /// What a win of the round earns; 0 shows no reward.
    Amount points = 0;

    static AdmireRound from(const Value& row);
};

/// Of each rank reward: 0 nothing to claim, 1 claimable, 2 claimed, 3 before the last qualifier round; and whether
/// the own place is within the bands.
struct RewardStates {
    int qualifier = 0;
    bool isQualifierInBand = false;
    int final = 0;
    bool isFinalInBand = false;

    int state(int kind) const { return kind == 1 ? qualifier : final; }
    bool isInBand(int kind) const { return kind == 1 ? isQualifierInBand : isFinalInBand; }
};

class WarViewModel : public ViewModel, public allianceBattle::BattleModel {
public:
    /// The icon column asks this without the screen being entered.
    static bool getIsOpen();

    /// "200200", then "010000_GC" at the war's own address.
    void reqEnter(Callback<> onEntered) override;
    /// The war's own entry again: the ranking anew.
    void reqEnter2(Callback<> onEntered);
    /// The qualifier ranking, read as the entry's, while the last qualifier round is settled.
    void reqEnter3(Callback<> onEntered);

    const Schedule& schedule() const { return *timetable; }
    /// The entry row of an alliance, by its id alone or by its server and id.
    const EntryRow* entryOf(int allianceID) const;
    const EntryRow* entryOf(int areaType, int allianceID) const;
    /// "Пропуск" while the war names none.
    std::string passName() const;
    /// How many alliances go on to the knockout tournament, as the rules count them: "8 сильнейших союзов".
    std::string finalists() const;
    /// The rules, heading and text each.
    std::vector<std::pair<std::string, std::string>> getTxtRule() const;
    bool isSettlingQualifiers(Seconds now) const;

    // The own alliance's rounds.
    void reqFightList(Callback<> onDone);
    /// The row of a round; null when the alliance has none.
    const FightRow* getOneFigehtInfo(int warID) const;
    int winCount() const;
    /// The place of the first won round whose points are not taken, from 1; 0 none.
    int getRewardIndex() const;
    /// The playoff round in which the alliance went out, -1 none.
    int checkAllianceFail() const;
    RankTip getRankTip(Seconds now) const { return schedule().rankTip(now, myAllianceRank, checkAllianceFail()); }
    /// Calls back with 1 when both sides fought, 2 when one sent nobody (nothing is simulated then). The alliance
    /// `shownFirst` (a worshipped one), or else the own, is drawn on the left.
    void reqFightPlayback(int matchID, Callback<int> onDone, int shownFirst = 0);
    /// 0 the first time a round's battle is opened on this device, 1 afterwards.
    int isFirstLookCombat(int warID);
    void reqGetWarIntegral(int matchID, Callback<> onDone);
    /// The round whose dispatch the panel edits.
    void editRound(int warID) { editingWarID = warID; }

    /// The battle record of an alliance, in `battleRecord`.
    void reqBattleInfo(int areaType, int warType, int allianceID, Callback<> onDone);
    BattleRecord battleRecord;

    // The bracket.
    /// The pairs of every playoff round shown so far, and the champion once known; the first two rounds are
    /// selected.
    void reqGameDetails(int round, Callback<> onDone);
    /// The round shown and the one after it.
    void selectChangeData(int warID);
    const std::vector<Pairing>& currentPairs() const { return pairsShown; }
    const std::vector<Pairing>& nextPairs() const { return nextPairsShown; }
    const std::optional<EntryRow>& champion() const { return championEntry; }
    /// An alliance's name, by its server and id when a server is given; the placeholder when it is unknown.
    std::string getDetailName(int allianceID, std::optional<int> areaType, std::string_view placeholder) const;
    /// The name of whichever side of the pair is found in the next round, else the level's placeholder.
    std::string selectWinName(const Pairing& pair, std::string_view placeholder) const;
    /// 0 not decided yet, 1 the first went on, 2 the second.
    int winnerNum(int first, int second) const;

    // Worship.
    /// The alliances that may be worshipped, strongest first, in `allianceList`.
    void reqAdmireList(Callback<> onDone);
    /// Pays the price in gold; `admiredAlliance` becomes the alliance's.
    void reqAdmire(int allianceID, int areaType, Callback<> onDone);
    /// The worshipped alliance and its rounds.
    void reqAllianceLogbush(Callback<> onDone);
    /// The points of a round that the worshipped alliance won, in `addIntegral`.
    void reqGetIntegral(int matchID, Callback<> onDone);
    /// The round's row of the worshipped alliance; null without one.
    const AdmireRound* getAdmireInfo(int warID) const;
    void updateAdmireInfo(int warID);
    /// The place of its first won round whose points are not taken, from 1; 0 none.
    int getAwardState() const;
    /// The first playoff round that the worshipped alliance lost, -1 none.
    int checkAdmireAllianceFail() const;
    std::vector<AdmireRow> allianceList;
    AdmireInfo myAdmireInfo;
    std::vector<AdmireRound> myAdmireLogbush;

    // The rank rewards and the exchange.
    /// The own qualifier and final places.
    void listRanking(Callback<> onDone);
    /// The ranking of the qualifiers (1), stored on the device, or of the final (2).
    void reqRankList(int kind, Callback<> onDone);
    /// Nothing while the device holds no qualifier ranking.
    std::optional<std::vector<EntryRow>> qualifierRanking() const;
    /// None when the answer brought no list, as once the event is over.
    std::optional<std::vector<EntryRow>> finalRanking;
    /// Calls back with what was claimed, once it is in the player record.
    void reqOnceAward(int kind, Callback<const Awards&> onDone);
    RewardStates getIsGetAward(Seconds now) const;
    const std::vector<WarAwardBand>& bandsOf(int kind) const { return kind == 1 ? perAward : aliAward; }
    bool isRewardClaimed(int kind) const { return kind == 1 ? claims.isServerClaimed : claims.isPersonalClaimed; }
    /// The points and how often each row has been exchanged.
    void activityaward(Callback<eventKit::ShopCounts> onDone);
    /// The fields that every request of the war carries.
    Value warFields() const;
    std::string myAlliancsecondeRank = "10000+";
    std::string myAllianceRankThefinal = "10000+";
    /// 1 when the own alliance takes part.
    bool playTou = false;
    std::string isName;

    // The dispatch of the round edited, which the core holds.
    WarViewModel() : BattleModel(allianceBattle::warRules) {}
    int minJoinPerNum() const override { return 1; }
    void reqCheckJoin(Callback<> onDone) override;
    void reqCheckServant(int servantID, Callback<> onDone) override;
    void reqUsePlan(int planID, int servantID, Callback<> onDone) override;
    int myAllianceJoinNum() const { return joinCount(); }

    int areaID = 0;
    int propId = 0;
    bool isPlayer = false;
    crossServer::ClaimRecord claims;
    std::vector<EntryRow> enterData;
    std::optional<OwnRecord> ownAlliance;
    /// -1 the own alliance takes part; otherwise the alliance worshipped, 0 none.
    int admiredAlliance = 0;
    RedInfo redInfo;
    int myAllianceRank = 0;
    std::vector<FightRow> myAllianceFightList;
    Amount addIntegral = 0;

private:
    Value request(std::string_view cmd) const;
    void mappingEnter(const crossServer::ClaimRecords& records);
    void mappingEnter2(const Value& answer, bool isRefresh);
    /// Fetches the qualifier ranking when its checksum has changed, and stores both.
    void md5DataChange(const Value& answer, Callback<> onComplete);

    /// The join list of an answer, and the player's own servant in it.
    void takeRoundJoins(const Value& answer);

    std::vector<WarAwardBand> perAward, aliAward;
    std::optional<Schedule> timetable;
    std::map<int, std::vector<Pairing>> pairsByWar;
    std::vector<Pairing> pairsShown, nextPairsShown;
    std::optional<EntryRow> championEntry;
    int editingWarID = 0;
    std::map<int, EntryRow> byID;
    /// Keyed by the pair, so that server 1's alliance 23 and server 12's alliance 3 stay apart.
    std::map<std::pair<int, int>, EntryRow> byAreaAndID;
};

} // namespace war
