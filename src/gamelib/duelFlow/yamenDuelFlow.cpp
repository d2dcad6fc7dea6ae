/*
 * Drives a servant duel between the server's answers and the local state that the hall and duel
 * screens read. Each request goes through send, and its callback decodes the answer, writes state,
 * and then calls the completion callback. A duel runs from reqEnter through reqRival and reqReady
 * to repeated reqFight calls until one side is spent, or reqOneKeyFight settles it in one step.
 * Two members steer what is asked again: isCallData holds the rival answer, and isCallPreparations
 * tells whether fightInfo belongs to the accepted duel. Many of the steps depend on state as it
 * was before the answer, so their order matters.
 */
#include "gamelib/duelFlow/yamenDuelFlow.hpp"

#include "data/serverData.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/speech.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "rules/bookRules.hpp"
#include "util/diagnostics.hpp"
#include "util/numlib.hpp"
#include "util/random.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace duelFlow {
namespace {

constexpr int challengeLetter = 45, arrestWarrant = 46, chaseWarrant = 115;
constexpr int defaultOneKeyVIP = 6;
// Number of cards that getAwardTable lays beside the real reward.
constexpr int decoys = 5;

// Anything that is not a list gives an empty vector, so callers need no check of their own.
std::vector<int> intsOf(const Value& list)
{
    return list.isList() ? list.map(&Value::int32) : std::vector<int>();
}

// Position 10 is passed over here because mappingEnter reads it as the notice list. An absent
// haveReceive counts as received, so a short answer does not make isRewardUnclaimed announce a
// reward. The fight type is clamped before the cast: 9 becomes 5 and -1 becomes 0.
HallCounters countersFrom(const Value& info)
{
    return {.ownServantID = info.at(1).int32Or(-1),
            .noReadVisitNum = info.at(2).int32Or(0),
            .fightTimes = info.at(3).int32Or(0),
            .propTimes = info.at(13).int32Or(0),
            .nextFightTime = info.at(4).integerOr(0),
            .haveAccept = info.at(5).int32Or(0) == 1,
            .yamenIntegral = info.at(6).integerOr(0),
            .fightType = static_cast<FightType>(std::clamp(info.at(7).int32Or(0), 0, 5)),
            .haveReceive = info.at(8).int32Or(1) != 0,
            .hadFightList = intsOf(info.at(9)),
            .lastCombo = info.at(11).int32Or(0),
            .noticeConditions = info.at(12).int32Or(0),
            .isOpenOnekey = info.at(14).int32Or(0) != 0,
            .oneKeyNeedVIP = info.at(15).int32Or(defaultOneKeyVIP)};
}

std::string_view questionFor(FightType type)
{
    switch (type) {
    case FightType::revenge: return ", чтобы отомстить?";
    case FightType::challenge: return ", чтобы бросить вызов?";
    case FightType::chase: return ", чтобы начать преследование?";
    default: return "?";
    }
}

// Tells which dispatches enter the servant in hadFightList, which moves it behind the unused ones
// in getServantOrder. A warrant costs an item too, yet leaves the servant unmarked.
bool marksServant(FightType type)
{
    return type == FightType::revenge || type == FightType::challenge || type == FightType::chase;
}

// The answer describes the servant but its ID is taken from the caller: the dispatched one in
// spendAndSend, the stored ownServantID in reqEnterPreFight.
PreFightAnswer preFightFrom(const Value& answer, int servantID)
{
    const Value& described = answer["servant"];
    const Value& info = answer["info"];
    const Value& enemy = answer["enemy"];
    PreFightAnswer decoded;
    MyInfo& my = decoded.player;
    my.books = SentBooks::from(described.at(3));
    // This assigns the whole servant, so the books, honour and skills have to be filled in after
    // it or they would be overwritten.
    my.sModel = Servant{.servantID = servantID, .lv = described.at(1).int32Or(1)};
    my.sModel.books = my.books.books;
    my.sModel.honorID = described.at(4).int32Or(1);
    my.sModel.initSkills(described.at(5));
    my.fightAdd = info.at(1).numberOr(0);
    my.skillAdd = info.at(2).numberOr(0);
    my.health = info.at(3).integer();
    my.maxHP = info.at(4).integer();
    my.star = info.at(5).integerOr(0);
    my.buyLevel = info.at(6).int32Or(0);
    my.buff = info.at(7).isList() ? info.at(7).map(BuffOffer::from) : std::vector<BuffOffer>();
    decoded.rival = {.name = enemy.at(1).textOr(),
                     .servants = enemy.at(2).isList() ? enemy.at(2).map(RivalSlot::from) : std::vector<RivalSlot>(),
                     .deadServantNum = enemy.at(3).int32Or(0),
                     .servantNum = enemy.at(4).int32Or(0),
                     .yamenIntegral = enemy.at(5).integerOr(0),
                     .areaType = enemy.at(6).int32Or(0)};
    // Outfits are keyed by servant, so if two rows name the same one, the later row wins.
    if (answer["skin"].isList())
        for (const RivalOutfit& outfit : answer["skin"].map(RivalOutfit::from))
            decoded.enemySkin[outfit.servantID] = outfit;
    return decoded;
}

/// What is absent stays as `now` has it.
FightAnswer fightFrom(const Value& answer, const HallCounters& now, Amount rivalScore)
{
    // Keeping the old value applies to the counters only. An absent servant or buff list comes out
    // empty, and applyFight then stores that empty list over the previous one. An absent seed
    // becomes 1.
    const Value& info = answer["info"];
    return {.fought = EnemyServant::from(answer["enemyServant"]),
            .result = FightResult::from(answer["result"]),
            .seed = info.at(3).integerOr(1),
            .nextServantID = info.at(1).int32Or(now.ownServantID),
            .health = info.at(2).integer(),
            .noReadVisitNum = info.at(4).int32Or(now.noReadVisitNum),
            .nextFightTime = info.at(5).integerOr(now.nextFightTime),
            .fightTimes = info.at(6).int32Or(now.fightTimes),
            .rivalScore = info.at(7).integerOr(rivalScore),
            .rivalServants =
                answer["servant"].isList() ? answer["servant"].map(RivalSlot::from) : std::vector<RivalSlot>(),
            .notices = noticesFrom(answer["notice"]),
            .buff = answer["buff"].isList() ? answer["buff"].map(BuffOffer::from) : std::vector<BuffOffer>()};
}

/// The replay plays the duel from the client's copy of the fighters, and the result panel shows the server's outcome:
/// should they part, one side has fought another duel than the other, which is reported.
void reportDisagreement(const FoughtDuel& duel)
{
    // The same seed, bonus and fighters go into this run as are stored for the replay. A mismatch
    // is only reported; the server's outcome stays in force.
    const DuelOutcome replayed = fightServantDuel(duel.roleOne, duel.roleTwo, duel.bonus, duel.seed);
    if ((replayed.winner == DuelSide::one) != duel.isWon)
        reportFailure(fmt::format("the replay of the duel of servant {} against {} is {}, but the server's answer "
                                  "says it is {}",
                                  duel.roleOne.servantID, duel.roleTwo.servantID,
                                  replayed.winner == DuelSide::one ? "won" : "lost", duel.isWon ? "won" : "lost"));
}

} // namespace

