// The enemy hunt of one server: each day the server holds a set of enemies and chests; its players spend search
// chances to meet them at random, strike the enemies with their servants while every player shares their health, and
// open the chests with keys, the first opener taking the content. What a player meets and leaves goes to the alliance.
#include "devserver/core/sorties.hpp"
#include "devserver/features/alliances.hpp"
#include "devserver/features/states.hpp"
#include "devserver/features/tombGrid.hpp"
#include "rules/enemyHunts.hpp"
#include "rules/eventShop.hpp"
#include "rules/exploreChance.hpp"
#include "rules/servantRules.hpp"
#include "rules/stateRules.hpp"
#include "rules/strengtheningSign.hpp"
#include "rules/tables/rows/huntRows.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "util/numlib.hpp"

namespace server {
namespace {

using enemyHunts::Found;

/// How many of each kind the server holds a day: the boss once, each other enemy and each chest so often.
constexpr int enemiesOfAKind = 4;
constexpr int chestsOfAKind = 3;
/// The search chances of a day, and the cap on what an alliance holds at once.
constexpr int dailyChances = 6;
constexpr int allianceCap = 10;
/// The notices that the hub's ticker shows, the last ones.
constexpr std::size_t noticesShown = 8;
/// A blow earns a point for so much damage, and at least one.
constexpr Amount damagePerPoint = 100000;
/// Seconds during which the hub shows a fetched shared list again.
constexpr int sharedListSeconds = 30;

/// One enemy or chest of the day.
struct HuntNpc {
    int npcID = 0;
    Amount health = 0;
    /// Who killed the enemy or opened the chest; 0 while nobody has.
    int beatID = 0;
    std::string beatName;
    /// By user id.
    std::map<int, Amount> damage;
    /// Who met it and left it to his alliance; 0 while nobody has.
    int finderID = 0;
    std::string finderName;
    int allianceID = 0;

    bool isResolved() const { return beatID != 0; }

    SAVED(npcID, health, beatID, beatName, damage, finderID, finderName, allianceID)
};

struct HuntNotice {
    std::string name;
    int npcID = 0;
    Awards awards;

    SAVED(name, npcID, awards)
};

/// The day of one server's hunt.
struct HuntDay {
    int day = -1;
    /// By instance index, from 1.
    std::map<int, HuntNpc> npcs;
    std::map<int, HuntNotice> notices;

    SAVED(day, npcs, notices)
};

struct HuntDays {
    std::map<int, HuntDay> byServer;

    SAVED(byServer)
};

/// The role's part in one run of the event.
struct Hunter {
    Seconds round = 0;
    int chanceDay = -1;
    int chances = 0;
    Seconds chanceClock = 0;
    Amount score = 0;
    Amount points = 0;
    /// What the last search met and the player has not yet fought, opened or left; 0 for nothing.
    int lastIndex = 0;
    /// The enemy of the fight that the player joined last.
    int fightIndex = 0;
    std::string welfareSeen;

