// The daily raid: an army that comes in waves during the first window, fought by every player of the server with one
// servant at a time while the server's simulated players strike beside them, and the points that its fights bring.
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

/// The role's raid points, its exchanges and the rank reward waiting for the next entry.
struct RaidStanding {
    Amount points = 0;

    SAVED(points)
};

struct RaidDayOfRole {
    Sorties army;

    SAVED(army)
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
    require(raidDay::armyPhase(dayOf(context), context.now()) == raidDay::Phase::running,
            "Атака монгольского войска закончилась");
}

Value enter(Request& request)
{
    const RaidStanding& standing = request.state<RaidStanding>();
    return {{"info", Value::list(0, Value::list(), standing.points, 0, Value::list(), "")}};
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
    registry.onRestoreServant(
        armySortie, [](Request& request, int servantID) { request.today<RaidDayOfRole>().army.restore(servantID); });
}

} // namespace server