// The checks run from strongest to weakest, so an accepted duel is reported even when the attempts
// are used up or a cooldown is running. The order of the next two matters as well, since finished
// would otherwise be hidden behind warrants.
HallState YamenDuelFlow::getState() const
{
    if (state.counters.haveAccept)
        return HallState::accepted;
    // With propTimes at 2, normalTimes and normalTimes + 1 fights give warrants, and normalTimes +
    // 2 gives finished. With propTimes at 0 the warrants state is never reached.
    if (state.counters.fightTimes >= normalTimes + state.counters.propTimes)
        return HallState::finished;
    if (state.counters.fightTimes >= normalTimes)
        return HallState::warrants;
    // A cooldown ending at this very second still counts as running, because a difference of 0
    // passes.
    if (state.counters.nextFightTime - timelib::getCurTime() >= 0)
        return HallState::coolDown;
    if (state.counters.ownServantID == -1)
        return HallState::noServant;
    return HallState::waiting;
}

std::string YamenDuelFlow::getHaveAccept() const
{
    switch (state.counters.fightType) {
    case FightType::arrest:
    case FightType::warrant: return "Арест советника";
    case FightType::revenge: return "Месть советника";
    case FightType::challenge: return "Вызов советника";
    case FightType::chase: return "Преследование советника";
    default: return "?";
    }
}

