// The prison: the captured bosses are re-educated in turn, for prestige, and anew every day.
#include "rules/commands/prison.hpp"
#include "devserver/core/registry.hpp"
#include "rules/tables/rows/mapPrisonerRow.hpp"
#include "rules/tables/rows/mapRow.hpp"
#include "rules/unlocks.hpp"

namespace server {
namespace {

/// Prestige keeps for so many days' worth.
constexpr int daysKept = 2;

struct Prestige {
    int points = 0;
    /// The last game day that has been paid for; 0 before the first visit.
    int paidDay = 0;

    SAVED(points, paidDay)
};

struct Cell {
    int prisonerID = 1;
    int fightTimes = 0;

    SAVED(prisonerID, fightTimes)
};

int& prestigeOf(const Context& context)
{
    Prestige& prestige = context.state<Prestige>();
    const auto maps = context.table<MapRow>();
    const MapRow* passed = maps.find(context.role().map.mapID - 1);
    if (passed && prestige.paidDay < context.day()) {
        const int days = prestige.paidDay == 0 ? 1 : context.day() - prestige.paidDay;
        prestige = {std::min(prestige.points + days * passed->prestige, daysKept * passed->prestige), context.day()};
    }
    return prestige.points;
}

/// Those of the passed chapters and, once none is left at large, the extra prisoner.
std::vector<int> captivesOf(const Context& context)
{
    std::vector<int> captives;
    for (const MapRow& map : context.table<MapRow>()) {
        if (map.prisonerID == 0)
            continue;
        if (map.mapID >= context.role().map.mapID)
            return captives;
        captives.push_back(map.prisonerID);
    }
    captives.push_back(MapPrisonerRow::deadNpcID);
    return captives;
}

Value infoOf(const Context& context)
{
    const Cell& cell = context.today<Cell>();
    return Value::list(prestigeOf(context), cell.prisonerID, cell.fightTimes);
}

/// An instant re-education goes on until this prisoner is finished or the prestige is spent.
Value punish(Request& request, bool isInstant)
{
    Cell& cell = request.today<Cell>();
    const std::vector<int> captives = captivesOf(request);
    require(request.integer("prisonerID") == cell.prisonerID, "В тюрьме перемены: зайдите в неё снова");
    require(cell.prisonerID <= std::ssize(captives), "Все заключённые перевоспитаны!");
    require(!isInstant || std::ssize(captives) >= unlock::instantPrisoners, "Мгновенное перевоспитание ещё не открыто");

    const auto& prisoner = request.tables().row<MapPrisonerRow>(captives[cell.prisonerID - 1]);
    int& prestige = prestigeOf(request);
    require(prestige >= prisoner.needPrestige, "Не хватает известности");
    Awards awards;
    do {
        prestige -= prisoner.needPrestige;
        awards.push_back(request.random().pick(prisoner.rewardFormat));
        request.count(Deed::punishPrisoner);
        if (++cell.fightTimes >= prisoner.maxTimes && prisoner.prisonerID != MapPrisonerRow::deadNpcID)
            cell = {.prisonerID = cell.prisonerID + 1};
    } while (isInstant && cell.fightTimes > 0 && prestige >= prisoner.needPrestige);

    Value info = infoOf(request);
    info.push(request.grant(awards));
    return {{"info", std::move(info)}};
}

} // namespace

void registerPrison(Registry& registry)
{
    registry.on(prison::enter, [](Request& request) { return Value{{"info", infoOf(request)}}; });
    registry.on(prison::punish, [](Request& request) { return punish(request, false); });
    registry.on(prison::punishAtOnce, [](Request& request) { return punish(request, true); });
    registry.control("prestige", [](Context& context, const Arguments& args) {
        prestigeOf(context) = static_cast<int>(numberAt(args, 0));
    });
}

} // namespace server
