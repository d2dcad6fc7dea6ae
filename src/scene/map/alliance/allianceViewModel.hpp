// The alliance screens' data and requests. Every visit of the screen has its own; what the answers write into the
// player record lasts while the player stays logged in.
#pragma once

#include "data/storageData.hpp"
#include "gamelib/battle/sortieList.hpp"
#include "rules/tables/rows/allianceBossRow.hpp"
#include "rules/tables/rows/allianceExchangeRow.hpp"
#include "rules/tables/rows/alliancePositionRow.hpp"
#include "scene/map/alliance/allianceModel.hpp"
#include "scene/map/alliance/rows.hpp"

#include <set>

namespace alliance {

/// The direction of the boss picker's order; the campaign's boss keeps its own.
constexpr StoredKey sortOrderMemo{Shelf::userData, "raidViewUpDown"};

/// The kinds of `checkField`.
enum class Field { qq = 1, vx = 2, password = 3, declaration = 4, notice = 5, name = 6 };

/// `base` of the entry answer.
struct Settings {
    Seconds exitTime = 0;
    Amount createCost = 0;
    Amount renameCost = 0;
    Seconds coolTime = 0;
    /// By position, the total contribution that a member needs in order to be given it.
    std::map<int, Amount> needContribution;
    int allianceFightOpenLv = 0;
    int famousBulidViewOpenLv = 0;
    int buildProtectHours = 0;
};

/// The four texts of the creation form and of the contact editor.
struct AllianceTexts {
    std::string name;
    std::string vx;
    std::string qq;
    std::string notice;
    std::string declaration;
};

struct SearchResult {
    AllianceCard alliance;
    bool hasApplied = false;
};

struct FightOutcome {
    Amount health = 0;
    /// The servant's fight value when he struck, shown as the damage.
    Amount damage = 0;
    std::optional<BossResult> result;
    std::string msg;
};

struct RechargeState {
    Amount total = 0;
    int members = 0;
    std::set<int> claimed;
    std::map<int, RechargeClassState> classes;
    std::vector<RechargeMemberRow> rank;
};

struct RechargeReceivers {
    /// Empty while the class is not open: the receivers so far and the limit.
    std::optional<std::pair<int, int>> counts;
    std::vector<RechargeReceiverRow> receive;
};

class AllianceViewModel : public AllianceModel {
public:
    void reqEnter(Callback<> onEntered) override;
    /// Of the entry answer and of those that join or hand over: each part only when it is there.
    void mappingEnter(const Value& answer);
    /// Runs `then` on the day's figures: at once when the entry answer is of today, else once it is asked again, as
    /// the day's construction that a new day gives anew needs.
    void ofToday(Callback<> then);

    // Checks before a request; each toasts when it fails.
    bool checkField(std::string_view text, Field field) const;
    bool isChange(const AllianceTexts& texts) const;
    bool isCreate(const AllianceTexts& texts) const;
    /// The alliance's id that was typed, when it can be one; otherwise the toast says what is wrong.
    std::optional<int> isCheck(std::string_view text) const;
    bool checkCanOpenBoss() const;

    /// Opens for a player above the sixth office.
    static bool getIsOpen();
    /// Of the built-in positions; the player's own without one.
    std::string getPositionName(std::optional<int> position = {}) const;
    /// The wording of the recharge event's member list.
    static std::string getAlliancePost(int position);
    Seconds getExitCanEnterTime() const { return settings.exitTime + settings.coolTime; }
    const AlliancePositionRow& rights() const { return positionLimit; }

    // Boss instances.
    const AllianceBossRow* getEliteBoss() const;
    void refreshIsEliteBoss();
    /// The tab that the boss window opens on: 2 the elite one.
    int traBtn() const;
    /// The sortie order of the picker, in the stored direction.
    battle::SortieOrder sortieOrder() const;

    /// The offers of the alliance's level, and the new ones of the next.
    std::pair<std::vector<AllianceExchangeRow>, std::vector<AllianceExchangeRow>> getExchange() const;
    int exchangedTimes(int exchangeID) const;

    bool getRechargeIsOpen() const;
    /// 2 when every reward of the class is taken, 1 when the player has claimed it.
    std::optional<int> isGetAward(int levelID) const;