// Tells whether the next streak target is still within reach of the rival's servant count. It
// relies on the rows being in ascending WinTimes, as the last one is taken for the highest.
bool YamenDuelFlow::isShowHint(int beaten) const
{
    const auto combos = serverData().table<YamenComboRow>();
    if (combos.empty() || beaten > combos.rows().back().WinTimes)
        return false;
    const int servantNum = state.fightInfo.enemyInfo.servantNum;
    for (int k = 0; k < combos.size(); ++k) {
        // With targets 3, 5 and 10 and a rival of 7 servants, 4 beaten gives true, since 5 can
        // still be reached. At 6 beaten, row 10 exceeds 7 and the previous target 5 is already
        // passed, so the result is false.
        const YamenComboRow& row = combos.rows()[k];
        // A rival with fewer servants than the first target can reach none of them.
        if (row.WinTimes > servantNum && (k == 0 || combos.rows()[k - 1].WinTimes < beaten))
            return false;
    }
    return true;
}

int YamenDuelFlow::getCurNeedWinNum(int streak) const
{
    return servantDuel::getCurNeedWinNum(serverData().tables(), streak);
}

// A reward waits only if the last streak landed exactly on its own target. A streak of 4 whose
// target comes back as 5 has earned nothing, and neither has a streak of 0.
bool YamenDuelFlow::isRewardUnclaimed() const
{
    return !state.counters.haveReceive && state.counters.lastCombo > 0 &&
           state.counters.lastCombo == getCurNeedWinNum(state.counters.lastCombo);
}

// Returns the servants already marked as sent, not a yes or no. The set drops duplicates from
// hadFightList and is built anew on each call, so callers looking up several servants should keep
// it.
std::set<int> YamenDuelFlow::isBattle() const
{
    return {state.counters.hadFightList.begin(), state.counters.hadFightList.end()};
}

// Puts unmarked servants before those already sent, each group strongest first. Servants below
// minServantLevel are left out, so the result can be empty.
std::vector<int> YamenDuelFlow::getServantOrder() const
{
    const std::set<int> used = isBattle();
    const auto stats = player::servantStats();
    std::vector<std::pair<Amount, int>> fresh, sent;
    for (const int servantID : userModel().getNotExileServants()) {
        const Servant& servant = userModel().servants.at(servantID);
        // The total is negated so that a plain ascending sort puts the strongest first: 900 and
        // 500 become -900 and -500. Equal totals fall back to the lower servant ID.
        if (servant.lv >= minServantLevel)
            (used.contains(servantID) ? sent : fresh).emplace_back(-stats.getBookAttrs(servant).total(), servantID);
    }
    std::ranges::sort(fresh);
    std::ranges::sort(sent);
    std::vector<int> order;
    for (const auto& part : {fresh, sent})
        for (const auto& [attr, servantID] : part)
            order.push_back(servantID);
    return order;
}

// Explains an empty getServantOrder. It looks at the held servants without the exile filter, so
// finding one of sufficient level means that exile is what keeps it out.
std::string YamenDuelFlow::noServantText()
{
    const auto& servants = userModel().servants;
    const bool hasAny =
        std::ranges::any_of(servants, [](const auto& held) { return held.second.lv >= minServantLevel; });
    return hasAny ? fmt::format("Все советники {}-го уровня или выше в ссылке", minServantLevel)
                  : fmt::format("Нет советников {}-го уровня или выше", minServantLevel);
}

// An empty result means the dispatch is free: reqReady then skips the confirmation dialog, and
// spendAndSend takes nothing from the inventory.
std::optional<int> YamenDuelFlow::itemFor(FightType type)
{
    switch (type) {
    case FightType::revenge:
    case FightType::challenge: return challengeLetter;
    case FightType::warrant: return arrestWarrant;
    case FightType::chase: return chaseWarrant;
    default: return std::nullopt;
    }
}

