#include "devserver/features/enemyHuntDay.hpp"

#include "devserver/core/sorties.hpp"
#include "devserver/features/states.hpp"
#include "devserver/features/tombGrid.hpp"
#include "rules/enemyHunts.hpp"
#include "rules/eventShop.hpp"
#include "rules/exploreChance.hpp"
#include "rules/items.hpp"
#include "rules/servantRules.hpp"
#include "rules/strengtheningSign.hpp"
#include "util/numlib.hpp"

namespace server::enemyHunt {
namespace {

using enemyHunts::Found;
using enemyHunts::ScanType;

/// How many of each kind a day holds: the boss once, each other enemy and each chest so often.
constexpr int enemiesOfAKind = 4;
constexpr int chestsOfAKind = 3;
/// The search chances of a day, and the cap on what an alliance or a group shares at once.
constexpr int dailyChances = 6;
constexpr int sharedCap = 10;
/// The notices that the hub's ticker shows, the last ones.
constexpr std::size_t noticesShown = 8;
/// A blow earns a point for so much damage, and at least one.
constexpr Amount damagePerPoint = 100000;
/// Seconds during which the hub shows a fetched shared list again.
constexpr int sharedListSeconds = 30;
/// A simulated hunter takes up what was shared this long after it was, and strikes again as often: a third of the
/// enemy's full health a blow.
constexpr Seconds simulatedDelay = 1800;
constexpr Amount simulatedBlowShare = 3;

/// One enemy or chest of the day.
struct HuntNpc {
    int npcID = 0;
    Amount health = 0;
    /// Who killed the enemy or opened the chest; 0 while nobody has.
    int beatID = 0;
    std::string beatName;
    int beatServer = 0;
    Awards beatAwards;
    /// By user id.
    std::map<int, Amount> damage;
    /// Who met it and left it to his alliance or group, and when; `sharedBy` 0 while nobody has.
    std::string finderName;
    int sharedBy = 0;
    Seconds sharedAt = 0;
    /// The blows or openings that simulated hunters have made on it since.
    int simulatedTurns = 0;
    /// The order in which it was beaten, from 1.
    int beatOrder = 0;

    bool isResolved() const { return beatID != 0; }

    SAVED(npcID, health, beatID, beatName, beatServer, beatAwards, damage, finderName, sharedBy, sharedAt,
          simulatedTurns, beatOrder)
};

struct HuntNotice {
    std::string name;
    int npcID = 0;
    Awards awards;
    int server = 0;

    SAVED(name, npcID, awards, server)
};

/// One day of one server's hunt, or of one group's.
struct HuntDay {
    int day = -1;
    /// By instance index, from 1.
    std::map<int, HuntNpc> npcs;
    std::map<int, HuntNotice> notices;
    int beaten = 0;

    SAVED(day, npcs, notices, beaten)
};

struct HuntDays {
    /// By the day's key and twin.
    std::map<int, HuntDay> byKey;

    SAVED(byKey)
};

struct Hunters {
    Hunter local, cross;

    SAVED(local, cross)
};

/// What a day of the hunt counts: chances and signs bought, the servants' sorties.
struct HunterDay {
    int chancesBought = 0;
    int signs = 0;
    Sorties sorties;
    int searches = 0;
    std::map<int, int> bought;
    std::map<int, int> exchanged;

    SAVED(chancesBought, signs, sorties, searches, bought, exchanged)
};

struct HunterDays {
    HunterDay local, cross;

