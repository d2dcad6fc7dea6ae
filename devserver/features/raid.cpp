// The daily raid: an army that comes in waves during the first window, then its commander in the second, fought by
// every player of the server with one servant at a time while the server's simulated players strike beside them; the
// points that its fights bring and their exchange, the day's points table and the commander's killers, and the reward
// for a place in the commander's damage ranking.
#include "rules/commands/raid.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/core/sorties.hpp"
#include "devserver/features/states.hpp"
#include "rules/raidDay.hpp"
#include "rules/servantRules.hpp"
#include "rules/tables/rows/raidRow.hpp"

#include <fmt/format.h>

namespace server {
namespace {

constexpr int armySortie = 2;
/// A simulated player strikes the standing wave once every so often while the window runs, for a share of its health.
constexpr Seconds botInterval = 120;
constexpr Amount botBlowPercent = 35;
/// Points for a blow, one more for so much damage, and a bonus for the blow that destroys a wave.
constexpr Amount pointsPerBlow = 10;
constexpr Amount damagePerPoint = 100'000;
constexpr Amount pointsPerWave = 50;
/// The silver of destroying a wave, times its number.
constexpr Amount silverPerWave = 2000;
constexpr int pointItem = 8;
constexpr int bossSortie = 3;
/// The commander's health; the simulated players take a share of it every so often, and leave the last of it.
constexpr Amount bossHealth = 60'000'000;
constexpr Amount bossBotPercent = 3;
constexpr Amount bossLeftToPlayers = 5;
constexpr Amount bossKillGold = 100;

/// The rank reward by the last place of each band: gold and points.
struct RankBand {
    int lastPlace;
    Amount gold;
    Amount points;
};
constexpr RankBand rankBands[] = {{1, 500, 300}, {3, 300, 200}, {10, 150, 100}, {100, 50, 50}};
/// The killers that the points table lists, the latest first.
constexpr std::size_t keptKills = 20;
/// What the veteran has saved up: enough for two exchanges of the first offer, and not a third.
constexpr Amount veteranPoints = 205;

struct WaveKill {
    std::string name;
    int wave = 0;
    int honorID = 0;

    SAVED(name, wave, honorID)
};

/// The army of one server on one day.
struct RaidArmy {
    int day = -1;
    int wave = 1;
    Amount dealt = 0;
    /// Until when the simulated players have struck.
    Seconds botClock = 0;
    int botTurn = 0;
    std::vector<WaveKill> kills;
    /// The points that each player's blows have brought, simulated players included.
    std::map<int, Amount> points;

    SAVED(day, wave, dealt, botClock, botTurn, kills, points)
};

struct RaidArmies {
    std::map<int, RaidArmy> byServer;

    SAVED(byServer)
};

/// The commander of one server on one day, and who has struck him.
struct RaidBoss {
    int day = -1;
    Amount health = bossHealth;
    std::string killer;
    Seconds botClock = 0;
    int botTurn = 0;
    std::map<int, Amount> damage;
    std::map<int, Amount> points;

    SAVED(day, health, killer, botClock, botTurn, damage, points)
};

struct BossKill {
    std::string name;
    /// From the window's start.
    Seconds spent = 0;

    SAVED(name, spent)
};

struct RaidBosses {
    std::map<int, RaidBoss> byServer;
    /// The commander of the day before the current one, whose rank reward the next entry may still owe.
    std::map<int, RaidBoss> lastByServer;
    std::map<int, std::vector<BossKill>> killsByServer;

    SAVED(byServer, lastByServer, killsByServer)
};

/// The role's raid points.
struct RaidStanding {
    Amount points = 0;
    /// The day whose rank reward has been paid, by the entry or by the ranking, whichever came first.
    int rewardDay = -1;

    SAVED(points, rewardDay)
};

struct RaidDayOfRole {
    Sorties army;
    Sorties boss;
    /// By `sort`.
    std::map<int, int> exchanged;