// Tiers count from 1, so tier 1 reads offers[0], and a tier outside the list has no prices. The
// price also depends on whether a rival servant has been beaten yet, so it can change after the
// first win.
std::vector<BuffPrice> YamenDuelFlow::getTempAttribute(int tier) const
{
    const auto& offers = state.fightInfo.player.buff;
    if (tier < 1 || tier > std::ssize(offers))
        return {};
    return servantDuel::buffPrices(serverData().tables(), state.fightInfo.enemyInfo.deadServantNum == 0,
                                   offers[tier - 1].buffType, tier);
}

// Gold comes from the user's account, while stars are those held in the current duel.
bool YamenDuelFlow::buffEnough(int tier) const
{
    return servantDuel::canPay(getTempAttribute(tier), userModel().gold, state.fightInfo.player.star);
}

double YamenDuelFlow::healthPercent() const
{
    const MyInfo& my = state.fightInfo.player;
    return numlib::percentOf(my.health, my.maxHP);
}

// The first card is the reward stored by reqAward, so that answer must have arrived before this is
// called. The others are drawn at random from the streak's pool and may match the real reward.
Awards YamenDuelFlow::getAwardTable(int streak) const
{
    Awards cards{state.tAward};
    const Awards full = servantDuel::comboPool(serverData().tables(), streak);
    // Besides having nothing to show, an empty pool would make the random range below run from 0
    // to -1.
    if (full.empty())
        return cards;
    Awards pool = full;
    // Picked cards leave the pool, so none repeats until it runs out and is refilled. A pool of 3
    // gives three different cards, then two more from the fresh copy, making 6 with the reward.
    for (int left = decoys; left > 0; --left) {
        const auto picked = gRandom().between(0, std::ssize(pool) - 1);
        cards.push_back(pool[picked]);
        pool.erase(pool.begin() + picked);
        if (pool.empty())
            pool = full;
    }
    return cards;
}

// The position counts from 1, which is how spendAndSend reads Dispatch::index. The first row gives
// 1, and a user who is not listed gives an empty optional.
std::optional<int> YamenDuelFlow::getNoticeInfoIndex(std::int64_t userID) const
{
    const auto found = std::ranges::find(state.notices.noticeInfo, userID, &NoticeRow::userID);
    return found == state.notices.noticeInfo.end()
               ? std::nullopt
               : std::optional(static_cast<int>(found - state.notices.noticeInfo.begin()) + 1);
}

// addFields runs after the command is set, so it works on the record with the command and the
// caller's own fields already in it.
void YamenDuelFlow::send(Op op, Value fields, Callback<const Value&> ackFunc, CallOptions options)
{
    fields.set("cmd", variant().command(op));
    addFields(op, fields);
    call(std::move(fields), std::move(ackFunc), std::move(options));
}

void YamenDuelFlow::mappingEnter(const Value& answer)
{
    state.notices.noticeInfo = noticesFrom(answer["info"].at(10));
}

void YamenDuelFlow::reqEnter(Callback<> onEntered)
{
    send(Op::enter, Value::record(), [=, this](const Value& answer) {
        mappingCounters(answer);
        onEntered();
    });
}

// The counters are replaced as a whole, so local changes made since the last entry are lost and
// absent fields return to their defaults.
void YamenDuelFlow::mappingCounters(const Value& answer)
{
    state.counters = countersFrom(answer["info"]);
    state.tWinTimes = servantDuel::winTimes(serverData().tables());
    mappingEnter(answer);
}

void YamenDuelFlow::reqRival(Callback<bool> onComplete)
{
    // Decided before the call, because the callback itself fills isCallData and a later check
    // would take a fresh answer for a cached one.
    const bool isCached = variant().keepsRival && isCallData.has_value();
    send(Op::rival, Value::record(),
         [=, this](const Value& answer) {
             if (!isCached) {
                 isCallData = answer;
                 afterAnswer(Op::rival, answer);
             }
             // Both paths read the stored answer. On a cached call the argument is ignored and
             // afterAnswer is not repeated.
             const Value& enemy = (*isCallData)["enemy"];
             state.enemyUserID = enemy.at(1).integerOr(0);
             state.enemyName = enemy.at(2).textOr();
             if (variant().isCross())
                 state.enemyAreaType = enemy.at(3).int32Or(state.enemyAreaType);
             // A user ID of 0 stands for no rival; the caller learns of it through false.
             if (state.enemyUserID == 0)
                 gUI::toast("Противник не найден, попробуйте позже");
             onComplete(state.enemyUserID != 0);
         },
         {.isSend = !isCached});
}

