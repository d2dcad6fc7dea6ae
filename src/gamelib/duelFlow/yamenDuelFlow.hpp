// The model of a tribunal: the hall's counters, the dispatch and its series of duels, the buffs, the streak's reward,
// the notices, the visits and the chase. The server's tribunal and the contests between servers are this one model
// over their variant; a contest adds its scoreboard through `afterAnswer`.
#pragma once

#include "gamelib/duelFlow/duelRows.hpp"
#include "gamelib/duelFlow/duelVariant.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "rules/servantDuel.hpp"
#include "rules/servantDuelTables.hpp"
#include "util/signal.hpp"

#include <set>

namespace duelFlow {

/// What the hall offers now, as `getState` tells it.
enum class HallState { noServant = 0, waiting = 1, accepted = 2, coolDown = 3, warrants = 4, finished = 5 };

/// The counters of the hall, from the entry answer.
struct HallCounters {
    /// -1 when the player has no servant of level 60 or more.
    int ownServantID = 0;
    int noReadVisitNum = 0;
    int fightTimes = 0;
    int propTimes = 0;
    Seconds nextFightTime = 0;
    bool haveAccept = false;
    Amount yamenIntegral = 0;
    FightType fightType = FightType::none;
    bool haveReceive = true;
    std::vector<int> hadFightList;
    int lastCombo = 0;
    int noticeConditions = 0;
    bool isOpenOnekey = false;
    int oneKeyNeedVIP = 6;
};

/// The player's side of the series that a dispatch began.
struct MyInfo {
    double fightAdd = 0;
    double skillAdd = 0;
    Amount health = 0;
    Amount maxHP = 0;
    Amount star = 0;
    /// The tier bought for the coming duel; 0 for none.
    int buyLevel = 0;
    /// By tier, from 1.
    std::vector<BuffOffer> buff;
    /// The dispatched servant as the server describes it: level, books and skills.
    Servant sModel;
    /// His books as sent, by which he strikes.
    SentBooks books;
};

struct EnemyInfo {
    std::string name;
    std::vector<RivalSlot> servants;
    int deadServantNum = 0;
    int servantNum = 0;
    Amount yamenIntegral = 0;
    /// The rival's server, in a contest.
    int areaType = 0;
};

/// The duel that the last fight answer decided, for the replay and the results.
struct FoughtDuel {
    DuelFighter roleOne, roleTwo;
    DuelBonus bonus;
    std::int64_t seed = 1;
    FightResult result;
    bool isWon = false;
};

/// What the answer of a dispatch, or of the pre-fight entry, tells of the series.
struct PreFightAnswer {
    MyInfo player;
    EnemyInfo rival;
    std::map<int, RivalOutfit> enemySkin;
};

/// What a fight answer tells.
struct FightAnswer {
    EnemyServant fought;
    FightResult result;
    std::int64_t seed = 1;
    /// The servant waiting at the hall.
    int nextServantID = 0;
    Amount health = 0;
    int noReadVisitNum = 0;
    Seconds nextFightTime = 0;
    int fightTimes = 0;
    Amount rivalScore = 0;
    std::vector<RivalSlot> rivalServants;
    std::vector<NoticeRow> notices;
    std::vector<BuffOffer> buff;
};

struct FightInfo {
    MyInfo player;
    EnemyInfo enemyInfo;
    /// The wire's name, misspelt as it is.
    std::optional<FoughtDuel> fighgEffectInfo;
    /// The slot of the rival servant fought last, from 1.
    int fightEnemyIndex = 0;
    std::map<int, RivalOutfit> enemySkin;
};

struct OneKeyFightInfo {
    /// The servant who fought the series; the answer's counters already name the next one waiting at the hall.
    int servantID = 0;
    /// Rival servants beaten; 0 when the arrest failed.
    int num = 0;
    Amount bookExp = 0;
    Amount skillExp = 0;
    Amount score = 0;
    /// The stars won.
    Amount waterNum = 0;
    Awards reward;
};

struct Notices {
    std::vector<NoticeRow> noticeInfo;
    std::optional<KillStreak> killInfo;
    LastChallenge lastChallenge;
};

struct TribunalRanking {
    int ownPlace = 0;
    Amount ownScore = 0;
    std::vector<TribunalRankRow> playerRank;
};

/// What a dispatch names. `index` is the challenged notice row's position, from 1; 0 for none.
struct Dispatch {
    FightType fightType = FightType::arrest;
    std::int64_t enemyUserID = 0;
    int servantID = 0;
    int index = 0;
    /// A contest's rival server; 0 takes the model's.
    int enemyAreaType = 0;
};

class YamenDuelFlow : public ViewModel {
public:
    static constexpr int normalTimes = 4;
    static constexpr int minServantLevel = 60;

    explicit YamenDuelFlow(const DuelVariant& variant) : duelVariant(&variant) {}

    const DuelVariant& variant() const { return *duelVariant; }

    // The hall.
    HallState getState() const;
    /// The label of the running dispatch; empty for none.
    std::string getHaveAccept() const;
    int warrantsLeft() const { return state.counters.propTimes - (state.counters.fightTimes - normalTimes); }
    /// The streak hint after a won duel with `beaten` rival servants down.
    bool isShowHint(int beaten) const;
    /// The target of a streak of `streak`.
    int getCurNeedWinNum(int streak) const;
    /// The reward of the last series, never drawn, is offered at entry.
    bool isRewardUnclaimed() const;