    SAVED(local, cross)
};

bool isCross(const HuntRules& rules)
{
    return rules.layout == Layout::crossServer;
}

HunterDay& today(const Context& context, const HuntRules& rules)
{
    HunterDays& days = context.today<HunterDays>();
    return isCross(rules) ? days.cross : days.local;
}

void refuseUnless(bool condition, std::string_view message)
{
    if (!condition)
        refuse(message, Stat::eventRefused);
}

Value awardRows(const Awards& awards)
{
    return Value::listOf(awards, [](const AwardEntry& entry) { return entry.toValue(); });
}

const ActiveTimeDetail& runningSchedule(const Context& context, const HuntRules& rules)
{
    const ActiveTimeDetail* schedule = scheduleOf(context, rules);
    refuseUnless(schedule != nullptr, "Событие завершено");
    return *schedule;
}

void requirePlaying(const Context& context, const HuntRules& rules)
{
    const ActiveTimeDetail& schedule = runningSchedule(context, rules);
    refuseUnless(rules.takesPart(context), "Вы временно не можете участвовать в событии");
    refuseUnless(eventPhase::getTimeStatus(schedule, context.now(), rules.phases).state == eventPhase::Daily::inHours,
                 "Событие завершено");
}

const DemonNpcRow& npcRow(const Context& context, const HuntRules& rules, int npcID)
{
    return required(rules.npc(context.tables(), npcID));
}

Awards killAwardOf(const Context& context, const HuntRules& rules, int npcID)
{
    const DemonKillAwardRow* row = rules.killAward(context.tables(), npcID);
    return row ? row->rewardFormat : Awards{};
}

/// The day's enemies and chests, laid out afresh each day.
HuntDay& huntDay(const Context& context, const HuntRules& rules)
{
    HuntDay& day = context.world<HuntDays>().byKey[rules.dayKey(context) * 2 + (isCross(rules) ? 1 : 0)];
    if (day.day == context.day())
        return day;
    day = {.day = context.day()};
    int index = 0;
    const auto add = [&](int npcID, int count) {
        const DemonNpcRow* row = rules.npc(context.tables(), npcID);
        if (!row)
            return;
        for (int i = 0; i < count; ++i)
            day.npcs[++index] = {.npcID = npcID, .health = row->maxBlood};
    };
    add(enemyHunts::bossID, 1);
    for (int npcID = enemyHunts::firstEnemyID; npcID <= enemyHunts::lastEnemyID; ++npcID)
        add(npcID, enemiesOfAKind);
    for (int npcID = enemyHunts::firstChestID; npcID <= enemyHunts::lastChestID; ++npcID)
        add(npcID, chestsOfAKind);
    return day;
}

HuntNpc& npcAt(const Context& context, const HuntRules& rules, int index)
{
    HuntDay& day = huntDay(context, rules);
    const auto found = day.npcs.find(index);
    require(found != day.npcs.end(), "Нет такого противника");
    return found->second;
}

int sharedCount(const Context& context, const HuntRules& rules)
{
    const int sharer = rules.sharerOf(context);
    if (sharer == 0)
        return 0;
    const HuntDay& day = huntDay(context, rules);
    return static_cast<int>(std::ranges::count_if(
        day.npcs, [&](const auto& entry) { return entry.second.sharedBy == sharer && !entry.second.isResolved(); }));
}

/// What the role met goes to its alliance's or group's shared list, while that has room.
void share(const Context& context, const HuntRules& rules, HuntNpc& npc)
{
    const int sharer = rules.sharerOf(context);
    if (npc.isResolved() || sharer == 0 || npc.sharedBy != 0 || sharedCount(context, rules) >= sharedCap)
        return;
    npc.sharedBy = sharer;
    npc.sharedAt = context.now();
    npc.finderName = context.role().nickName;
}

/// The find that the player leaves is shared.
void leaveFind(const Context& context, const HuntRules& rules, Hunter& hunter)
{
    if (hunter.lastIndex == 0)
        return;
    HuntNpc& npc = npcAt(context, rules, hunter.lastIndex);
    hunter.lastIndex = 0;
    share(context, rules, npc);
}

void addNotice(const Context& context, const HuntRules& rules, int npcID, const Awards& awards)
{
    HuntDay& day = huntDay(context, rules);
    const int key = day.notices.empty() ? 1 : day.notices.rbegin()->first + 1;
    day.notices[key] = {
        .name = context.role().nickName, .npcID = npcID, .awards = awards, .server = context.role().areaType};
}

void markBeaten(const Context& context, const HuntRules& rules, HuntNpc& npc, const Awards& awards)
{
    npc.beatID = context.role().userID;
    npc.beatName = context.role().nickName;
    npc.beatServer = context.role().areaType;
    npc.beatAwards = awards;
    npc.beatOrder = ++huntDay(context, rules).beaten;
    addNotice(context, rules, npc.npcID, awards);
}

/// A row per id: the boss's health in percent and who killed it, else how many of the id are left today.
Value npcRows(const Context& context, const HuntRules& rules)
{
    const HuntDay& day = huntDay(context, rules);
    Value rows = Value::list();
    for (int npcID = 1; npcID <= enemyHunts::npcKinds; ++npcID) {
        Value row = Value::list(npcID, 0, 0, 0);
        if (npcID == enemyHunts::bossID) {
            const auto boss = std::ranges::find_if(
                day.npcs, [](const auto& entry) { return entry.second.npcID == enemyHunts::bossID; });
            double percent = 0;
            std::string killer;
            int killerServer = 0;
            if (boss != day.npcs.end()) {
                const Amount full = npcRow(context, rules, enemyHunts::bossID).maxBlood;
                percent = full > 0 ? static_cast<double>(std::max<Amount>(boss->second.health, 0)) * 100.0 /
                                         static_cast<double>(full)
                                   : 0;
                killer = boss->second.beatName;
                killerServer = boss->second.beatServer;
            }
            row.push(percent);
            row.push(killer);
            if (isCross(rules))
                row.push(killerServer);
        } else {
            row.push(static_cast<int>(std::ranges::count_if(day.npcs, [&](const auto& entry) {
                return entry.second.npcID == npcID && !entry.second.isResolved();
            })));
        }
        rows.push(std::move(row));
    }
    return rows;
}

/// The ticker's rows: across servers the awards at [4] and the server after them, on one server the awards at [5].
Value noticeRows(const Context& context, const HuntRules& rules)
{
    const HuntDay& day = huntDay(context, rules);
    Value rows = Value::list();
    std::size_t skip = day.notices.size() > noticesShown ? day.notices.size() - noticesShown : 0;
    for (const auto& [key, notice] : day.notices) {
        if (skip > 0) {
            --skip;
            continue;
        }
        if (isCross(rules))
            rows.push(Value::list(notice.name, 0, notice.npcID, awardRows(notice.awards), notice.server));
        else
            rows.push(Value::list(notice.name, 0, notice.npcID, 0, awardRows(notice.awards)));
    }
    return rows;
}

/// The first five of the counts: chances, their clock, bought today, the shared ones and their cap.
Value chanceInfo(const Context& context, const HuntRules& rules)
{
    const Hunter& hunter = hunterOf(context, rules);
    return Value::list(hunter.chances, hunter.chanceClock, today(context, rules).chancesBought,
                       sharedCount(context, rules), sharedCap);
}

/// One blow by the context's player; gives the damage dealt and the score it earned.
std::pair<Amount, Amount> strike(const Context& context, const HuntRules& rules, HuntNpc& npc, Amount damage)
{
    const Amount dealt = std::min(damage, npc.health);
    npc.health -= dealt;
    npc.damage[context.role().userID] += dealt;
    Amount score = std::max<Amount>(1, dealt / damagePerPoint);
    Hunter& hunter = hunterOf(context, rules);
    if (npc.health <= 0) {
        const Awards award = killAwardOf(context, rules, npc.npcID);
        if (!award.empty())
            score += award.front().amount;
        markBeaten(context, rules, npc, award);
    }
    hunter.score += score;
    hunter.points += score;
    return {dealt, score};
}

/// The chest goes to the context's player, its key spent by the caller.
void takeChest(const Context& context, const HuntRules& rules, HuntNpc& npc)
{
    const DemonNpcRow& row = npcRow(context, rules, npc.npcID);
    markBeaten(context, rules, npc, row.boxAward);
}

/// The simulated hunters of the day, those of other servers first.
std::vector<const Role*> simulatedHunters(const Context& context, const HuntRules& rules)
{
    std::vector<const Role*> rivals = rules.players(context);
    std::erase_if(rivals, [](const Role* role) { return !role->isSimulated(); });
    std::ranges::stable_partition(rivals, [&](const Role* role) { return role->areaType != context.role().areaType; });
    return rivals;
}

/// What lies shared is taken up by simulated hunters who share it: every so often one strikes a shared enemy, or
/// opens a shared chest before anybody else does.
void followTime(const Context& context, const HuntRules& rules)
{
    const auto hunters = simulatedHunters(context, rules);
    for (auto& [index, npc] : huntDay(context, rules).npcs) {
        if (npc.sharedBy == 0 || npc.isResolved())
            continue;
        std::vector<const Role*> sharers;
        for (const Role* hunter : hunters)
            if (rules.sharerOf(context.as(hunter->userID)) == npc.sharedBy)
                sharers.push_back(hunter);
        if (sharers.empty())
            continue;
        const int due = static_cast<int>((context.now() - npc.sharedAt) / simulatedDelay);
        for (; npc.simulatedTurns < due && !npc.isResolved(); ++npc.simulatedTurns) {
            Context as = context.as(sharers[static_cast<std::size_t>(npc.simulatedTurns) % sharers.size()]->userID);
            if (enemyHunts::isChest(npc.npcID))
                takeChest(as, rules, npc);
            else
                strike(as, rules, npc, npcRow(context, rules, npc.npcID).maxBlood / simulatedBlowShare);
        }
    }
}

Value damageRows(const Context& context, const HuntRules& rules, const HuntNpc& npc)
{
    std::vector<std::pair<int, Amount>> rows(npc.damage.begin(), npc.damage.end());
    std::ranges::stable_sort(rows, std::greater{}, &std::pair<int, Amount>::second);
    return Value::listOf(rows, [&](const std::pair<int, Amount>& entry) {
        const Role& player = required(context.findPlayer(entry.first));
        if (isCross(rules))
            return Value::list(player.areaType, player.nickName, 0, entry.second, player.userID);
        return Value::list(player.nickName, 0, entry.second, player.userID, player.honorID);
    });
}

Value enemyRow(const Context& context, const HuntRules& rules, int index, const HuntNpc& npc)
{
    Value row = Value::list(index, npc.npcID, npc.health, npcRow(context, rules, npc.npcID).maxBlood, npc.beatName);
    if (isCross(rules))
        row.push(npc.beatServer);
    return row;
}

/// Whether the player may fight or open it: met by his own search, or shared with him.
bool mayFight(const Context& context, const HuntRules& rules, const Hunter& hunter, int index, const HuntNpc& npc)
{
    return index == hunter.lastIndex || index == hunter.fightIndex ||
           (npc.sharedBy != 0 && npc.sharedBy == rules.sharerOf(context)) || npc.damage.contains(context.role().userID);
}

int signPercent(const Context& context, const HuntRules& rules)
{
    const DemonShopRow* row = rules.offer(context.tables(), strengtheningSign::buyID);
    return row && !row->rewardFormat.empty() ? row->rewardFormat.front().sub : 0;
}

Value enter(Request& request, const HuntRules& rules)
{
    runningSchedule(request, rules);
    refuseUnless(rules.takesPart(request), "Вы временно не можете участвовать в событии");
    const HunterDay& day = today(request, rules);
    const DemonShopRow* signRow = rules.offer(request.tables(), strengtheningSign::buyID);
    const Value sign =
        signRow && !signRow->rewardFormat.empty() ? signRow->rewardFormat.front().toValue() : Value::list();
    return {{"info", Value::list(sharedListSeconds, 0, day.signs, std::move(sign))}, {"refresh", tomb::pollTable()}};
}

Value enterFight(Request& request, const HuntRules& rules)
{
    runningSchedule(request, rules);
    followTime(request, rules);
    const auto intoType = request.choice("intoType", enemyHunts::IntoType::fromMain, enemyHunts::IntoType::back);
    Hunter& hunter = hunterOf(request, rules);
    if (intoType == enemyHunts::IntoType::back && hunter.lastIndex != 0)
        leaveFind(request, rules, hunter);
    hunter.fightIndex = 0;
    Value info = chanceInfo(request, rules);
    const int lastID = hunter.lastIndex != 0 ? npcAt(request, rules, hunter.lastIndex).npcID : 0;
    info.push(hunter.lastIndex);
    info.push(lastID);
    const auto rows = personalRanking(request, rules);
    const int place = personalPlace(request, rules);
    Value answer{{"tNotice", noticeRows(request, rules)},
                 {"npc", npcRows(request, rules)},
                 {"rank", Value::listOf(rows, [](const auto& row) {
                      return Value::list(row.first->nickName, 0, row.second, row.first->userID);
                  })}};
    const Value own =
        Value::list(place > 0 ? Value(place) : Value("Без рейтинга"), hunter.score, request.role().nickName);
    if (isCross(rules)) {
        answer.set("myrank", own);
    } else {
        info.push(rules.sharerOf(request));
        answer.set("my", own);
        answer.set("welfare", reportStateWelfare(request));
    }
    answer.set("info", std::move(info));
    return answer;
}

Value explore(Request& request, const HuntRules& rules)
{
    requirePlaying(request, rules);
    Hunter& hunter = hunterOf(request, rules);
    refuseUnless(hunter.chances > 0, "Не хватает возможностей поиска");
    leaveFind(request, rules, hunter);
    HuntDay& day = huntDay(request, rules);
    std::vector<int> open;
    for (const auto& [index, npc] : day.npcs)
        if (!npc.isResolved() && npc.sharedBy == 0)
            open.push_back(index);
    Value found = Value::list(static_cast<int>(Found::nothing), 0, 0);
    if (!open.empty()) {
        HunterDay& days = today(request, rules);
        const unsigned roll =
            static_cast<unsigned>(request.role().userID * 7919 + days.searches * 104729 + day.day) * 2654435761u >> 8;
        ++days.searches;
        const int index = open[roll % open.size()];
        const HuntNpc& npc = day.npcs.at(index);
        --hunter.chances;
        hunter.chanceClock = request.now();
        hunter.lastIndex = index;
        found = Value::list(static_cast<int>(enemyHunts::isChest(npc.npcID) ? Found::chest : Found::enemy), npc.npcID,
                            index);
    }
    return {{"npc", std::move(found)}, {"info", chanceInfo(request, rules)}};
}

Value buyChance(Request& request, const HuntRules& rules)
{
    requirePlaying(request, rules);
    Hunter& hunter = hunterOf(request, rules);
    refuseUnless(hunter.chances <= 0, "У вас достаточно возможностей поиска, пополнение не требуется");
    HunterDay& day = today(request, rules);
    request.pay(Resource::gold, exploreChance::price(day.chancesBought, enemyHunts::chanceBasePrice));
    ++day.chancesBought;
    ++hunter.chances;
    hunter.chanceClock = request.now();
    // The gold follows the counts: at [9] on one server, at [8] across servers.
    Value info = chanceInfo(request, rules);
    for (int unused = 0; unused < (isCross(rules) ? 2 : 3); ++unused)
        info.push(0);
    info.push(request.role().gold);
    return {{"info", std::move(info)}, {"tNotice", noticeRows(request, rules)}, {"npc", npcRows(request, rules)}};
}

Value fightAnswer(const Context& context, const HuntRules& rules, int index, const HuntNpc& npc, bool isMyKill,
                  Amount score, Amount dealt)
{
    const Awards award = killAwardOf(context, rules, npc.npcID);
    return {
        {"info", Value::list(0, 0, 0, isMyKill ? 1 : 0, awardRows(award), score, dealt, sharedCount(context, rules))},
        {"npc", enemyRow(context, rules, index, npc)},
        {"servant", today(context, rules).sorties.rows()},
        {"damage", damageRows(context, rules, npc)}};
}

Value joinFight(Request& request, const HuntRules& rules)
{
    runningSchedule(request, rules);
    followTime(request, rules);
    const int index = request.integer("npcIndex");
    Hunter& hunter = hunterOf(request, rules);
    HuntNpc& npc = npcAt(request, rules, index);
    require(!enemyHunts::isChest(npc.npcID), "Здесь нет противника");
    require(mayFight(request, rules, hunter, index, npc), "Этот противник вам не встречался");
    if (hunter.lastIndex == index)
        hunter.lastIndex = 0;
    hunter.fightIndex = index;
    return fightAnswer(request, rules, index, npc, false, 0, 0);
}

Value startFight(Request& request, const HuntRules& rules)
{
    requirePlaying(request, rules);
    Hunter& hunter = hunterOf(request, rules);
    require(hunter.fightIndex != 0, "Вы не вступили в бой");
    const int index = hunter.fightIndex;
    HuntNpc& npc = npcAt(request, rules, index);
    if (!isCross(rules))
        if (auto changed = stateWelfareChange(request))
            return std::move(*changed);
    Amount dealt = 0, score = 0;
    bool isMyKill = false;
    if (npc.health > 0) {
        HunterDay& day = today(request, rules);
        const int servantID = request.integer("servantID");
        const Role& role = request.role();
        const Servant& servant = day.sorties.send(role, servantID);
        // The power is the server's own count, with the signs, and on one server the state's bonus; what the client
        // sends is only what it showed.
        const double bonus = isCross(rules) ? 0 : stateFightBonus(request, servantID);
        const Amount power = ServantStats(request.tables(), role).getFightValue(servant, bonus);
        std::tie(dealt, score) =
            strike(request, rules, npc, strengtheningSign::signedPower(power, day.signs, signPercent(request, rules)));
        isMyKill = npc.health <= 0;
        if (isMyKill)
            request.grant(killAwardOf(request, rules, npc.npcID));
    }
    return fightAnswer(request, rules, index, npc, isMyKill, score, dealt);
}

Value openChest(Request& request, const HuntRules& rules)
{
    requirePlaying(request, rules);
    followTime(request, rules);
    const int index = request.integer("npcIndex");
    Hunter& hunter = hunterOf(request, rules);
    HuntNpc& npc = npcAt(request, rules, index);
    require(enemyHunts::isChest(npc.npcID), "Здесь нет сундука");
    require(mayFight(request, rules, hunter, index, npc), "Этот сундук вам не встречался");
    if (hunter.lastIndex == index)
        hunter.lastIndex = 0;
    const DemonNpcRow& row = npcRow(request, rules, npc.npcID);
    std::string taken;
    if (npc.isResolved()) {
        taken = "Игрок " + npc.beatName + " опередил вас и уже открыл этот сундук";
    } else {
        request.payItem(row.npcOpen);
        request.grant(row.boxAward);
        takeChest(request, rules, npc);
    }
    return {{"reward", awardRows(row.boxAward)},
            {"open", Value::list(taken)},
            {"info", chanceInfo(request, rules)},
            {"tNotice", noticeRows(request, rules)},
            {"npc", npcRows(request, rules)}};
}

/// The shared list: what still stands, or what was beaten, the last beaten first.
Value sharedRows(Request& request, const HuntRules& rules)
{
    runningSchedule(request, rules);
    followTime(request, rules);
    const auto scan = request.choice("scanType", ScanType::standing, ScanType::beaten);
    const int sharer = rules.sharerOf(request);
    Value rows = Value::list();
    for (const auto& [index, npc] : huntDay(request, rules).npcs) {
        if (sharer == 0 || npc.sharedBy != sharer || npc.isResolved() != (scan == ScanType::beaten))
            continue;
        const Amount full = npcRow(request, rules, npc.npcID).maxBlood;
        Value row = Value::list(index, npc.npcID, 0, std::max<Amount>(npc.health, 0), full, npc.finderName,
                                npc.beatName, awardRows(npc.beatAwards), npc.beatOrder);
        if (isCross(rules))
            row.push(npc.beatServer);
        rows.push(std::move(row));
    }
    Value answer{{"info", std::move(rows)}};
    if (!isCross(rules))
        answer.set("other", Value::list(sharer));
    return answer;
}

Value shopState(Request& request, const HuntRules& rules)
{
    const HunterDay& day = today(request, rules);
    const auto counts = [](const std::map<int, int>& map) {
        return Value::listOf(map, [](const auto& entry) { return Value::list(entry.first, entry.second); });
    };
    return {{"info", Value::list(hunterOf(request, rules).points, request.role().gold, day.signs)},
            {"buy", counts(day.bought)},
            {"exchange", counts(day.exchanged)}};
}

Value buy(Request& request, const HuntRules& rules)
{
    const ActiveTimeDetail& schedule = runningSchedule(request, rules);
    refuseUnless(eventPhase::getTimeStatus(schedule, request.now(), rules.phases).state == eventPhase::Daily::inHours,
                 "Можно приобрести только во время события");
    const DemonShopRow* offer = rules.offer(request.tables(), request.integer("buyID"));
    require(offer != nullptr, "Нет такого товара");
    HunterDay& day = today(request, rules);
    return tomb::buyFromSignShop(request, *offer, day.signs, day.bought);
}

Value exchange(Request& request, const HuntRules& rules)
{
    const int exchangeID = request.integer("exchangeID");
    const DemonExchangeRow* row = rules.exchange(request.tables(), exchangeID);
    require(row != nullptr, "Нет такого обмена");
    int& times = today(request, rules).exchanged[exchangeID];
    refuseUnless(eventShop::timesLeft(row->limitTimes, times) > 0, "Возможности обмена закончились!");
    const Amount price =
        numlib::sumNeedPoint({.needIntegral = row->integral, .hadExhange = times, .mutiple = row->mutiple});
    Hunter& hunter = hunterOf(request, rules);
    refuseUnless(hunter.points >= price, "Не хватает очков");
    hunter.points -= price;
    ++times;
    return {{"info", Value::list(hunter.points, request.grant(row->reward))}};
}

} // namespace

const ActiveTimeDetail* scheduleOf(const Context& context, const HuntRules& rules)
{
    return eventPhase::scheduleOf(context.tables().find<ActiveTimeRow>(rules.phases.group), rules.phases);
}

bool isSettled(const Context& context, const HuntRules& rules)
{
    const ActiveTimeDetail* schedule = scheduleOf(context, rules);
    return schedule && eventPhase::getComputetime(*schedule, context.now());
}

Hunter& hunterOf(const Context& context, const HuntRules& rules)
{
    Hunters& hunters = context.state<Hunters>();
    Hunter& hunter = isCross(rules) ? hunters.cross : hunters.local;
    const ActiveTimeDetail* schedule = scheduleOf(context, rules);
    const Seconds round = schedule ? schedule->aStart : 0;
    if (hunter.round != round)
        hunter = {.round = round};
    if (hunter.chanceDay != context.day()) {
        hunter.chanceDay = context.day();
        hunter.chances = dailyChances;
        hunter.chanceClock = context.now();
        hunter.lastIndex = 0;
        hunter.fightIndex = 0;
    }
    const OfficeRow* office = context.tables().find<OfficeRow>(context.role().officeLV);
    const int span = office ? rules.spanOf(*office) : 60;
    // Chances come back one by one while none is left.
    while (hunter.chances <= 0 && context.now() >= exploreChance::returnsAt(hunter.chanceClock, span)) {
        hunter.chanceClock = exploreChance::returnsAt(hunter.chanceClock, span);
        ++hunter.chances;
    }
    return hunter;
}

std::vector<std::pair<const Role*, Amount>> personalRanking(const Context& context, const HuntRules& rules)
{
    std::vector<std::pair<const Role*, Amount>> rows;
    for (const Role* player : rules.players(context)) {
        Context as = context.as(player->userID);
        const Amount score = hunterOf(as, rules).score;
        if (score > 0)
            rows.emplace_back(player, score);
    }
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first->userID < b.first->userID;
    });
    return rows;
}