void YamenDuelFlow::applyPreFight(PreFightAnswer preFight)
{
    FightInfo& info = state.fightInfo;
    info.player = std::move(preFight.player);
    info.enemyInfo = std::move(preFight.rival);
    if (variant().isCross())
        state.enemyAreaType = info.enemyInfo.areaType;
    info.enemySkin = std::move(preFight.enemySkin);
}

// Fetches the fighters once per accepted duel. While the flag is set, onComplete runs at once,
// before this method returns. applyFight and reqOneKeyFight clear the flag when the duel ends.
void YamenDuelFlow::reqEnterPreFight(Callback<> onComplete)
{
    if (isCallPreparations) {
        onComplete();
        return;
    }
    send(Op::preFight, Value::record(), [=, this](const Value& answer) {
        PreFightAnswer preFight = preFightFrom(answer, state.counters.ownServantID);
        applyPreFight(std::move(preFight));
        isCallPreparations = true;
        afterAnswer(Op::preFight, answer);
        onComplete();
    });
}

// Nothing is sent while another duel is accepted. A dispatch that costs an item waits for the
// player's confirmation, and a free one goes straight out.
void YamenDuelFlow::reqReady(const Dispatch& dispatch, Callback<> onComplete)
{
    if (!mayDispatch())
        return;
    if (state.counters.haveAccept) {
        gUI::toast(std::string(variant().texts.busy));
        return;
    }
    const auto item = itemFor(dispatch.fightType);
    if (!item) {
        spendAndSend(dispatch, onComplete);
        return;
    }
    gUI::createItemFrame({.prop = *item,
                          .text1 = std::string(variant().texts.spend),
                          .text2 = std::string(questionFor(dispatch.fightType)),
                          .okListener = keepingAlive([=, this] {
                              // The stock is checked on confirmation rather than when the dialog
                              // opens, since it may have changed in between.
                              if (userModel().propNumber(*item) <= 0)
                                  gUI::toast(fmt::format("Не хватает предметов: {}", getPropName(*item)));
                              else
                                  spendAndSend(dispatch, onComplete);
                          })});
}

void YamenDuelFlow::spendAndSend(const Dispatch& dispatch, Callback<> onComplete)
{
    Value fields{{"fightType", static_cast<int>(dispatch.fightType)},
                 {"enemyUserID", dispatch.enemyUserID},
                 {"servantID", dispatch.servantID}};
    // Settled before sending and captured by value, so the callback can restore it whatever
    // happens to state.enemyAreaType meanwhile. An area of 0 in the dispatch means that the stored
    // one is used.
    const int rivalArea = dispatch.enemyAreaType != 0 ? dispatch.enemyAreaType : state.enemyAreaType;
    if (variant().isCross())
        fields.set("enemyAreaType", rivalArea);
    else if (dispatch.fightType == FightType::challenge) {
        // The notice list is replaced by several answers, so the index alone may point at another
        // player by now. The row's date is used only if its user still matches.
        const bool isListed = dispatch.index >= 1 && dispatch.index <= std::ssize(state.notices.noticeInfo) &&
                              state.notices.noticeInfo[dispatch.index - 1].userID == dispatch.enemyUserID;
        fields.set("noticeDate", isListed ? state.notices.noticeInfo[dispatch.index - 1].time : "");
    }
    send(Op::ready, std::move(fields), [=, this](const Value& answer) {
        // Decoded before any state is touched, so the changes below start only once the whole
        // answer has been read.
        PreFightAnswer preFight = preFightFrom(answer, dispatch.servantID);
        HallCounters& counters = state.counters;
        counters.ownServantID = dispatch.servantID;
        counters.haveAccept = true;
        counters.fightType = dispatch.fightType;
        // The stored rival has been used; without this reset a variant that keeps its rival would
        // offer the same one again.
        isCallData.reset();
        if (marksServant(dispatch.fightType))
            counters.hadFightList.push_back(dispatch.servantID);
        if (const auto item = itemFor(dispatch.fightType)) {
            userModel().reduce(AwardEntry::item(*item));
            logServerUtil().logItemUse(*item, 1, std::string(variant().texts.propCostWay));
        }
        // Here afterAnswer runs before the new fighters are applied, so it still sees the previous
        // fightInfo. In reqEnterPreFight it runs after them.
        afterAnswer(Op::ready, answer);
        isCallPreparations = true;
        applyPreFight(std::move(preFight));
        // applyPreFight has just overwritten the area with the one in the answer, which is 0 if
        // absent, so the area actually sent is put back.
        if (variant().isCross())
            state.enemyAreaType = rivalArea;
        onComplete();
    });
}