    // Dispatching.
    /// Those sent today on a revenge, a challenge or a chase.
    std::set<int> isBattle() const;
    /// The player's servants of level 60 or more who are not in exile, those not yet sent first, the strongest first.
    std::vector<int> getServantOrder() const;
    /// The same, offered for a chase.
    std::vector<int> getServantChase() const { return getServantOrder(); }
    /// Why those lists are empty when they are.
    static std::string noServantText();
    /// The item a dispatch costs, if any.
    static std::optional<int> itemFor(FightType type);

    // The buffs.
    /// The price rows of the tier's offer, from the table of the first duel until a rival servant is beaten.
    std::vector<BuffPrice> getTempAttribute(int tier) const;
    bool buffEnough(int tier) const;
    /// Floored to hundredths.
    double healthPercent() const;

    /// The six cards of a streak's draw: the reward, then five from its pool.
    Awards getAwardTable(int streak) const;
    /// The notice row of that player, from 1.
    std::optional<int> getNoticeInfoIndex(std::int64_t userID) const;
    bool isOpenKey() const;
    /// One of the hurt lines, never the same twice in a row.
    std::string getHurtText();

    // Requests. No failure handler is set: a refusal leaves the model as it was and the completion does not run.
    void reqEnter(Callback<> onEntered) override;
    /// Calls back with whether a rival was found. The answer is kept until a dispatch is accepted.
    void reqRival(Callback<bool> onComplete);
    void reqEnterPreFight(Callback<> onComplete);
    /// Asks first when an item is spent. Refused on the client while a series runs.
    void reqReady(const Dispatch& dispatch, Callback<> onComplete);
    /// Calls back with whether the series is over. `onRefused` runs once the player has read a refusal.
    void reqFight(int index, Callback<bool> onComplete, Callback<> onRefused);
    void reqBuff(int tier, Callback<> onComplete);
    void reqAward(Callback<const AwardEntry&> onComplete, Callback<> onRefused = {});
    void reqVisit(Callback<> onComplete);
    void reqNotice(Callback<> onComplete);
    void reqRank(Callback<> onComplete);
    void reqEnemy(std::int64_t goalUserID, Callback<> onComplete);
    void reqOneKeyFight(Callback<> onComplete);

    // What the answers told, which only they change.
    const HallCounters& counters() const { return state.counters; }
    const FightInfo& fightInfo() const { return state.fightInfo; }
    const Notices& notices() const { return state.notices; }
    const TribunalRanking& ranking() const { return state.ranking; }
    const std::vector<DefendRow>& defendInfo() const { return state.defendInfo; }
    const std::vector<EnemyRow>& enemyInfo() const { return state.enemyInfo; }
    const std::optional<ChaseTarget>& chaseInfo() const { return state.chaseInfo; }
    const OneKeyFightInfo& oneKeyFightInfo() const { return state.oneKeyFightInfo; }
    const AwardEntry& tAward() const { return state.tAward; }
    std::int64_t enemyUserID() const { return state.enemyUserID; }
    const std::string& enemyName() const { return state.enemyName; }
    int enemyAreaType() const { return state.enemyAreaType; }
    /// The shop's box: it does not open by itself after a duel.
    bool isYaMenShow() const { return isShopShown; }
    void setYaMenShow(bool isShown) { isShopShown = isShown; }

    /// The counters came anew from an answer that the flow's screens did not ask for, as the contest's standings at
    /// a stage's end: those open redraw what they show of them.
    Signal<> countersRenewed;

protected:
    struct State {
        HallCounters counters;
        FightInfo fightInfo;
        Notices notices;
        TribunalRanking ranking;
        std::vector<DefendRow> defendInfo;
        std::vector<EnemyRow> enemyInfo;
        std::optional<ChaseTarget> chaseInfo;
        OneKeyFightInfo oneKeyFightInfo;
        AwardEntry tAward;
        /// Sorted ascending.
        std::vector<int> tWinTimes;
        std::int64_t enemyUserID = 0;
        std::string enemyName;
        /// The rival's server, in a contest.
        int enemyAreaType = 0;
    };
    /// Each answer is decoded whole before it changes this; a variant's own answers change it too.
    State state;

    /// Runs on every answer before the completion; a contest takes its scoreboard from it.
    virtual void afterAnswer(Op, const Value&) {}
    /// The fields that a contest adds to every request.
    virtual void addFields(Op, Value&) const {}
    /// Whether a dispatch may go out now; a refusal has told the player why.
    virtual bool mayDispatch() const { return true; }
    /// Maps what the entry answer's variant holds beyond the counters.
    virtual void mappingEnter(const Value& answer);

    /// Sends the operation's command; a variant with a wrapper of its own puts it around every answer.
    virtual void send(Op op, Value fields, Callback<const Value&> ackFunc, CallOptions options = {});
    /// The hall's counters and the streak targets, from an entry answer.
    void mappingCounters(const Value& answer);

    /// A contest learns its type from the hub's parameters, before its entry request.
    const DuelVariant* duelVariant;

private:
    void spendAndSend(const Dispatch& dispatch, Callback<> onComplete);
    void applyPreFight(PreFightAnswer preFight);
    /// The duel as the replay plays it: from the fighters as they stood before the answer.
    FoughtDuel duelBefore(const FightAnswer& fight, int index) const;
    /// Calls back with whether the series is over.
    bool applyFight(const FightAnswer& fight, int index);

    std::optional<Value> isCallData;
    bool isCallPreparations = false;
    bool isShopShown = false;
    /// From 1; 0 before the first.
    int lastHurt = 0;
};

} // namespace duelFlow