int personalPlace(const Context& context, const HuntRules& rules)
{
    const auto rows = personalRanking(context, rules);
    const auto found =
        std::ranges::find(rows, context.role().userID, [](const auto& row) { return row.first->userID; });
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
}

void restoreSortie(Context& context, const HuntRules& rules, int servantID)
{
    today(context, rules).sorties.restore(servantID);
}

void registerCommands(Registry& registry, const HuntRules& rules, const enemyHunts::Commands& commands)
{
    const auto bind = [&](std::string_view cmd, Value (*handler)(Request&, const HuntRules&)) {
        registry.on(cmd, [rules, handler](Request& request) { return handler(request, rules); });
    };
    bind(commands.enter, enter);
    bind(commands.shop, shopState);
    bind(commands.exchange, exchange);
    bind(commands.buy, buy);
    bind(commands.hub, enterFight);
    bind(commands.search, explore);
    bind(commands.buyChance, buyChance);
    bind(commands.chest, openChest);
    bind(commands.join, joinFight);
    bind(commands.blow, startFight);
    bind(commands.shared, sharedRows);
}

void registerControls(Registry& registry, std::string_view prefix, const HuntRules& rules)
{
    // `…Meet INDEX`: the player meets that enemy or chest of the day, as if a search had found it.
    registry.control(std::string(prefix) + "Meet", [rules](Context& context, const Arguments& args) {
        const int index = static_cast<int>(numberAt(args, 0));
        npcAt(context, rules, index);
        hunterOf(context, rules).lastIndex = index;
    });
    // `…Rival INDEX [DAMAGE]`: a simulated hunter, of another server where one can, strikes an enemy of the day or
    // opens a chest; index 0 is the enemy that the player fights.
    registry.control(std::string(prefix) + "Rival", [rules](Context& context, const Arguments& args) {
        const auto rivals = simulatedHunters(context, rules);
        require(!rivals.empty(), "no simulated player hunts there");
        Context as = context.as(rivals.front()->userID);
        const int index = static_cast<int>(numberAt(args, 0));
        HuntNpc& npc = npcAt(as, rules, index == 0 ? hunterOf(context, rules).fightIndex : index);
        require(!npc.isResolved(), "nothing left to beat there");
        if (enemyHunts::isChest(npc.npcID))
            takeChest(as, rules, npc);
        else
            strike(as, rules, npc, args.size() > 1 ? numberAt(args, 1) : 1);
    });
    // `…Share INDEX`: a simulated hunter who shares with the player met that enemy or chest and left it to him.
    registry.control(std::string(prefix) + "Share", [rules](Context& context, const Arguments& args) {
        const int sharer = rules.sharerOf(context);
        require(sharer != 0, "the player shares with nobody");
        for (const Role* rival : simulatedHunters(context, rules)) {
            Context as = context.as(rival->userID);
            if (rules.sharerOf(as) != sharer)
                continue;
            HuntNpc& npc = npcAt(as, rules, static_cast<int>(numberAt(args, 0)));
            share(as, rules, npc);
            require(npc.sharedBy == sharer, "that one cannot be shared");
            return;
        }
        refuse("no simulated player shares with the player");
    });
}

} // namespace server::enemyHunt

namespace server {

/// The veteran holds keys of every chest; both twins' chests open with the same keys.
void registerEnemyHuntDay(Registry& registry)
{
    registry.onSeed(Seed::veteran, [](Context& context) {
        constexpr int keysOfVeteran = 3;
        for (int npcID = enemyHunts::firstChestID; npcID <= enemyHunts::lastChestID; ++npcID)
            if (const auto* chest = context.tables().find<DemonNpcRow>(npcID))
                context.grant(AwardEntry::item(chest->npcOpen, keysOfVeteran));
    });
}

} // namespace server