// Must be called before applyFight changes anything, as it takes the player's servant, health and
// bonuses from the current state. The rival enters at full health. The winner is the server's:
// health left after the duel means a win.
FoughtDuel YamenDuelFlow::duelBefore(const FightAnswer& fight, int index) const
{
    const MyInfo& my = state.fightInfo.player;
    const std::vector<RivalSlot>& slots = state.fightInfo.enemyInfo.servants;
    // The index counts from 1; one outside the list gives a default slot instead of reading past
    // the end.
    const RivalSlot rivalSlot = index >= 1 && index <= std::ssize(slots) ? slots[index - 1] : RivalSlot{};
    const TableSet& tables = serverData().tables();
    DuelFighter roleOne = duelFighterOf(tables, my.sModel, my.health, my.maxHP);
    roleOne.servantID = state.counters.ownServantID;
    roleOne.totalBookAttr = my.books.total(tables);
    return {.roleOne = roleOne,
            .roleTwo = {.servantID = rivalSlot.servantID,
                        .lv = rivalSlot.lv,
                        .health = fight.fought.hp,
                        .maxHP = fight.fought.hp,
                        .totalBookAttr = fight.fought.books.total(tables),
                        .critRatio = fight.fought.critRatio,
                        .critAdd = fight.fought.critAdd},
            .bonus = {.fightAdd = my.fightAdd, .skillAdd = my.skillAdd},
            .seed = fight.seed,
            .result = fight.result,
            .isWon = fight.health > 0};
}

// Applies one duel and returns whether the whole encounter is over. The caller must decode the
// answer first, because its fallbacks come from the state changed here.
bool YamenDuelFlow::applyFight(const FightAnswer& fight, int index)
{
    FightInfo& info = state.fightInfo;
    // The bought tier lasts for one duel, while the fightAdd and skillAdd it brought are left as
    // they are.
    info.player.buyLevel = 0;
    info.fightEnemyIndex = index;
    // The replay sets out from the fighters as they stood before this answer.
    const FoughtDuel duel = duelBefore(fight, index);
    reportDisagreement(duel);
    // Kept aside because ownServantID is about to become the next servant, and the book experience
    // belongs to the one that fought.
    const int fighter = state.counters.ownServantID;

    HallCounters& counters = state.counters;
    MyInfo& my = info.player;
    EnemyInfo& rival = info.enemyInfo;
    counters.ownServantID = fight.nextServantID;
    my.health = fight.health;
    counters.noReadVisitNum = fight.noReadVisitNum;
    counters.nextFightTime = fight.nextFightTime;
    counters.fightTimes = fight.fightTimes;
    rival.yamenIntegral = fight.rivalScore;
    rival.servants = fight.rivalServants;
    state.notices.noticeInfo = fight.notices;
    my.buff = fight.buff;

    if (userModel().servants.contains(fighter))
        userModel().award(AwardEntry::servant(fighter, ServantSub::bookExp, fight.result.bookExp));
    // Score and stars arrive as gains and are added, unlike the counters above, which arrive as
    // new totals. Applying the same answer twice would therefore count them twice.
    counters.yamenIntegral += fight.result.score;
    my.star += fight.result.stars;
    if (duel.isWon)
        ++rival.deadServantNum;
    info.fighgEffectInfo = duel;
    // With 10 rival servants and 9 beaten, a win makes 10 and ends the encounter. A loss ends it
    // through the player's health.
    const bool isOver = rival.deadServantNum == rival.servantNum || my.health <= 0;
    if (isOver) {
        counters.haveAccept = false;
        isCallPreparations = false;
    }
    return isOver;
}

