// The tribunal: a servant of level 60 or more arrives at the hall every hour, and a dispatch sends him to duel the
// servants of another player one after another. The same commands serve the contests between servers, whose rivals
// come from the other servers and whose points count for the own server.
#include "devserver/features/tribunal.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/features/crossRank.hpp"
#include "devserver/features/tribunalState.hpp"
#include "rules/crossServer.hpp"
#include "rules/servantDuel.hpp"
#include "rules/servantDuelCommands.hpp"
#include "rules/servantDuelTables.hpp"
#include "rules/servantRules.hpp"

namespace server::tribunal {
namespace {

using namespace servantDuel;

// The day's plain arrests. Arrests and warrants share the counter `day.fightTimes`: an arrest
// needs it below 4, a warrant needs it at 4 or more.
constexpr int normalTimes = 4;
constexpr int minLevel = 60;
/// Servants of level 60 or more per warrant dispatch allowed in a day.
constexpr int servantsPerWarrant = 5;
constexpr Seconds coolDown = secondsPerHour;
constexpr int slots = 3;
constexpr int noticeConditions = 3;
constexpr int oneKeyVIP = 6;
constexpr int challengeLetter = 45, arrestWarrant = 46, chaseWarrant = 115;
// Indexed by tier minus one, so it must hold at least `buffTiers` entries.
constexpr double tierPercents[] = {10, 20, 30};
constexpr Amount winBookExp = 30, lossBookExp = 10, winScore = 2, lossScore = -1, winStars = 1;
constexpr std::int64_t seedRange = 42949671;

// The request carries these numbers, and `ready` accepts the range from `arrest` to `chase`, so a
// new type has to lie inside that range. `arrest` and `warrant` spend the hall's daily count and
// set its cool-down; the other three are limited to one dispatch a day for each servant instead.
enum Type { arrest = 1, revenge, challenge, warrant, chase };

/// Book experience, points and stars.
struct Gains {
    // `resultOf` and `oneKey` fill this struct by position, so the order of the fields matters.
    // The score may be negative, as after a lost duel.
    Amount bookExp = 0;
    Amount score = 0;
    Amount stars = 0;
};

// Computed afresh on each call, so a servant who reaches the level or goes into exile counts at
// once for the hall, the warrants and the dispatch alike.
std::vector<int> fighters(const Role& role)
{
    std::vector<int> ids;
    for (const int servantID : role.getNotExileServants())
        if (role.servants.at(servantID).lv >= minLevel)
            ids.push_back(servantID);
    return ids;
}

// The division drops the remainder: 4 servants allow no warrant, 5 allow one, 14 allow two.
int propTimes(const Role& role)
{
    return static_cast<int>(fighters(role).size()) / servantsPerWarrant;
}

/// A servant arrives when the cool-down is over; the one who waits stays until he is dispatched.
int waitingServant(Context& context, Hall& hall)
{
    const std::vector<int> ids = fighters(context.role());
    // Leaves before the draw, which needs at least one candidate; -1 stands for an empty hall.
    if (ids.empty())
        return -1;
    // Draws only when the stored servant is no longer a candidate. `endSeries` stores 0, which is
    // meant to match nobody and so brings the next one in. Otherwise repeated calls return the
    // same servant, which `ready` relies on when it compares the client's choice with this one.
    if (std::ranges::find(ids, hall.waiting) == ids.end())
        hall.waiting = context.random().pick(ids);
    return hall.waiting;
}

Value pairs(const auto& map)
{
    Value list = Value::list();
    for (const auto& [key, value] : map)
        list.push(Value::list(key, value));
    return list;
}

Value bookPairs(const std::vector<Book>& books)
{
    return Value::listOf(books, [](const Book& book) { return Value::list(book.bookID, book.bookLV); });
}

// The floor of 1 keeps a servant without attributes from entering with no health, which
// `isSeriesOver` would take for a finished series.
Amount healthOf(const Context& context, const Role& owner, const Servant& servant)
{
    return std::max<Amount>(1, ServantStats(context.tables(), owner).getTotalAttr(servant));
}

Value slotRows(const Context& context, const Series& series)
{
    const Role* rival = context.findPlayer(series.rivalID);
    return Value::listOf(series.slots, [&](int servantID) {
        // A cleared slot, or a rival who can't be found, yields the placeholder row 0, 0, 1, so
        // the answer keeps one row for each slot and the client's indices stay valid.
        const Servant* servant = rival && servantID ? &rival->servants.at(servantID) : nullptr;
        return servant ? Value::list(servantID, servant->lv, servant->honorID) : Value::list(0, 0, 1);
    });
}

Value buffRows(const Series& series)
{
    return Value::listOf(series.buff, [](const Offer& offer) { return Value::list(offer.buffType, offer.percent); });
}

// Replaces the whole offer with one entry for each tier, in tier order, because `buyBuff` looks up
// `buff[tier - 1]`. The kinds are drawn independently, so two tiers may offer the same one; the
// percentage depends on the tier alone, 20 for tier 2.
void offerBuffs(Context& context, Series& series)
{
    series.buff.clear();
    for (int tier = 1; tier <= buffTiers; ++tier)
        series.buff.push_back({static_cast<int>(context.random().between(1, 3)), tierPercents[tier - 1]});
}

// Moves servants from the front of the queue into the empty slots and leaves the occupied ones
// where they are. With a, b, c in the slots and d, e queued, the fall of b puts d in the middle
// slot. Once the queue is empty, a beaten servant's slot stays 0.
void fillSlots(Series& series)
{
    for (int& slot : series.slots)
        if (slot == 0 && !series.queue.empty())
            slot = series.queue.front(), series.queue.erase(series.queue.begin());
}

// Covers all the rival's servants who wear a skin, not just those in the slots, so it also serves
// those who step up from the queue later.
Value skinRows(const Context& context, const Series& series)
{
    Value rows = Value::list();
    if (const Role* rival = context.findPlayer(series.rivalID))
        for (const auto& [servantID, servant] : rival->servants)
            if (servant.skinID != 0)
                rows.push(Value::list(servantID, servant.skinID, 0));
    return rows;
}

/// The answer of a dispatch and of the pre-fight data.
Value seriesAnswer(Request& request, const Arena& arena)
{
    // Requires a running series: `preFight` checks for one and `ready` has just stored it before
    // calling here.
    const Series& series = *arena.hall.series;
    const Servant& servant = request.role().servants.at(series.servantID);
    const Role* rival = request.findPlayer(series.rivalID);
    return {
        {"servant", Value::list(servant.lv, pairs(servant.props), bookPairs(servant.books), servant.honorID,
                                pairs(servant.skills))},
        {"info", Value::list(series.fightAdd, series.skillAdd, series.curHP, series.maxHP, arena.hall.stars,
                             series.buyLevel, buffRows(series))},
        {"enemy", Value::list(rival ? rival->nickName : "", slotRows(request, series), series.dead, series.servantNum,
                              rival ? pointsOf(request, *rival, arena.type) : 0, rival ? rival->areaType : 0)},
        {"skin", skinRows(request, series)}};
}

Series beginSeries(Request& request, const Arena& arena, int type, int servantID, const Role& rival)
{
    const Servant& servant = request.role().servants.at(servantID);
    Series series{.fightType = type, .servantID = servantID, .rivalID = rival.userID, .rivalArea = rival.areaType};
    // The maximum is fixed here for the whole series, while `curHP` carries the wounds from one
    // duel to the next. Levels gained during the series don't change either.
    series.maxHP = series.curHP = healthOf(request, request.role(), servant);
    std::vector<int> queue;
    for (const auto& [id, rivalServant] : rival.servants)
        queue.push_back(id);
    // The weakest come first, so that a series grows harder as it goes.
    std::ranges::sort(queue, {}, [&](int id) { return std::pair(rival.servants.at(id).lv, id); });
    // Cuts after the sort, so a rival with more servants than the arena allows sends his weakest:
    // with a limit of 20, the strongest 10 of 30 never appear.
    queue.resize(std::min<std::size_t>(queue.size(), arena.rivalServants));
    series.queue = queue;
    // Counts the local list, which `fillSlots` doesn't shorten, so those already in the slots are
    // included. `isSeriesOver` compares the number of beaten servants with this total.
    series.servantNum = static_cast<int>(queue.size());
    series.slots.assign(slots, 0);
    fillSlots(series);
    offerBuffs(request, series);
    return series;
}

struct Duel {
    DuelOutcome outcome;
    Value enemyServant;
    std::int64_t seed = 1;
};

// Fights one duel and writes its outcome into the series: remaining health, the beaten count and
// the slots. Points and rewards are left to the caller, so `fight` and `oneKey` share it. The slot
// counts from 1 and must be occupied.
Duel fightOne(Request& request, Series& series, int slot)
{
    const Role& rival = request.findPlayer(series.rivalID) ? *request.findPlayer(series.rivalID) : request.role();
    const Servant& mine = request.role().servants.at(series.servantID);
    const Servant& theirs = rival.servants.at(series.slots[slot - 1]);
    const DuelFighter one = duelFighterOf(request.tables(), mine, series.curHP, series.maxHP);
    // The opponent enters each duel at full health, unlike the own servant, who enters with what
    // the last duel left him.
    const Amount hp = healthOf(request, rival, theirs);
    const DuelFighter two = duelFighterOf(request.tables(), theirs, hp, hp);
    // The seed decides the duel together with the fighters and bonuses; it is kept in the result
    // because `fight` sends it to the client.
    const std::int64_t seed = request.random().between(1, seedRange);
    Duel duel{.outcome = fightServantDuel(one, two, {series.fightAdd, series.skillAdd}, seed),
              .enemyServant = Value::list(hp, Value::list(two.critAdd, two.critRatio), bookPairs(theirs.books)),
              .seed = seed};
    series.curHP = duel.outcome.hpOne;
    // Reopens the shop, which sells one bonus between two duels. The bonuses already bought stay
    // in `fightAdd` and `skillAdd` until the series ends.
    series.buyLevel = 0;
    // Only a win clears the slot and calls up the next servant. After a loss the opponent keeps
    // his place and the count stays the same.
    if (duel.outcome.winner == DuelSide::one) {
        ++series.dead;
        series.slots[slot - 1] = 0;
        fillSlots(series);
    }
    return duel;
}

// Only the points of a win are doubled in a chase: 2 becomes 4, while a loss costs 1 point in
// every type and brings no stars.
Gains resultOf(const Series& series, bool isWon)
{
    const Amount chaseFactor = series.fightType == chase ? 2 : 1;
    return isWon ? Gains{winBookExp, winScore * chaseFactor, winStars} : Gains{lossBookExp, lossScore, 0};
}

/// Sends the servant's experience and the points where they belong.
void credit(Request& request, Arena& arena, const Series& series, const Gains& result)
{
    request.grant(AwardEntry::servant(series.servantID, ServantSub::bookExp, result.bookExp));
    arena.points(request.role()) += result.score;
    arena.hall.stars += result.stars;
    const bool isCounted = arena.type == serverArena;
    if (isCounted)
        request.count(Deed::tribunalPoints, result.score);
    // The rival pays for a win but gains nothing from a loss. A won chase moves 4 points from him
    // to the role; a lost duel takes 1 from the role and leaves the rival's points alone.
    if (const Role* rival = request.findPlayer(series.rivalID); rival && result.score > 0) {
        arena.points(*rival) -= result.score;
        // The deed has to be counted under the rival's own id, hence the switch of role. Simulated
        // players change their points but count no deeds.
        if (isCounted && !rival->isSimulated())
            request.as(rival->userID).count(Deed::tribunalPoints, -result.score);
    }
}

bool isSeriesOver(const Series& series)
{
    return series.curHP <= 0 || series.dead >= series.servantNum;
}

/// The streak's reward becomes due when the series has beaten exactly a target.
void reachStreak(Request& request, Hall& hall, int beaten)
{
    // The target must be met exactly, so the wins between two targets change nothing. A further
    // target replaces the one still due, so a single claim is open at a time, for the longest
    // streak.
    if (beaten > 0 && getCurNeedWinNum(request.tables(), beaten) == beaten)
        hall.comboDue = beaten, hall.haveReceive = false;
}

void endSeries(Request& request, Arena& arena)
{
    Hall& hall = arena.hall;
    // Takes the series out of the hall before anything else, so the hall is already free when it
    // is recorded. References into `hall.series` are invalid from here on, so callers must copy
    // what they still need beforehand.
    const Series series = *std::exchange(hall.series, std::nullopt);
    hall.lastCombo = series.dead;
    // Makes the next call of `waitingServant` draw a new servant, whichever type of dispatch has
    // ended.
    hall.waiting = 0;
    // The cool-down runs from the end of the series, not from its dispatch. Revenge, challenge and
    // chase don't touch it.
    if (series.fightType == arrest || series.fightType == warrant)
        hall.nextFightTime = request.now() + coolDown;
    recordSeries(request, arena, series);
}

// Takes the series as an argument because the hall's own may have just ended. In that case the
// first value is the next waiting servant instead of the one who fought.
Value fightInfo(Request& request, Arena& arena, Amount health, std::int64_t seed, const Series& series)
{
    const Role* rival = request.findPlayer(series.rivalID);
    return Value::list(arena.hall.series ? series.servantID : waitingServant(request, arena.hall), health, seed,
                       unreadVisits(request, arena), arena.hall.nextFightTime, arena.day().fightTimes,
                       rival ? pointsOf(request, *rival, arena.type) : 0);
}

} // namespace

// The client reads these values by position, so their order is fixed. The streak shown is the last
// series' length once its reward is claimed, and the target still due before that. The notices are
// filled in for the server's own arena alone, since `enter` sends them under `base` for the
// contests.
Value entryInfo(Request& request, Arena& arena)
{
    Hall& hall = arena.hall;
    const Day& day = arena.day();
    return Value::list(
        hall.series ? hall.series->servantID : waitingServant(request, hall), unreadVisits(request, arena),
        day.fightTimes, hall.nextFightTime, int{hall.series.has_value()}, arena.points(request.role()),
        hall.series ? hall.series->fightType : hall.lastType, int{hall.haveReceive}, Value::listOf(day.hadFightList),
        arena.type == serverArena ? noticeRows(request, arena) : Value::list(),
        hall.haveReceive ? hall.lastCombo : hall.comboDue, noticeConditions, propTimes(request.role()), 1, oneKeyVIP);
}

namespace {

Value enter(Request& request, Arena& arena)
{
    Value answer{{"info", entryInfo(request, arena)}};
    if (arena.type != serverArena)
        answer.set("base", Value::list(crossRank::scoreboard(request, arena.type), noticeRows(request, arena)));
    return answer;
}

Value rival(Request& request, Arena& arena)
{
    require(!arena.hall.series, "Советник уже в бою");
    const Role* found = pickRival(request, arena);
    // Remembers the offer, because `ready` accepts an arrest against this player alone. Another
    // search overwrites it, and 0 means that nobody was found.
    arena.hall.offeredRival = found ? found->userID : 0;
    return {{"enemy", found ? Value::list(found->userID, found->nickName, found->areaType) : Value::list(0, "", 0)}};
}

Value preFight(Request& request, Arena& arena)
{
    require(arena.hall.series.has_value(), "Арест не начат");
    return seriesAnswer(request, arena);
}

Value ready(Request& request, Arena& arena)
{
    Hall& hall = arena.hall;
    Day& day = arena.day();
    require(!hall.series, "Советник уже в бою");
    const int type = request.integer("fightType", arrest, chase);
    const int servantID = request.integer("servantID");
    const std::vector<int> ids = fighters(request.role());
    require(std::ranges::find(ids, servantID) != ids.end(), "Нужен советник 60-го уровня");
    int rivalID = request.integer("enemyUserID");
    if (type == arrest || type == warrant) {
        // With 12 servants of the level, `propTimes` gives 2: arrests stop at a count of 4, and
        // warrants pass at 4 and 5 but not at 6.
        require(day.fightTimes < normalTimes + (type == warrant ? propTimes(request.role()) : 0),
                "На сегодня дел для рассмотрения больше нет");
        if (type == arrest) {
            // The comparison is strict, so the second named by `nextFightTime` is still refused.
            // Warrants skip this check, although their end sets the cool-down too.
            require(day.fightTimes < normalTimes && request.now() > hall.nextFightTime, "Зал пуст, все отдыхают…");
            require(servantID == waitingServant(request, hall), "Этот советник не на аудиенции");
            require(rivalID != 0 && rivalID == hall.offeredRival, "Противник не найден, попробуйте позже");
        } else {
            require(day.fightTimes >= normalTimes, "Ещё остались обычные дела");
            require(servantID == waitingServant(request, hall), "Этот советник не на аудиенции");
            // A warrant draws its rival here and overwrites the id from the request, so the client
            // can't choose him. The item is paid after a rival has been found.
            const Role* found = pickRival(request, arena);
            require(found != nullptr, "Противник не найден, попробуйте позже");
            rivalID = found->userID;
            request.payItem(arrestWarrant);
        }
        // Counted at the dispatch, so a series uses up its turn however it ends.
        ++day.fightTimes;
    } else {
        // Revenge, challenge and chase share this list: a servant sent on one of them can't leave
        // on another the same day. They don't raise `fightTimes`.
        require(std::ranges::find(day.hadFightList, servantID) == day.hadFightList.end(),
                "Этот советник сегодня уже выезжал в трибунал");
        requireRivalOf(request, arena, rivalID);
        // Revenge costs the same letter as a challenge; only a chase has an item of its own.
        request.payItem(type == chase ? chaseWarrant : challengeLetter);
        day.hadFightList.push_back(servantID);
    }
    const Role* rivalRole = request.findPlayer(rivalID);
    require(rivalRole && !rivalRole->servants.empty(), "Противник не найден, попробуйте позже");
    hall.series = beginSeries(request, arena, type, servantID, *rivalRole);
    hall.lastType = type;
    // The offer is spent, so the next arrest needs a new search.
    hall.offeredRival = 0;
    return seriesAnswer(request, arena);
}

Value fight(Request& request, Arena& arena)
{
    require(arena.hall.series.has_value(), "Арест не начат");
    Series& series = *arena.hall.series;
    const int slot = request.integer("index", 1, slots);
    // A slot holds 0 once its servant is beaten and the queue has no one left to fill it.
    require(series.slots[slot - 1] != 0, "Этот советник уже побеждён");
    const Duel duel = fightOne(request, series, slot);
    const bool isWon = duel.outcome.winner == DuelSide::one;
    const Gains result = resultOf(series, isWon);
    credit(request, arena, series, result);
    if (isWon)
        reachStreak(request, arena.hall, series.dead);
    // New offers follow each duel, won or lost, so one that wasn't bought is gone.
    offerBuffs(request, series);
    // The answer below is built from this copy, because `endSeries` destroys the series that the
    // reference points to.
    const Series after = series;
    if (isSeriesOver(series))
        endSeries(request, arena);
    return {{"info", fightInfo(request, arena, after.curHP, duel.seed, after)},
            {"servant", slotRows(request, after)},
            {"enemyServant", duel.enemyServant},
            {"buff", buffRows(after)},
            {"notice", noticeRows(request, arena)},
            {"result", Value::list(result.bookExp, result.score, result.stars)}};
}

Value buyBuff(Request& request, Arena& arena)
{
    require(arena.hall.series.has_value(), "Арест не начат");
    Series& series = *arena.hall.series;
    // `fightOne` sets the level back to 0, so one bonus can be bought before each duel.
    require(series.buyLevel == 0, "Бонус уже куплен");
    const int tier = request.integer("index", 1, buffTiers);
    const Offer offer = series.buff[tier - 1];
    // The price depends on whether anyone has been beaten yet, besides the kind and the tier.
    const auto prices = buffPrices(request.tables(), series.dead == 0, offer.buffType, tier);
    require(canPay(prices, request.role().gold, arena.hall.stars), "Не хватает средств");
    // The first price decides the currency: stars come from the hall, gold from the role.
    if (prices.front().isInStars())
        arena.hall.stars -= prices.front().star;
    else
        request.pay(Resource::gold, prices.front().gold);
    // Attack and skill bonuses add up over the series: 10 and then 30 percent make 40.
    switch (static_cast<BuffKind>(offer.buffType)) {
    case BuffKind::attack: series.fightAdd += offer.percent; break;
    case BuffKind::skill: series.skillAdd += offer.percent; break;
    case BuffKind::health:
        // The share is taken from the maximum, not from what is left, and the result is capped:
        // with 850 of 1000 left, 20 percent would give 1050 and yields 1000.
        series.curHP = std::min(
            series.maxHP, series.curHP + static_cast<Amount>(static_cast<double>(series.maxHP) * offer.percent / 100));
        break;
    }
    series.buyLevel = tier;
    return {
        {"info", Value::list(series.curHP, series.fightAdd, series.skillAdd, arena.hall.stars, request.role().gold)}};
}

Value claimStreak(Request& request, Arena& arena)
{
    Hall& hall = arena.hall;
    // `comboDue` keeps its value after the claim, so `haveReceive` is what refuses a second one,
    // until `reachStreak` clears it.
    require(!hall.haveReceive && hall.comboDue > 0, "Награда уже получена");
    const Awards pool = comboPool(request.tables(), hall.comboDue);
    require(!pool.empty(), "Награда недоступна");
    hall.haveReceive = true;
    return {{"reward", request.grant(request.random().pick(pool)).at(1)}};
}

/// The server fights the rest of the series at once. Of the streaks' rewards the client counts experience and,
/// for any item, one arrest warrant, so those are what is drawn.
Value oneKey(Request& request, Arena& arena)
{
    require(arena.hall.series.has_value(), "Арест не начат");
    require(request.role().vipLV >= oneKeyVIP, "Условие открытия: достичь VIP\u00a06");
    Series& series = *arena.hall.series;
    Gains total;
    Awards lottery;
    // Continues from the present state, so duels fought by hand and bonuses bought before still
    // count.
    while (!isSeriesOver(series)) {
        // Finds an occupied slot whenever the series isn't over: each win refills the slots from
        // the queue, so someone stands there while fewer than `servantNum` are beaten.
        const auto slot = std::ranges::find_if(series.slots, [](int id) { return id != 0; });
        const Duel duel = fightOne(request, series, static_cast<int>(slot - series.slots.begin()) + 1);
        const bool isWon = duel.outcome.winner == DuelSide::one;
        const Gains result = resultOf(series, isWon);
        credit(request, arena, series, result);
        total = {total.bookExp + result.bookExp, total.score + result.score, total.stars + result.stars};
        // Draws the reward at each target passed, unlike `fight`, which leaves it to be claimed.
        // `reachStreak` isn't called here, so `comboDue` stays as it was.
        if (isWon && getCurNeedWinNum(request.tables(), series.dead) == series.dead)
            for (const AwardEntry& drawn : Awards{request.random().pick(comboPool(request.tables(), series.dead))}) {
                const bool isExperience =
                    drawn.kind == AwardKind::servant && (drawn.sub == static_cast<int>(ServantSub::bookExp) ||
                                                         drawn.sub == static_cast<int>(ServantSub::skillExp));
                // Experience goes to the servant who fights, with the amount drawn; anything else
                // becomes one arrest warrant, whatever its own amount.
                lottery.push_back(isExperience ? AwardEntry{drawn.kind, series.servantID, drawn.sub, drawn.amount}
                                               : AwardEntry::item(arrestWarrant));
            }
    }
    request.grant(lottery);
    // Those he beat before he fell count as well.
    const int beaten = series.dead;
    // The rewards have just been granted, so `claimStreak` must find nothing open; it also makes
    // `entryInfo` show the length of this series.
    arena.hall.haveReceive = true;
    endSeries(request, arena);
    return {{"info", Value::list(waitingServant(request, arena.hall), unreadVisits(request, arena),
                                 arena.hall.nextFightTime, arena.day().fightTimes, beaten)},
            {"result", Value::list(total.bookExp, total.score, total.stars)},
            {"lotteryReward", Value::listOf(lottery, &AwardEntry::toValue)},
            {"notice", noticeRows(request, arena)}};
}

/// `gate`, where it is given, stands after the contest's own window and pass.
template <Value (*Handler)(Request&, Arena&)>
Value inArena(Request& request, int type, bool withScoreboard, const std::optional<FightGate>& gate)
{
    Arena arena = Arena::of(request, type);
    // Two levels of absence matter: no outer value marks a command that doesn't fight and skips
    // both checks, while an empty gate inside still demands the contest's window and pass.
    if (gate) {
        requireFighting(request, arena);
        if (*gate)
            (*gate)(request);
    }
    Value answer = Handler(request, arena);
    // Built after the handler, so it is read once the command has changed the points. `enter` is
    // left out because it already sends the scoreboard under `base`.
    if (withScoreboard && type != serverArena && Handler != &enter)
        answer.set("aInfo", Value::list(crossRank::scoreboard(request, type)));
    return answer;
}

} // namespace

void registerTribunalCommands(Registry& registry, int type, const servantDuel::Commands& commands, bool withScoreboard,
                              FightGate gate)
{
    // What fights is refused outside the contest's window and without its pass, the duels of a series begun within
    // it included.
    const auto on = [&]<Value (*Handler)(Request&, Arena&)>(std::string_view cmd, bool isFought = false) {
        const std::optional<FightGate> fought = isFought ? std::optional(gate) : std::nullopt;
        // An empty name leaves that command unregistered for the contest. The lambda captures by
        // value, since it runs long after this function has returned.
        if (!cmd.empty())
            registry.on(cmd, [=](Request& request) { return inArena<Handler>(request, type, withScoreboard, fought); });
    };
    // The indices follow the order of `servantDuel::Commands`, so a change there must be repeated
    // here.
    on.operator()<enter>(commands[0]);
    on.operator()<rival>(commands[1], true);
    on.operator()<preFight>(commands[2]);
    on.operator()<ready>(commands[3], true);
    on.operator()<fight>(commands[4], true);
    on.operator()<buyBuff>(commands[5], true);
    // Not marked as fought, so a streak earned within the contest's window can still be claimed
    // after it closes.
    on.operator()<claimStreak>(commands[6]);
    on.operator()<visits>(commands[7]);
    on.operator()<notices>(commands[8]);
    on.operator()<ranking>(commands[9]);
    on.operator()<chaseSearch>(commands[10]);
    on.operator()<oneKey>(commands[11], true);
}

} // namespace server::tribunal

namespace server {

void registerTribunal(Registry& registry)
{
    registry.open(
        {"isOneKeyYamen", "isOpenYamenChase", "isOpenAreaYaMen", "isOpenOneAreaYamen1", "isOpenOneAreaYamen2"});
    tribunal::registerTribunalCommands(registry, tribunal::serverArena, servantDuel::tribunalCommands);
    tribunal::registerTribunalCommands(registry, servantDuel::duelContestType, servantDuel::duelContestCommands);
    tribunal::registerTribunalCommands(registry, servantDuel::tournamentType, servantDuel::tournamentCommands);
    // The player's points in the arena that the argument names, as its ranking and its duels give them.
    registry.figure("tribunalScore", [](const Context& context, const Arguments& args) {
        return tribunal::pointsOf(context, context.role(), static_cast<int>(numberAt(args, 0)));
    });
}

} // namespace server