    SAVED(round, chanceDay, chances, chanceClock, score, points, lastIndex, fightIndex, welfareSeen)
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

void refuseUnless(bool condition, std::string_view message)
{
    if (!condition)
        refuse(message, Stat::eventRefused);
}

const ActiveTimeDetail* scheduleOf(const Context& context)
{
    return eventPhase::scheduleOf(context.tables().find<ActiveTimeRow>(enemyHunts::localPhases.group),
                                  enemyHunts::localPhases);
}

const ActiveTimeDetail& runningSchedule(const Context& context)
{
    const ActiveTimeDetail* schedule = scheduleOf(context);
    refuseUnless(schedule != nullptr, "Событие завершено");
    return *schedule;
}

void requirePlaying(const Context& context)
{
    const ActiveTimeDetail& schedule = runningSchedule(context);
    refuseUnless(eventPhase::getTimeStatus(schedule, context.now(), enemyHunts::localPhases).state ==
                     eventPhase::Daily::inHours,
                 "Событие завершено");
}

const DemonNpcRow& npcRow(const Context& context, int npcID)
{
    return required(context.tables().find<DemonNpcRow>(npcID));
}

/// The server's enemies and chests of today, laid out afresh each day.
HuntDay& huntDay(const Context& context)
{
    HuntDay& day = context.world<HuntDays>().byServer[context.role().areaType];
    if (day.day == context.day())
        return day;
    day = {.day = context.day()};
    int index = 0;
    const auto add = [&](int npcID, int count) {
        const DemonNpcRow* row = context.tables().find<DemonNpcRow>(npcID);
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

HuntNpc& npcAt(const Context& context, int index)
{
    HuntDay& day = huntDay(context);
    const auto found = day.npcs.find(index);
    require(found != day.npcs.end(), "Нет такого противника");
    return found->second;
}

Hunter& hunterOf(const Context& context)
{
    Hunter& hunter = context.state<Hunter>();
    const ActiveTimeDetail* schedule = scheduleOf(context);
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
    const int span = office ? office->demonSpanMinutes : 60;
    // Chances come back one by one while none is left.
    while (hunter.chances <= 0 && context.now() >= exploreChance::returnsAt(hunter.chanceClock, span)) {
        hunter.chanceClock = exploreChance::returnsAt(hunter.chanceClock, span);
        ++hunter.chances;
    }
    return hunter;
}

int allianceIdOf(const Context& context)
{
    const Alliance* alliance = allianceOf(context, context.role().userID);
    return alliance ? alliance->allianceID : 0;
}

int sharedCount(const Context& context)
{
    const int allianceID = allianceIdOf(context);
    if (allianceID == 0)
        return 0;
    const HuntDay& day = huntDay(context);
    return static_cast<int>(std::ranges::count_if(day.npcs, [&](const auto& entry) {
        return entry.second.allianceID == allianceID && !entry.second.isResolved();
    }));
}

/// The find that the player leaves goes to the alliance's shared list.
void leaveFind(const Context& context, Hunter& hunter)
{
    if (hunter.lastIndex == 0)
        return;
    HuntNpc& npc = npcAt(context, hunter.lastIndex);
    hunter.lastIndex = 0;
    const int allianceID = allianceIdOf(context);
    if (npc.isResolved() || allianceID == 0 || npc.allianceID != 0 || sharedCount(context) >= allianceCap)
        return;
    npc.allianceID = allianceID;
    npc.finderID = context.role().userID;
    npc.finderName = context.role().nickName;
}

void addNotice(const Context& context, int npcID, const Awards& awards)
{
    HuntDay& day = huntDay(context);
    const int key = day.notices.empty() ? 1 : day.notices.rbegin()->first + 1;
    day.notices[key] = {.name = context.role().nickName, .npcID = npcID, .awards = awards};
}

/// A row per id: the boss's health in percent and who killed it, else how many of the id are left today.
Value npcRows(const Context& context)
{
    const HuntDay& day = huntDay(context);
    Value rows = Value::list();
    for (int npcID = 1; npcID <= enemyHunts::npcKinds; ++npcID) {
        Value row = Value::list(npcID, 0, 0, 0);
        if (npcID == enemyHunts::bossID) {
            const auto boss = std::ranges::find_if(
                day.npcs, [](const auto& entry) { return entry.second.npcID == enemyHunts::bossID; });
            double percent = 0;
            std::string killer;
            if (boss != day.npcs.end()) {
                const Amount full = npcRow(context, enemyHunts::bossID).maxBlood;
                percent = full > 0 ? static_cast<double>(std::max<Amount>(boss->second.health, 0)) * 100.0 /
                                         static_cast<double>(full)
                                   : 0;
                killer = boss->second.beatName;
            }
            row.push(percent);
            row.push(killer);
        } else {
            row.push(static_cast<int>(std::ranges::count_if(day.npcs, [&](const auto& entry) {
                return entry.second.npcID == npcID && !entry.second.isResolved();
            })));
        }
        rows.push(std::move(row));
    }
    return rows;
}

Value noticeRows(const Context& context)
{
    const HuntDay& day = huntDay(context);
    Value rows = Value::list();
    std::size_t skip = day.notices.size() > noticesShown ? day.notices.size() - noticesShown : 0;
    for (const auto& [key, notice] : day.notices) {
        if (skip > 0) {
            --skip;
            continue;
        }
        Value awards = Value::listOf(notice.awards, [](const AwardEntry& entry) { return entry.toValue(); });
        rows.push(Value::list(notice.name, 0, notice.npcID, 0, std::move(awards)));
    }
    return rows;
}

std::vector<std::pair<const Role*, Amount>> personalRanking(const Context& context)
{
    std::vector<std::pair<const Role*, Amount>> rows;
    for (const Role* player : context.players(context.role().areaType)) {
        Context as = context.as(player->userID);
        const Amount score = hunterOf(as).score;
        if (score > 0)
            rows.emplace_back(player, score);
    }
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first->userID < b.first->userID;
    });
    return rows;
}

/// The first five of the counts: chances, their clock, bought today, the alliance's shared and its cap.
Value chanceInfo(const Context& context)
{
    const Hunter& hunter = hunterOf(context);
    return Value::list(hunter.chances, hunter.chanceClock, context.today<HunterDay>().chancesBought,
                       sharedCount(context), allianceCap);
}

Value enter(Request& request)
{
    runningSchedule(request);
    const HunterDay& day = request.today<HunterDay>();
    const DemonShopRow* signRow = request.tables().find<DemonShopRow>(strengtheningSign::buyID);
    const Value sign =
        signRow && !signRow->rewardFormat.empty() ? signRow->rewardFormat.front().toValue() : Value::list();
    return {{"info", Value::list(sharedListSeconds, 0, day.signs, std::move(sign))}, {"refresh", tomb::pollTable()}};
}

Value enterFight(Request& request)
{
    runningSchedule(request);
    const auto intoType = request.choice("intoType", enemyHunts::IntoType::fromMain, enemyHunts::IntoType::back);
    Hunter& hunter = hunterOf(request);
    if (intoType == enemyHunts::IntoType::back && hunter.lastIndex != 0)
        leaveFind(request, hunter);
    hunter.fightIndex = 0;
    Value info = chanceInfo(request);
    const int lastID = hunter.lastIndex != 0 ? npcAt(request, hunter.lastIndex).npcID : 0;
    info.push(hunter.lastIndex);
    info.push(lastID);
    info.push(allianceIdOf(request));
    const auto rows = personalRanking(request);
    const auto own = std::ranges::find(rows, request.role().userID, [](const auto& row) { return row.first->userID; });
    const int place = own == rows.end() ? 0 : static_cast<int>(own - rows.begin()) + 1;
    return {
        {"info", std::move(info)},
        {"tNotice", noticeRows(request)},
        {"npc", npcRows(request)},
        {"my", Value::list(place > 0 ? Value(place) : Value("Без рейтинга"), hunter.score, request.role().nickName)},
        {"rank",
         Value::listOf(
             rows, [](const auto& row) { return Value::list(row.first->nickName, 0, row.second, row.first->userID); })},
        {"welfare", reportStateWelfare(request)}};
}

Value explore(Request& request)
{
    requirePlaying(request);
    Hunter& hunter = hunterOf(request);
    refuseUnless(hunter.chances > 0, "Не хватает возможностей поиска");
    leaveFind(request, hunter);
    HuntDay& day = huntDay(request);
    std::vector<int> open;
    for (const auto& [index, npc] : day.npcs)
        if (!npc.isResolved() && npc.allianceID == 0)
            open.push_back(index);
    Value found = Value::list(static_cast<int>(Found::nothing), 0, 0);
    if (!open.empty()) {
        HunterDay& today = request.today<HunterDay>();
        const unsigned roll =
            static_cast<unsigned>(request.role().userID * 7919 + today.searches * 104729 + day.day) * 2654435761u >> 8;
        ++today.searches;
        const int index = open[roll % open.size()];
        const HuntNpc& npc = day.npcs.at(index);
        --hunter.chances;
        hunter.chanceClock = request.now();
        hunter.lastIndex = index;
        found = Value::list(static_cast<int>(enemyHunts::isChest(npc.npcID) ? Found::chest : Found::enemy), npc.npcID,
                            index);
    }
    return {{"npc", std::move(found)}, {"info", chanceInfo(request)}};
}

Value buyChance(Request& request)
{
    requirePlaying(request);
    Hunter& hunter = hunterOf(request);
    refuseUnless(hunter.chances <= 0, "У вас достаточно возможностей поиска, пополнение не требуется");
    HunterDay& day = request.today<HunterDay>();
    request.pay(Resource::gold, exploreChance::price(day.chancesBought, enemyHunts::chanceBasePrice));
    ++day.chancesBought;
    ++hunter.chances;
    hunter.chanceClock = request.now();
    // The gold follows the counts of the hub's entry, at [9].
    Value info = chanceInfo(request);
    for (int unused = 0; unused < 3; ++unused)
        info.push(0);
    info.push(request.role().gold);
    return {{"info", std::move(info)}, {"tNotice", noticeRows(request)}, {"npc", npcRows(request)}};
}

Value damageRows(const Context& context, const HuntNpc& npc)
{
    std::vector<std::pair<int, Amount>> rows(npc.damage.begin(), npc.damage.end());
    std::ranges::stable_sort(rows, std::greater{}, &std::pair<int, Amount>::second);
    return Value::listOf(rows, [&](const std::pair<int, Amount>& entry) {
        const Role& player = required(context.findPlayer(entry.first));
        return Value::list(player.nickName, 0, entry.second, player.userID, player.honorID);
    });
}

Value enemyRow(const Context& context, int index, const HuntNpc& npc)
{
    return Value::list(index, npc.npcID, npc.health, npcRow(context, npc.npcID).maxBlood, npc.beatName);
}

Awards killAwardOf(const Context& context, int npcID)
{
    const auto* row = context.tables().find<DemonKillAwardRow>(npcID);
    return row ? row->rewardFormat : Awards{};
}

/// Whether the player may fight or open it: met by his own search, or left to his alliance.
bool mayFight(const Context& context, const Hunter& hunter, int index, const HuntNpc& npc)
{
    return index == hunter.lastIndex || index == hunter.fightIndex ||
           (npc.allianceID != 0 && npc.allianceID == allianceIdOf(context)) ||
           npc.damage.contains(context.role().userID);
}

int signPercent(const Context& context)
{
    const DemonShopRow* row = context.tables().find<DemonShopRow>(strengtheningSign::buyID);
    return row && !row->rewardFormat.empty() ? row->rewardFormat.front().sub : 0;
}

/// One blow by the context's player; gives the damage dealt and the score it earned.
std::pair<Amount, Amount> strike(const Context& context, HuntNpc& npc, Amount damage)
{
    const Amount dealt = std::min(damage, npc.health);
    npc.health -= dealt;
    npc.damage[context.role().userID] += dealt;
    Amount score = std::max<Amount>(1, dealt / damagePerPoint);
    Hunter& hunter = hunterOf(context);
    if (npc.health <= 0) {
        npc.beatID = context.role().userID;
        npc.beatName = context.role().nickName;
        const Awards award = killAwardOf(context, npc.npcID);
        if (!award.empty())
            score += award.front().amount;
        addNotice(context, npc.npcID, award);
    }
    hunter.score += score;
    hunter.points += score;
    return {dealt, score};
}

Value fightAnswer(const Context& context, int index, const HuntNpc& npc, bool isMyKill, Amount score, Amount dealt)
{
    const Awards award = killAwardOf(context, npc.npcID);
    Value awards = Value::listOf(award, [](const AwardEntry& entry) { return entry.toValue(); });
    return {{"info", Value::list(0, 0, 0, isMyKill ? 1 : 0, std::move(awards), score, dealt, sharedCount(context))},
            {"npc", enemyRow(context, index, npc)},
            {"servant", context.today<HunterDay>().sorties.rows()},
            {"damage", damageRows(context, npc)}};
}

Value joinFight(Request& request)
{
    runningSchedule(request);
    const int index = request.integer("npcIndex");
    Hunter& hunter = hunterOf(request);
    HuntNpc& npc = npcAt(request, index);
    require(!enemyHunts::isChest(npc.npcID), "Здесь нет противника");
    require(mayFight(request, hunter, index, npc), "Этот противник вам не встречался");
    if (hunter.lastIndex == index)
        hunter.lastIndex = 0;
    hunter.fightIndex = index;
    return fightAnswer(request, index, npc, false, 0, 0);
}

Value startFight(Request& request)
{
    requirePlaying(request);
    Hunter& hunter = hunterOf(request);
    require(hunter.fightIndex != 0, "Вы не вступили в бой");
    const int index = hunter.fightIndex;
    HuntNpc& npc = npcAt(request, index);
    if (auto changed = stateWelfareChange(request))
        return std::move(*changed);
    Amount dealt = 0, score = 0;
    bool isMyKill = false;
    if (npc.health > 0) {
        HunterDay& day = request.today<HunterDay>();
        const int servantID = request.integer("servantID");
        const Role& role = request.role();
        const Servant& servant = day.sorties.send(role, servantID);
        // The power is the server's own count, with the state's bonus and the signs; what the client sends is
        // only what it showed.
        const Amount power =
            ServantStats(request.tables(), role).getFightValue(servant, stateFightBonus(request, servantID));
        std::tie(dealt, score) =
            strike(request, npc, strengtheningSign::signedPower(power, day.signs, signPercent(request)));
        isMyKill = npc.health <= 0;
        if (isMyKill)
            request.grant(killAwardOf(request, npc.npcID));
    }
    return fightAnswer(request, index, npc, isMyKill, score, dealt);
}

Value openChest(Request& request)
{
    requirePlaying(request);
    const int index = request.integer("npcIndex");
    Hunter& hunter = hunterOf(request);
    HuntNpc& npc = npcAt(request, index);
    require(enemyHunts::isChest(npc.npcID), "Здесь нет сундука");
    require(mayFight(request, hunter, index, npc), "Этот сундук вам не встречался");
    if (hunter.lastIndex == index)
        hunter.lastIndex = 0;
    const DemonNpcRow& row = npcRow(request, npc.npcID);
    std::string taken;
    if (npc.isResolved()) {
        taken = "Игрок " + npc.beatName + " опередил вас и уже открыл этот сундук";
    } else {
        request.payItem(row.npcOpen);
        npc.beatID = request.role().userID;
        npc.beatName = request.role().nickName;
        request.grant(row.boxAward);
        addNotice(request, npc.npcID, row.boxAward);
    }
    Value info = chanceInfo(request);
    return {{"reward", Value::listOf(row.boxAward, [](const AwardEntry& entry) { return entry.toValue(); })},
            {"open", Value::list(taken)},
            {"info", std::move(info)},
            {"tNotice", noticeRows(request)},
            {"npc", npcRows(request)}};
}

Value shopState(Request& request)
{
    const HunterDay& day = request.today<HunterDay>();
    const auto counts = [](const std::map<int, int>& map) {
        return Value::listOf(map, [](const auto& entry) { return Value::list(entry.first, entry.second); });
    };
    return {{"info", Value::list(hunterOf(request).points, request.role().gold, day.signs)},
            {"buy", counts(day.bought)},
            {"exchange", counts(day.exchanged)}};
}

Value buy(Request& request)
{
    const ActiveTimeDetail& schedule = runningSchedule(request);
    refuseUnless(eventPhase::getTimeStatus(schedule, request.now(), enemyHunts::localPhases).state ==
                     eventPhase::Daily::inHours,
                 "Можно приобрести только во время события");
    const int buyID = request.integer("buyID");
    const DemonShopRow* offer = request.tables().find<DemonShopRow>(buyID);
    require(offer != nullptr, "Нет такого товара");
    HunterDay& day = request.today<HunterDay>();
    return tomb::buyFromSignShop(request, *offer, day.signs, day.bought);
}

Value exchange(Request& request)
{
    const int exchangeID = request.integer("exchangeID");
    const DemonExchangeRow* row = request.tables().find<DemonExchangeRow>(exchangeID);
    require(row != nullptr, "Нет такого обмена");
    int& times = request.today<HunterDay>().exchanged[exchangeID];
    refuseUnless(eventShop::timesLeft(row->limitTimes, times) > 0, "Возможности обмена закончились!");
    const Amount price =
        numlib::sumNeedPoint({.needIntegral = row->integral, .hadExhange = times, .mutiple = row->mutiple});
    Hunter& hunter = hunterOf(request);
    refuseUnless(hunter.points >= price, "Не хватает очков");
    hunter.points -= price;
    ++times;
    return {{"info", Value::list(hunter.points, request.grant(row->reward))}};
}

void restore(Request& request, int servantID)
{
    request.today<HunterDay>().sorties.restore(servantID);
}

} // namespace

void registerEnemyHunt(Registry& registry)
{
    registry.on("091600", enter);
    registry.on("091601", shopState);
    registry.on("091602", exchange);
    registry.on("091603", buy);
    registry.on("091604", enterFight);
    registry.on("091605", explore);
    registry.on("091606", buyChance);
    registry.on("091607", openChest);
    registry.on("091608", joinFight);
    registry.on("091609", startFight);
    registry.onRestoreServant(enemyHunts::huntSortie, restore);
    // The veteran holds keys of every chest.
    registry.onSeed(Seed::veteran, [](Context& context) {
        constexpr int keysOfVeteran = 3;
        for (int npcID = enemyHunts::firstChestID; npcID <= enemyHunts::lastChestID; ++npcID)
            if (const auto* chest = context.tables().find<DemonNpcRow>(npcID))
                context.grant(AwardEntry::item(chest->npcOpen, keysOfVeteran));
    });
    // `huntMeet INDEX`: the player meets that enemy or chest of the day, as if a search had found it.
    registry.control("huntMeet", [](Context& context, const Arguments& args) {
        const int index = static_cast<int>(numberAt(args, 0));
        npcAt(context, index);
        hunterOf(context).lastIndex = index;
    });
    // `huntRival INDEX DAMAGE`: a simulated player of the server strikes an enemy of the day; index 0 is the one the
    // player fights.
    registry.control("huntRival", [](Context& context, const Arguments& args) {
        std::vector<const Role*> rivals = context.players(context.role().areaType);
        std::erase_if(rivals, [](const Role* role) { return !role->isSimulated(); });
        require(!rivals.empty(), "no simulated player hunts on this server");
        Context as = context.as(rivals.front()->userID);
        const int index = static_cast<int>(numberAt(args, 0));
        HuntNpc& npc = npcAt(as, index == 0 ? hunterOf(context).fightIndex : index);
        require(!enemyHunts::isChest(npc.npcID) && npc.health > 0, "no living enemy there");
        strike(as, npc, args.size() > 1 ? numberAt(args, 1) : 1);
    });
}

} // namespace server