void YamenDuelFlow::reqFight(int index, Callback<bool> onComplete, Callback<> onRefused)
{
    send(Op::fight, {{"index", index}},
         [=, this](const Value& answer) {
             const bool isOver =
                 applyFight(fightFrom(answer, state.counters, state.fightInfo.enemyInfo.yamenIntegral), index);
             afterAnswer(Op::fight, answer);
             onComplete(isOver);
         },
         {.errFunc = [onRefused](const Value&) { tryCall(onRefused); }});
}

void YamenDuelFlow::reqBuff(int tier, Callback<> onComplete)
{
    // Priced at the time of sending, since the offers and the beaten count it depends on may be
    // replaced before the answer arrives.
    const std::vector<BuffPrice> prices = getTempAttribute(tier);
    send(Op::buff, {{"index", tier}}, [=, this](const Value& answer) {
        const Value& info = answer["info"];
        // Changes go into a copy that is then moved in, so the player's info is replaced in one
        // step. Absent fields keep their old values.
        MyInfo bought = state.fightInfo.player;
        bought.buyLevel = tier;
        bought.fightAdd = info.at(2).numberOr(bought.fightAdd);
        bought.skillAdd = info.at(3).numberOr(bought.skillAdd);
        bought.star = info.at(4).integerOr(bought.star);
        bought.health = info.at(1).integerOr(bought.health);
        const Amount gold = info.at(5).integer();
        state.fightInfo.player = std::move(bought);
        // The answer carries the gold remaining, so the total is set rather than reduced by the
        // price.
        userModel().setTotal(AwardEntry::resource(Resource::gold, gold));
        afterAnswer(Op::buff, answer);
        // A price in stars spends no gold, whatever its row also says.
        if (!prices.empty() && !prices.front().isInStars() && prices.front().gold != 0)
            logServerUtil().logGoldUse(prices.front().gold);
        onComplete();
    });
}

void YamenDuelFlow::reqAward(Callback<const AwardEntry&> onComplete, Callback<> onRefused)
{
    send(Op::award, Value::record(),
         [=, this](const Value& answer) {
             // Stored before the callback because getAwardTable puts this entry first among its
             // cards. Setting haveReceive then makes isRewardUnclaimed false.
             state.tAward = AwardEntry::from(answer["reward"]);
             userModel().award(state.tAward);
             state.counters.haveReceive = true;
             afterAnswer(Op::award, answer);
             onComplete(state.tAward);
         },
         {.errFunc = [onRefused](const Value&) { tryCall(onRefused); }});
}

void YamenDuelFlow::reqVisit(Callback<> onComplete)
{
    send(Op::visit, Value::record(), [=, this](const Value& answer) {
        const bool isCross = variant().isCross();
        std::vector<EnemyRow> enemies =
            answer["enemy"].isList() ? answer["enemy"].map(EnemyRow::from) : std::vector<EnemyRow>();
        std::vector<DefendRow> defences;
        if (answer["defend"].isList())
            for (const Value& row : answer["defend"].items())
                defences.push_back(DefendRow::from(row, isCross));
        // The newest first, and of the same time the last sent.
        std::ranges::reverse(enemies);
        std::ranges::reverse(defences);
        // The stable sort keeps the reversed order among equal times: rows sent as A at 5, B at 5
        // and C at 7 end up as C, B, A.
        std::ranges::stable_sort(enemies, std::greater{}, &EnemyRow::time);
        std::ranges::stable_sort(defences, std::greater{}, &DefendRow::time);
        // The unread count is cleared locally, as the visits have now been fetched.
        state.counters.noReadVisitNum = 0;
        state.enemyInfo = std::move(enemies);
        state.defendInfo = std::move(defences);
        afterAnswer(Op::visit, answer);
        onComplete();
    });
}

void YamenDuelFlow::reqNotice(Callback<> onComplete)
{
    send(Op::notice, Value::record(), [=, this](const Value& answer) {
        // Replaces all three parts of the notices, whereas entering and fighting refresh only
        // noticeInfo.
        state.notices = {.noticeInfo = noticesFrom(answer["info"]),
                         .killInfo = KillStreak::from(answer["canRankList"]),
                         .lastChallenge = LastChallenge::from(answer["lastChallenge"])};
        afterAnswer(Op::notice, answer);
        onComplete();
    });
}