    // The requests. Each callback runs only on an accepted answer.
    void reqNotice(Callback<> onComplete);
    void reqTranNotice(int bossLV, Callback<> onComplete);
    void reqCreateAlliance(const AllianceTexts& texts, bool isRandom, Callback<> onComplete);
    /// With whether the player is now in an alliance.
    void reqAllianceApply(Callback<> onJoined);
    void reqCheck(int allianceID, Callback<const SearchResult&> onFound);
    /// With whether the player has joined at once.
    void reqApply(int allianceID, Callback<bool> onComplete);
    void reqTransferList(Callback<> onComplete);
    void reqPassWordVerify(const std::string& pwd, Callback<bool, std::string> onComplete);
    void reqResetPassWord(const std::string& pwd, Callback<bool, std::string> onComplete);
    void reqAllianceTransfer(std::int64_t goalUserID, Callback<bool, std::string> onComplete);
    void reqAllianceRank(Callback<const std::vector<RankingRow>&, int> onComplete);
    /// Asks nothing without the battle's address; `onComplete` gets the place (absent when unranked) and the points.
    void reqFightRank(Callback<std::optional<int>, Amount, const std::vector<BattleRankRow>&> onComplete);
    void reqInfo(int allianceID, Callback<const Value&> onComplete);
    /// `onReread` runs once the alliance has been read again, after the construction lost its answer on the line.
    void reqBuild(int buildID, Callback<> onComplete, Callback<> onReread);
    void reqCheckApply(Callback<const std::vector<ApplicantRow>&> onComplete);
    void reqApplyOption(std::int64_t requestUserID, int opType, Callback<> onComplete);
    /// `onRefused` runs after the dialog of a refusal.
    void reqIsON(Callback<> onComplete, Callback<> onRefused);
    void reqChangeInfo(const AllianceTexts& texts, Callback<> onComplete);
    void reqChangeName(const std::string& name, Callback<> onComplete);
    void reqClose(Callback<> onComplete);
    void reqMember(Callback<> onComplete);
    void reqPosition(std::int64_t goalUserID, int position, Callback<> onComplete);
    void reqOut(std::int64_t goalUserID, Callback<> onComplete);
    void reqQuit(Callback<> onComplete);
    /// `onReread` runs once the alliance has been read again, after the exchange lost its answer on the line.
    void reqExchange(const AllianceExchangeRow& row, Callback<> onComplete, Callback<> onReread);
    void reqRaid(Callback<> onComplete);
    void reqOpenRaid(int bossLV, int openType, Callback<> onComplete);
    void reqEnterRaid(int bossLV, Callback<> onComplete);
    /// `onReread` runs once the alliance, its bosses and this one have been read again, after the blow lost its answer
    /// on the line.
    void reqFight(int bossLV, int servantID, Callback<const FightOutcome&> onComplete, Callback<> onReread);
    void reqBossRank(int bossLV, Callback<const std::vector<DamageRow>&> onComplete);
    void reqIntoAllianceRecharge(Callback<> onComplete);
    void reqGetAllianceAward(int levelID, Callback<const Awards&> onComplete);
    void reqGetRecord(int levelID, Callback<const RechargeReceivers&> onComplete);

    Settings settings;
    std::map<int, int> exchange;
    std::vector<NoticeRecord> tRecord;
    std::vector<BossRecord> tBossRecord;
    std::set<int> tApplyID;
    std::vector<TransferRow> transferList;
    Amount transferCost = 0;
    int transferDays = 0;
    std::vector<MemberRow> members;
    std::vector<BossEntry> bossList;
    BossEntry boss;
    battle::SortieList servants;
    bool isEliteBoss = false;
    bool isChangeWeafer = false;
    bool isAssign = false;
    int areaID = 0;
    RechargeState intoAllianceRechargeInfo;

private:
    /// The midnight that ends the day of the last entry answer.
    Seconds enteredDayEnds = 0;
    void mapSettings(const Value& base);
    void takeNotice(const Value& answer, std::string_view field = "notice");
    /// After leaving or disbanding.
    void takeLeaving(const Value& answer);
    /// `baseCall` with the request's fields.
    void send(Value data, Callback<const Value&> onAnswer, Callback<const Value&> onRefused = {});
    /// The handler of a request that changes what the server keeps: a refusal changes nothing, but after a fault of
    /// the line the server may have acted, and the alliance is read again before `onReread`.
    Callback<const Value&> rereadingAfterLoss(Callback<> onReread);

    AlliancePositionRow positionLimit;
    struct CachedSearch {
        SearchResult found;
        double millis = 0;
    };
    std::map<int, CachedSearch> tAllianceQueryCache;
};

} // namespace alliance
