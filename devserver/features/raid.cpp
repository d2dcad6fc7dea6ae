// The daily raid: an army that comes in waves during the first window, then its commander in the second, fought by
// every player of the server with one servant at a time while the server's simulated players strike beside them; the
// points that its fights bring, and the reward for a place in the commander's damage ranking.
#include "devserver/core/registry.hpp"
#include "devserver/core/sorties.hpp"
#include "devserver/features/states.hpp"
#include "rules/raidDay.hpp"
#include "rules/servantRules.hpp"
#include "rules/tables/rows/raidRow.hpp"

namespace server {
namespace {

constexpr int armySortie = 2;
/// A simulated player strikes the standing wave once every so often while the window runs, for a share of its health.
constexpr Seconds botInterval = 120;
constexpr Amount botBlowPercent = 35;
/// Points for a blow, one more for so much damage, and a bonus for the blow that destroys a wave.
constexpr Amount pointsPerBlow = 10;
constexpr Amount damagePerPoint = 1000;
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

    SAVED(day, wave, dealt, botClock, botTurn, kills)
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

    SAVED(day, health, killer, botClock, botTurn, damage)
};

struct RaidBosses {
    std::map<int, RaidBoss> byServer;

    SAVED(byServer)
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

    SAVED(army, boss)
};

raidDay::RaidDayTable dayOf(const Context& context)
{
    return raidDay::dayTable(context.now(), context.table<RaidRow>().rows());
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
bool strike(const Context& context, RaidArmy& army, const std::string& name, Amount damage)
{
    const auto& legion = waves(context);
    if (army.wave > std::ssize(legion))
        return false;
    army.dealt += damage;
    if (army.dealt < legion[army.wave - 1].power)
        return false;
    army.kills.push_back({.name = name, .wave = army.wave});
    ++army.wave;
    army.dealt = 0;
    return true;
}

void strikeBySimulated(const Context& context, RaidArmy& army, const raidDay::RaidDayTable& day)
{
    std::vector<const Role*> bots;
    for (const Role* player : context.players(context.role().areaType))
        if (player->isSimulated())
            bots.push_back(player);
    const Seconds until = std::min(context.now(), day.armyEnd);
    army.botClock = std::max(army.botClock, day.armyStart);
    const auto& legion = waves(context);
    for (; !bots.empty() && army.botClock + botInterval <= until; army.botClock += botInterval) {
        if (army.wave > std::ssize(legion))
            break;
        const Role& bot = *bots[static_cast<std::size_t>(army.botTurn++) % bots.size()];
        strike(context, army, bot.nickName, legion[army.wave - 1].power * botBlowPercent / 100);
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

RaidBoss& bossOf(const Context& context)
{
    RaidBoss& boss = context.world<RaidBosses>().byServer[context.role().areaType];
    if (boss.day != context.day())
        boss = {.day = context.day()};
    const raidDay::RaidDayTable day = dayOf(context);
    const Seconds until = std::min(context.now(), day.bossEnd);
    boss.botClock = std::max(boss.botClock, day.bossStart);
    const Amount floor = bossHealth * bossLeftToPlayers / 100;
    for (; boss.botClock + botInterval <= until && boss.health > floor; boss.botClock += botInterval) {
        std::vector<const Role*> bots;
        for (const Role* player : context.players(context.role().areaType))
            if (player->isSimulated())
                bots.push_back(player);
        if (bots.empty())
            break;
        const Role& bot = *bots[static_cast<std::size_t>(boss.botTurn++) % bots.size()];
        const Amount blow = std::min(bossHealth * bossBotPercent / 100, boss.health - floor);
        boss.health -= blow;
        boss.damage[bot.userID] += blow;
    }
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
        return Value::list(player ? player->nickName : "", 0, row.second, row.first, 0);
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
    return boss.health <= 0 || raidDay::bossPhase(dayOf(context), context.now()) == raidDay::Phase::after;
}

/// Pays the rank reward of today once, to a role with a place, once the commander is dead or gone.
Awards payRankReward(const Context& context, const RaidBoss& boss)
{
    RaidStanding& standing = context.state<RaidStanding>();
    const int place = placeOf(context, boss).first;
    if (place == 0 || standing.rewardDay == context.day() || !isSettled(context, boss))
        return {};
    const auto band = std::ranges::find_if(rankBands, [&](const RankBand& each) { return place <= each.lastPlace; });
    if (band == std::end(rankBands))
        return {};
    standing.rewardDay = context.day();
    standing.points += band->points;
    const AwardEntry gold = AwardEntry::resource(Resource::gold, band->gold);
    context.grant(gold);
    return {gold, pointsOf(band->points)};
}

Value enter(Request& request)
{
    const RaidBoss& boss = bossOf(request);
    const Awards reward = payRankReward(request, boss);
    const RaidStanding& standing = request.state<RaidStanding>();
    return {{"info", Value::list(reward.empty() ? 0 : placeOf(request, boss).first, toValue(reward), standing.points, 0,
                                 Value::list(), boss.killer)}};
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
        const Amount points = pointsPerBlow + damage / damagePerPoint;
        request.state<RaidStanding>().points += points;
        Awards awards{pointsOf(points)};
        if (isKill) {
            boss.killer = request.role().nickName;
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
        const bool isDestroyed = strike(request, army, request.role().nickName, damage);
        Amount points = pointsPerBlow + damage / damagePerPoint + (isDestroyed ? pointsPerWave : 0);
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

} // namespace

void registerRaid(Registry& registry)
{
    registry.on("140000", enter);
    registry.on("140100", intoArmy);
    registry.on("140101", attackWave);
    registry.on("140200", intoBoss);
    registry.on("140201", attackBoss);
    registry.on("140202", damageRanking);
    registry.onRestoreServant(
        armySortie, [](Request& request, int servantID) { request.today<RaidDayOfRole>().army.restore(servantID); });
    registry.onRestoreServant(
        bossSortie, [](Request& request, int servantID) { request.today<RaidDayOfRole>().boss.restore(servantID); });
}

} // namespace server