void YamenDuelFlow::reqRank(Callback<> onComplete)
{
    send(Op::rank, Value::record(), [=, this](const Value& answer) {
        state.ranking = {.ownPlace = answer["rank"].at(1).int32Or(0),
                         .ownScore = answer["rank"].at(2).integerOr(0),
                         .playerRank = answer["school"].isList() ? answer["school"].map(TribunalRankRow::from)
                                                                 : std::vector<TribunalRankRow>()};
        onComplete();
    });
}

void YamenDuelFlow::reqEnemy(std::int64_t goalUserID, Callback<> onComplete)
{
    send(Op::enemy, {{"goalUserID", goalUserID}}, [=, this](const Value& answer) {
        const Value& found = answer["enemy"];
        // An empty or missing row clears the previous target, so a failed search does not leave an
        // old one on show.
        state.chaseInfo = found.isList() && found.size() > 0 ? std::optional(ChaseTarget::from(found)) : std::nullopt;
        afterAnswer(Op::enemy, answer);
        onComplete();
    });
}

void YamenDuelFlow::reqOneKeyFight(Callback<> onComplete)
{
    // Taken before sending, as the answer may already name the next servant while the experience
    // goes to the one that fought.
    const int servantID = state.counters.ownServantID;
    send(Op::oneKey, Value::record(), [=, this](const Value& answer) {
        const Value& info = answer["info"];
        const FightResult result = FightResult::from(answer["result"]);
        HallCounters counters = state.counters;
        counters.ownServantID = info.at(1).int32Or(counters.ownServantID);
        counters.noReadVisitNum = info.at(2).int32Or(counters.noReadVisitNum);
        counters.nextFightTime = info.at(3).integerOr(counters.nextFightTime);
        counters.fightTimes = info.at(4).int32Or(counters.fightTimes);
        OneKeyFightInfo summary{.servantID = servantID,
                                .num = info.at(5).int32Or(0),
                                .bookExp = result.bookExp,
                                .score = result.score,
                                .waterNum = result.stars};
        Amount warrants = 0;
        // Lottery gains are folded into the summary. With 100 book experience from the result, two
        // book entries of 20 and three item entries, it shows 140 book experience and 3 warrants.
        // Other kinds are passed over.
        for (const AwardEntry& entry : awardsFrom(answer["lotteryReward"])) {
            if (entry.kind == AwardKind::servant && entry.sub == static_cast<int>(ServantSub::bookExp))
                summary.bookExp += entry.amount;
            else if (entry.kind == AwardKind::servant && entry.sub == static_cast<int>(ServantSub::skillExp))
                summary.skillExp += entry.amount;
            else if (entry.kind == AwardKind::item)
                ++warrants;
        }
        summary.reward = {AwardEntry::item(arrestWarrant, warrants)};
        std::vector<NoticeRow> notices = noticesFrom(answer["notice"]);

        counters.haveAccept = false;
        // The points count as a duel's do.
        counters.yamenIntegral += summary.score;
        state.counters = std::move(counters);
        state.oneKeyFightInfo = summary;
        state.notices.noticeInfo = std::move(notices);
        // The duel is finished as a whole, so the next reqEnterPreFight has to fetch new fighters.
        isCallPreparations = false;
        afterAnswer(Op::oneKey, answer);
        Awards credit{AwardEntry::item(arrestWarrant, warrants)};
        // Experience is credited only to a servant the user still holds; the warrants are credited
        // either way.
        if (userModel().servants.contains(servantID)) {
            credit.push_back(AwardEntry::servant(servantID, ServantSub::bookExp, summary.bookExp));
            credit.push_back(AwardEntry::servant(servantID, ServantSub::skillExp, summary.skillExp));
        }
        userModel().award(credit);
        onComplete();
    });
}

std::string YamenDuelFlow::getHurtText()
{
    return pickHurtLine(lastHurt);
}

// A switch named by the variant takes precedence over the activity type. Without one, type 0 and
// type 3 each have their own flag, and every other type shares the last.
bool YamenDuelFlow::isOpenKey() const
{
    if (variant().oneKeySwitch)
        return userModel().*variant().oneKeySwitch;
    if (variant().activeType == 0)
        return userModel().isOneKeyYamen;
    return variant().activeType == 3 ? userModel().isOpenOneAreaYamen1 : userModel().isOpenOneAreaYamen2;
}

} // namespace duelFlow