    SAVED(army, boss, exchanged)
};

raidDay::RaidDayTable dayOf(const Context& context, int day)
{
    return raidDay::dayTable(day * secondsPerDay, context.table<RaidRow>().rows());
}

raidDay::RaidDayTable dayOf(const Context& context)
{
    return dayOf(context, context.day());
}

Amount pointsFor(Amount damage, bool isDestroyed)
{
    return pointsPerBlow + damage / damagePerPoint + (isDestroyed ? pointsPerWave : 0);
}

std::vector<const Role*> simulatedOf(const Context& context)
{
    std::vector<const Role*> bots;
    for (const Role* player : context.players(context.role().areaType))
        if (player->isSimulated())
            bots.push_back(player);
    return bots;
}

const std::vector<LegionRow>& waves(const Context& context)
{
    return context.table<LegionRow>().rows();
}

AwardEntry pointsOf(Amount points)
{
    return {.kind = AwardKind::resource, .id = pointItem, .amount = points};
}

/// Takes a blow on the standing wave; the wave that it destroys is recorded with its destroyer, and the next stands.
bool strike(const Context& context, RaidArmy& army, const Role& striker, Amount damage)
{
    const auto& legion = waves(context);
    if (army.wave > std::ssize(legion))
        return false;
    army.dealt += damage;
    const bool isDestroyed = army.dealt >= legion[army.wave - 1].power;
    army.points[striker.userID] += pointsFor(damage, isDestroyed);
    if (!isDestroyed)
        return false;
    army.kills.push_back({.name = striker.nickName, .wave = army.wave, .honorID = striker.honorID});
    ++army.wave;
    army.dealt = 0;
    return true;
}

void strikeBySimulated(const Context& context, RaidArmy& army, const raidDay::RaidDayTable& day)
{
    const std::vector<const Role*> bots = simulatedOf(context);
    const Seconds until = std::min(context.now(), day.armyEnd);
    army.botClock = std::max(army.botClock, day.armyStart);
    const auto& legion = waves(context);
    for (; !bots.empty() && army.botClock + botInterval <= until; army.botClock += botInterval) {
        if (army.wave > std::ssize(legion))
            break;
        const Role& bot = *bots[static_cast<std::size_t>(army.botTurn++) % bots.size()];
        strike(context, army, bot, legion[army.wave - 1].power * botBlowPercent / 100);
    }
}

RaidArmy& armyOf(const Context& context)
{
    RaidArmy& army = context.world<RaidArmies>().byServer[context.role().areaType];
    if (army.day != context.day())
        army = {.day = context.day()};
    strikeBySimulated(context, army, dayOf(context));
    return army;
}

Value waveInfo(const Context& context, const RaidArmy& army)
{
    return Value::list(army.wave, army.dealt, context.today<RaidDayOfRole>().army.rows(),
                       Value::listOf(army.kills, [&](const WaveKill& kill) {
                           const Amount silver = silverPerWave * kill.wave;
                           return Value::list(kill.name, kill.wave,
                                              AwardEntry::resource(Resource::money, silver).toValue(), kill.honorID);
                       }));
}

void requireArmyWindow(const Context& context)
{
    require(raidDay::armyPhase(dayOf(context), context.now()) == raidDay::Phase::running, raidDay::armyOver);
}

/// The simulated players' blows until now or the window's end, leaving the last of his health to the players.
void strikeBossBySimulated(const Context& context, RaidBoss& boss)
{
    const raidDay::RaidDayTable day = dayOf(context, boss.day);
    const Seconds until = std::min(context.now(), day.bossEnd);
    boss.botClock = std::max(boss.botClock, day.bossStart);
    const Amount floor = bossHealth * bossLeftToPlayers / 100;
    const std::vector<const Role*> bots = simulatedOf(context);
    for (; !bots.empty() && boss.botClock + botInterval <= until && boss.health > floor; boss.botClock += botInterval) {
        const Role& bot = *bots[static_cast<std::size_t>(boss.botTurn++) % bots.size()];
        const Amount blow = std::min(bossHealth * bossBotPercent / 100, boss.health - floor);
        boss.health -= blow;
        boss.damage[bot.userID] += blow;
        boss.points[bot.userID] += pointsFor(blow, false);
    }
}

/// Today's commander; yesterday's, his window closed, is kept for the reward that it may still owe.
RaidBoss& bossOf(const Context& context)
{
    RaidBosses& bosses = context.world<RaidBosses>();
    const int server = context.role().areaType;
    RaidBoss& boss = bosses.byServer[server];
    if (boss.day != context.day()) {
        if (boss.day >= 0) {
            strikeBossBySimulated(context, boss);
            bosses.lastByServer[server] = boss;
        }
        boss = {.day = context.day()};
    }
    strikeBossBySimulated(context, boss);
    return boss;
}

/// The strikers, the most damage first.
std::vector<std::pair<int, Amount>> rankingOf(const RaidBoss& boss)
{
    std::vector<std::pair<int, Amount>> rows(boss.damage.begin(), boss.damage.end());
    std::ranges::stable_sort(rows, std::greater{}, &std::pair<int, Amount>::second);
    return rows;
}

Value rankRows(const Context& context, const RaidBoss& boss)
{
    return Value::listOf(rankingOf(boss), [&](const std::pair<int, Amount>& row) {
        const Role* player = context.findPlayer(row.first);
        return Value::list(player ? player->nickName : "", 0, row.second, row.first, player ? player->honorID : 0);
    });
}

/// The role's place and damage; place 0 without any.
std::pair<int, Amount> placeOf(const Context& context, const RaidBoss& boss)
{
    const auto rows = rankingOf(boss);
    const auto own = std::ranges::find(rows, context.role().userID, &std::pair<int, Amount>::first);
    return own == rows.end() ? std::pair(0, Amount{0})
                             : std::pair(static_cast<int>(own - rows.begin()) + 1, own->second);
}

Value bossState(const Context& context, const RaidBoss& boss)
{
    const auto [place, damage] = placeOf(context, boss);
    return Value::list(Value::list(boss.health, bossHealth), Value::list(boss.killer, std::ssize(boss.damage)),
                       Value::list(place, damage), context.today<RaidDayOfRole>().boss.rows());
}

bool isSettled(const Context& context, const RaidBoss& boss)
{
    return boss.health <= 0 || boss.day < context.day() ||
           raidDay::bossPhase(dayOf(context), context.now()) == raidDay::Phase::after;
}

/// Pays the rank reward of that commander's day once, to a role with a place, once he is dead or gone.
Awards payRankReward(const Context& context, const RaidBoss& boss)
{
    RaidStanding& standing = context.state<RaidStanding>();
    const int place = placeOf(context, boss).first;
    if (place == 0 || standing.rewardDay >= boss.day || !isSettled(context, boss))
        return {};
    const auto band = std::ranges::find_if(rankBands, [&](const RankBand& each) { return place <= each.lastPlace; });
    if (band == std::end(rankBands))
        return {};
    standing.rewardDay = boss.day;
    standing.points += band->points;
    const AwardEntry gold = AwardEntry::resource(Resource::gold, band->gold);
    context.grant(gold);
    return {gold, pointsOf(band->points)};
}

Value exchangeCounts(const Context& context)
{
    return Value::listOf(context.today<RaidDayOfRole>().exchanged,
                         [](const auto& each) { return Value::list(each.first, each.second); });
}

/// A reward that the ranking did not pay comes with the next entry: the last day's before today's.
Value enter(Request& request)
{
    const RaidBoss& boss = bossOf(request);
    const auto last = request.world<RaidBosses>().lastByServer.find(request.role().areaType);
    const RaidBoss* paidFor = &boss;
    Awards reward;
    if (last != request.world<RaidBosses>().lastByServer.end()) {
        reward = payRankReward(request, last->second);
        paidFor = &last->second;
    }
    if (reward.empty()) {
        reward = payRankReward(request, boss);
        paidFor = &boss;
    }
    const RaidStanding& standing = request.state<RaidStanding>();
    return {{"info", Value::list(reward.empty() ? 0 : placeOf(request, *paidFor).first, toValue(reward),
                                 standing.points, 0, exchangeCounts(request), boss.killer)}};
}

void requireBossWindow(const Context& context)
{
    require(raidDay::bossPhase(dayOf(context), context.now()) == raidDay::Phase::running, raidDay::bossOver);
}

Value intoBoss(Request& request)
{
    requireBossWindow(request);
    const RaidBoss& boss = bossOf(request);
    return {{"info", Value::list()},
            {"base", bossState(request, boss)},
            {"rank", rankRows(request, boss)},
            {"welfare", reportStateWelfare(request)}};
}

Value attackBoss(Request& request)
{
    requireBossWindow(request);
    RaidBoss& boss = bossOf(request);
    if (const auto change = stateWelfareChange(request))
        return *change;
    Value info = Value::list(0, 0, 0, Value::list());
    // A commander whom another has killed meanwhile takes no blow: the answer shows him dead.
    if (boss.health > 0) {
        const Servant& servant = request.today<RaidDayOfRole>().boss.send(request.role(), request.integer("servantID"));
        const Amount damage = ServantStats(request.tables(), request.role())
                                  .getFightValue(servant, stateFightBonus(request, servant.servantID));
        boss.health -= std::min(damage, boss.health);
        boss.damage[request.role().userID] += damage;
        const bool isKill = boss.health <= 0;
        const Amount points = pointsFor(damage, false);
        request.state<RaidStanding>().points += points;
        boss.points[request.role().userID] += points;
        Awards awards{pointsOf(points)};
        if (isKill) {
            boss.killer = request.role().nickName;
            auto& kills = request.world<RaidBosses>().killsByServer[request.role().areaType];
            kills.insert(kills.begin(), {.name = boss.killer, .spent = request.now() - dayOf(request).bossStart});
            if (kills.size() > keptKills)
                kills.resize(keptKills);
            const AwardEntry gold = AwardEntry::resource(Resource::gold, bossKillGold);
            request.grant(gold);
            awards.push_back(gold);
        }
        info = Value::list(0, points, isKill ? 1 : 0, toValue(awards));
    }
    return {{"info", std::move(info)},
            {"base", bossState(request, boss)},
            {"rank", rankRows(request, boss)},
            {"welfare", Value::list(0, Value::list())},
            {"msg", ""}};
}

Value damageRanking(Request& request)
{
    const RaidBoss& boss = bossOf(request);
    const Awards reward = payRankReward(request, boss);
    const auto [place, damage] = placeOf(request, boss);
    return {{"info", Value::list(place, damage, toValue(reward))}, {"rank", rankRows(request, boss)}};
}

Value intoArmy(Request& request)
{
    requireArmyWindow(request);
    return {{"info", waveInfo(request, armyOf(request))}, {"welfare", reportStateWelfare(request)}};
}

Value attackWave(Request& request)
{
    requireArmyWindow(request);
    RaidArmy& army = armyOf(request);
    const int wave = request.integer("legionID", 1);
    const auto change = stateWelfareChange(request);
    if (change)
        return *change;
    // A wave that others destroyed meanwhile is answered with the one that stands now, and no blow.
    Value result = Value::list(0, 0, Value::list());
    if (wave == army.wave && army.wave <= std::ssize(waves(request))) {
        const Servant& servant = request.today<RaidDayOfRole>().army.send(request.role(), request.integer("servantID"));
        const Amount damage = ServantStats(request.tables(), request.role())
                                  .getFightValue(servant, stateFightBonus(request, servant.servantID));
        const int struck = army.wave;
        const bool isDestroyed = strike(request, army, request.role(), damage);
        const Amount points = pointsFor(damage, isDestroyed);
        Awards awards{pointsOf(points)};
        if (isDestroyed) {
            const AwardEntry silver = AwardEntry::resource(Resource::money, silverPerWave * struck);
            request.grant(silver);
            awards.push_back(silver);
        }
        request.state<RaidStanding>().points += points;
        result = Value::list(isDestroyed ? 1 : 0, points, toValue(awards));
    }
    return {{"info", waveInfo(request, army)},
            {"result", std::move(result)},
            {"welfare", Value::list(0, Value::list())},
            {"msg", ""}};
}

/// The day's points of every player who has struck, the most first.
Value ranking(Request& request)
{
    const RaidArmy& army = armyOf(request);
    const RaidBoss& boss = bossOf(request);
    std::map<int, Amount> byPlayer = army.points;
    for (const auto& [userID, points] : boss.points)
        byPlayer[userID] += points;
    std::vector<std::pair<int, Amount>> rows(byPlayer.begin(), byPlayer.end());
    std::ranges::stable_sort(rows, std::greater{}, &std::pair<int, Amount>::second);
    const auto own = std::ranges::find(rows, request.role().userID, &std::pair<int, Amount>::first);
    const int place = own == rows.end() ? 0 : static_cast<int>(own - rows.begin()) + 1;
    const auto& kills = request.world<RaidBosses>().killsByServer[request.role().areaType];
    return {{"info", Value::list(place, own == rows.end() ? 0 : own->second)},
            {"score", Value::listOf(rows,
                                    [&](const std::pair<int, Amount>& row) {
                                        const Role* player = request.findPlayer(row.first);
                                        return Value::list(player ? player->nickName : "", 0, row.second);
                                    })},
            {"kill", Value::listOf(kills, [](const BossKill& kill) {
                 return Value::list(kill.name, 0,
                                    fmt::format("{:02}:{:02}:{:02}", kill.spent / secondsPerHour,
                                                kill.spent % secondsPerHour / 60, kill.spent % 60));
             })}};
}

Value exchange(Request& request)
{
    const int sort = request.integer("sort");
    const RaidExchangeRow* offer = request.tables().find<RaidExchangeRow>(sort);
    require(offer != nullptr, "Нет такого обмена");
    int& times = request.today<RaidDayOfRole>().exchanged[sort];
    require(times < offer->limitTimes, "Все доступные обмены потрачены");
    const Amount price = offer->priceAfter(times);
    RaidStanding& standing = request.state<RaidStanding>();
    require(standing.points >= price, "Не хватает монет лавки");
    standing.points -= price;
    ++times;
    request.grant(offer->reward);
    return {{"info", Value::list(standing.points)}};
}

} // namespace

void registerRaid(Registry& registry)
{
    registry.on(raid::enter, enter);
    registry.on(raid::ranking, ranking);
    registry.on(raid::exchange, exchange);
    registry.on(raid::intoArmy, intoArmy);
    registry.on(raid::attackWave, attackWave);
    registry.on(raid::intoBoss, intoBoss);
    registry.on(raid::attackBoss, attackBoss);
    registry.on(raid::damageRanking, damageRanking);
    registry.onRestoreServant(
        armySortie, [](Request& request, int servantID) { request.today<RaidDayOfRole>().army.restore(servantID); });
    registry.onRestoreServant(
        bossSortie, [](Request& request, int servantID) { request.today<RaidDayOfRole>().boss.restore(servantID); });
    registry.onSeed(Seed::veteran, [](Context& context) { context.state<RaidStanding>().points = veteranPoints; });
    registry.figure("raidPoints",
                    [](const Context& context, const Arguments&) { return context.state<RaidStanding>().points; });
    registry.figure("raidDayPoints", [](const Context& context, const Arguments&) {
        const auto ownIn = [&](const std::map<int, Amount>& points) {
            const auto found = points.find(context.role().userID);
            return found == points.end() ? 0 : found->second;
        };
        return ownIn(armyOf(context).points) + ownIn(bossOf(context).points);
    });
}

} // namespace server
