// The capital: its entry, the map's cells, who holds a building, the residences' plunders and the capital's items.
// The points' dispatches and collections are in capitalPoints.cpp.
#include "devserver/features/capital.hpp"

#include "devserver/core/registry.hpp"
#include "devserver/features/alliances.hpp"
#include "rules/honors.hpp"
#include "rules/items.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"

#include "devserver/core/core.hpp"
#include "rules/commands/capital.hpp"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace server::capital {
namespace {

/// Simulated players hold every residence of the top three levels, and two buildings in three below them.
constexpr int alwaysHeldLevels = 3;
/// Cells sent around the building that a map request names, before and after it in map order.
constexpr int cellsAround = 120;
constexpr int cellsAtEntry = 100;
// Bounds the shared list of plunders; addNotice drops the oldest beyond it.
constexpr std::size_t noticesKept = 30;
/// Of the group of cross-server schedules, the squad contests.
constexpr int crossServerGroup = 9;
constexpr int squadContests[] = {405, 406, 407};

// A fixed scramble of the key from 0 to 1000002. The same building gets the same number on each
// call, so its default holder doesn't depend on chance.
std::uint64_t mix(const Place& place)
{
    return static_cast<std::uint64_t>(place.key()) * 2654435761U % 1000003;
}

std::vector<const Role*> simulatedPlayers(const Context& context)
{
    std::vector<const Role*> found;
    for (const int server : servers)
        for (const Role* player : context.players(server))
            if (player->isSimulated())
                found.push_back(player);
    // The hash picks by index, so the order has to be the same on each call, whatever order the
    // players come in.
    std::ranges::sort(found, {}, &Role::userID);
    return found;
}

/// Who holds a building that no player has touched: a simulated player, whose collection of the day began in the
/// morning, or nobody.
Holder defaultHolder(const Context& context, const Place& place)
{
    const std::uint64_t hash = mix(place);
    // From level 3 on, a hash that divides by 3 leaves the building empty: at level 4 a hash of 9
    // means nobody, while at level 2 the same hash goes on to pick a holder.
    if (place.level >= alwaysHeldLevels && hash % 3 == 0)
        return {};
    const auto bots = simulatedPlayers(context);
    if (bots.empty())
        return {};
    const Role& bot = *bots[hash % bots.size()];
    Holder holder{.userID = bot.userID, .areaType = bot.areaType};
    // A residence has no collection, so its times and bonus keep their defaults.
    if (place.kind == Kind::residence)
        return holder;
    const ResConfigRow* row = ::capital::pointRow(context.tables(), static_cast<int>(place.kind), place.level);
    const Seconds dayStart = context.endOfDay() - secondsPerDay;
    // The end falls on a full hour from 6 to 23 hours after the day's start. A hash of 40 gives 40
    // % 18 = 4, so 10 hours.
    holder.end = dayStart + 6 * secondsPerHour + static_cast<Seconds>(hash % 18) * secondsPerHour;
    // The start is reckoned back from the end by the length of a collection. Without a row the two
    // are the same.
    holder.start = holder.last = holder.end - (row ? row->collectionSec : 0);
    // Three small choices from the same hash, the divisions making them differ: 40 gives 1, 13 % 2
    // = 1 and 5 % 3 = 2.
    holder.bonus = {static_cast<int>(hash % 3), static_cast<int>(hash / 3 % 2), static_cast<int>(hash / 7 % 3)};
    return holder;
}

Place placeOf(const Request& request, std::string_view kindField = "houseType")
{
    const Kind kind = request.choice(kindField, Kind::residence, Kind::trade);
    const auto sizes = levelSizes(request, kind);
    // The level is bounded before the position, because the limit of the position is the size of
    // that level.
    const int level = request.integer("houseLevel", 0, static_cast<int>(sizes.size()) - 1);
    return {kind, level, request.integer("houseID", 0, sizes[level] - 1)};
}

// Goes through the places in the order that orderOf counts, level after level, and sends those
// from `from` up to `from + count`. Empty buildings are left out, so the list may be shorter than
// the count.
Value mapAround(const Context& context, Kind kind, int from, int count)
{
    const auto sizes = levelSizes(context, kind);
    Value cells = Value::list();
    int order = 0;
    for (int level = 0; level < std::ssize(sizes); ++level)
        for (int position = 0; position < sizes[level]; ++position, ++order)
            if (order >= from && order < from + count) {
                const Place place{kind, level, position};
                // Looking is not free of effects: holderOf stores a default holder for each
                // untouched place in the range.
                if (const Holder& holder = holderOf(context, place); holder.isHeld())
                    cells.push(cellOf(context, place, holder));
            }
    return cells;
}

Value activityWindows(const Context& context)
{
    Value windows = Value::list();
    // Without the group, or without one of its contests, the list is simply shorter; the entry
    // doesn't fail.
    const ActiveTimeRow* group = context.table<ActiveTimeRow>().find(crossServerGroup);
    if (!group)
        return windows;
    for (const int type : squadContests)
        if (const ActiveTimeDetail* detail = group->find(type))
            windows.push(Value::list(type, detail->aStart, detail->aEnd));
    return windows;
}

Value myHouse(const Context& context)
{
    const Stake& own = stake(context);
    return Value::list(own.houseLevel, own.houseID, own.energy, day(context).fightsLeft, own.lastSettlement,
                       own.manorRed ? 1 : 0);
}

Value enter(Request& request)
{
    catchUp(request);
    finishEnded(request);
    Stake& own = stake(request);
    // The answer takes its rows before the list is granted and cleared. Clearing it last is what
    // makes each gain pay out once.
    Value receive = Value::listOf(own.receive);
    for (const Value& row : own.receive)
        grantWithAlliance(request, awardsFrom(row.at(4)));
    own.receive.clear();
    return {{"config", Value::list(withoutResidence.perHour, withoutResidence.limit, fightLimit, collTimeInterval,
                                   deductPercent)},
            {"additionaBase", percentAdd},
            {"myHouse", myHouse(request)},
            {"receive", std::move(receive)},
            {"map", mapAround(request, Kind::residence, 0, cellsAtEntry)},
            {"newNotice", Value::listOf(world(request).notices)},
            {"time", activityWindows(request)},
            {"servantList", servantList(request)}};
}

Value map(Request& request)
{
    catchUp(request);
    const Place asked = placeOf(request);
    const int order = orderOf(levelSizes(request, asked.kind), asked);
    // The window is 240 places. For order 300 it runs from 180 to 419; for order 50 it is cut at
    // the start and runs from 0 to 239, so the building asked for is still inside.
    return {{"map", mapAround(request, asked.kind, std::max(order - cellsAround, 0), 2 * cellsAround)},
            {"newNotice", Value::listOf(world(request).notices)}};
}

Value holdOf(const Context& context, const Place& place)
{
    const Holder& holder = holderOf(context, place);
    const Role* player = playerOf(context, holder);
    // An empty list tells the client that nobody holds the building, or that its holder isn't
    // found.
    if (!player)
        return Value::list();
    const Alliance* alliance = allianceOf(context, player->userID);
    return Value::list(player->nickName, player->userID, player->areaType, player->figureID, player->officeLV,
                       player->honorID, alliance ? alliance->name : std::string(),
                       context.attributesOf(*player).total(), holder.start, holder.last, holder.end);
}

Value detail(Request& request)
{
    catchUp(request);
    const Place place = placeOf(request);
    // Remembered for the `capitalTakeover` control, which acts on this building.
    stake(request).looked = std::array{static_cast<int>(place.kind), place.level, place.position};
    return {{"hold", holdOf(request, place)}};
}

int titleLevel(const Context& context, int honorID)
{
    // Honours that aren't in the capital's table rank as 0, the same as wearing none.
    const BattleHonorConfigRow* row = honorID > 0 ? context.table<BattleHonorConfigRow>().find(honorID) : nullptr;
    return row ? row->level : 0;
}

/// Title, then office, then honours; a tie goes to the attacker.
bool outranks(const Context& context, const Role& attacker, const Role& holder)
{
    // Compared from left to right: with equal titles, office 5 beats office 4 whatever the
    // experience. Experience decides only when both title and office are equal.
    const auto rank = [&](const Role& player) {
        return std::tuple(titleLevel(context, player.honorID), player.officeLV, player.exp);
    };
    return rank(attacker) >= rank(holder);
}

void requireHolder(const Request& request, const Holder& holder, std::string_view code)
{
    // The client names the holder it has seen. If somebody else has taken the building since, the
    // request is refused before it costs anything.
    if (holder.userID != request.integer("enemyUserID", 0) || holder.areaType != request.integer("enemyAreaType", 0))
        refuse(code, Stat::eventRefused);
}

Value plunderResidence(Request& request)
{
    catchUp(request);
    const Place place = placeOf(request);
    require(place.kind == Kind::residence);
    Stake& own = stake(request);
    Day& today = day(request);
    require(today.fightsLeft > 0, "Не хватает попыток");
    // A copy, because the entries of the map are rewritten below.
    const Holder holder = holderOf(request, place);
    requireHolder(request, holder, "2");
    const Role& player = request.role();
    require(holder.userID != player.userID, "Это ваша резиденция");
    const Role* enemy = playerOf(request, holder);
    // The attempt is spent whether the plunder succeeds or not.
    --today.fightsLeft;
    // An empty residence is won without a comparison.
    const bool isWon = !enemy || outranks(request, player, *enemy);
    if (isWon) {
        // A player holds one residence at most, so the old one is given up first, while the stake
        // still names it. Its entry is emptied and not erased: holderOf would otherwise put a
        // default holder there.
        if (own.houseLevel >= 0)
            editHolder(request, {Kind::residence, own.houseLevel, own.houseID}) = {};
        editHolder(request, place) = {.userID = player.userID, .areaType = player.areaType};
        own.houseLevel = place.level;
        own.houseID = place.position;
        // Taking an empty residence leaves no notice, as there is nobody to name as the victim.
        if (enemy)
            addNotice(request, player, *enemy, place);
    }
    const Value enemyInfo = enemy ? Value::list(enemy->nickName, enemy->userID, enemy->exp) : Value::list("", 0, 0);
    return {{"pkStat", isWon ? 1 : 2}, {"info", Value::list(myHouse(request), enemyInfo)}};
}

Value useItem(Request& request)
{
    catchUp(request);
    const int propID = request.integer("propID");
    const int count = request.integer("num", 1, 1000);
    Stake& own = stake(request);
    Value info;
    if (propID == Item::raidOrder) {
        day(request).fightsLeft += count;
        // The info has a different shape for each item: the fights left, the settlement with the
        // energy, or the servant.
        info = day(request).fightsLeft;
    } else if (propID == Item::warDrum) {
        own.energy += Item::warDrumEnergy * count;
        info = Value::list(own.lastSettlement, own.energy);
    } else if (propID == Item::restoreOrder) {
        const int servantID = request.integer("servantID", 1);
        auto& sent = day(request).dispatches;
        const auto found = sent.find(servantID);
        // A servant can be restored if he was sent today, hasn't been restored yet and isn't in a
        // garrison. The test for a missing entry has to come before the entry is read.
        if (count != 1 || found == sent.end() || found->second != 0 || garrisoned(request).contains(servantID))
            refuse("Советник не нуждается в восстановлении", Stat::eventRefused);
        // 0 stands for sent and 1 for restored, so a second order for the same servant is refused
        // until the day's state is new.
        found->second = 1;
        info = servantID;
    } else {
        refuse(badRequest);
    }
    // Reached by the three known items alone; any other number has been refused above.
    request.payItem(propID, count);
    return {{"info", std::move(info)}};
}

/// Every fourth simulated player of the capital's servers, from the third, wears one of its titles, the titles
/// taken in turn; the chat's titled players are others.
void bestowCapitalTitle(Context& context)
{
    Role& role = context.role();
    const auto serial = role.userID % 100;
    // Serials 2, 6, 10 and so on pass, on the capital's servers only.
    if (serial % 4 != 2 || std::ranges::find(servers, role.areaType) == std::end(servers))
        return;
    const auto& titles = context.table<BattleHonorConfigRow>().rows();
    if (titles.empty())
        return;
    // The serials that pass are four apart, so the division numbers them 0, 1, 2 and the remainder
    // starts the titles again: with three titles, serial 14 gives 3 and takes the first.
    const BattleHonorConfigRow& title = titles[static_cast<std::size_t>(serial / 4) % titles.size()];
    role.honorID = title.honorID;
    // The title is put among the props as well, so the role owns what it wears.
    role.props[title.honorID] = {.number = 1, .getTime = context.now()};
}

void seedVeteran(Context& context)
{
    context.grant({AwardEntry::item(Item::raidOrder, 3), AwardEntry::item(Item::warDrum, 3),
                   AwardEntry::item(Item::restoreOrder, 3)});
}

} // namespace

// The state that all players share: the holders and the notices. Stake is one player's own, and
// Day is the part of it that lasts a day.
World& world(const Context& context)
{
    return context.world<World>();
}

Stake& stake(const Context& context)
{
    return context.state<Stake>();
}

Day& day(const Context& context)
{
    return context.today<Day>();
}

// The index is the level and the value the number of buildings in it. The result is never empty,
// on which placeOf relies for its upper limit.
std::vector<int> levelSizes(const Context& context, Kind kind)
{
    std::vector<int> sizes;
    if (kind == Kind::residence) {
        for (const HouseConfigRow& row : context.table<HouseConfigRow>())
            sizes.push_back(row.houseNum);
    } else if (const MultiResConfigRow* row = context.table<MultiResConfigRow>().find(static_cast<int>(kind))) {
        for (const ResConfigRow& level : row->resConfig)
            sizes.push_back(level.resNum);
    }
    require(!sizes.empty());
    return sizes;
}

// The buildings of the lower levels come first. With sizes 1, 2, 4, position 1 of level 2 is
// number 1 + 1 + 2 = 4. It must agree with the order in mapAround.
int orderOf(const std::vector<int>& sizes, const Place& place)
{
    int order = place.position;
    for (int level = 0; level < place.level; ++level)
        order += sizes[level];
    return order;
}

const Holder& holderOf(const Context& context, const Place& place)
{
    auto& holders = world(context).holders;
    // An emptied building has an entry too and is returned as it is; a default is made only for a
    // place without one.
    const auto found = holders.find(place.key());
    if (found != holders.end())
        return found->second;
    // Remembered, so that a simulated holder stays put for the day once a player has seen him.
    return holders[place.key()] = defaultHolder(context, place);
}

// The way to change a holder. The reference leads into the shared state, so assigning to it is
// enough.
Holder& editHolder(const Context& context, const Place& place)
{
    // Stores the default holder first. Without this, an untouched building would start from an
    // empty entry, and a change of some fields would lose the rest.
    holderOf(context, place);
    return world(context).holders[place.key()];
}

// Null has two causes, an empty building and a holder whom findPlayer doesn't find, and callers
// treat both as nobody.
const Role* playerOf(const Context& context, const Holder& holder)
{
    return holder.isHeld() ? context.findPlayer(holder.userID) : nullptr;
}

Value cellOf(const Context& context, const Place& place, const Holder& holder)
{
    const Role* player = playerOf(context, holder);
    // The last value depends on the kind: the holder's name for a residence, the end of the
    // collection for the others.
    if (place.kind == Kind::residence)
        return Value::list(place.level, place.position, holder.userID, holder.areaType,
                           player ? player->nickName : std::string());
    return Value::list(place.level, place.position, holder.userID, holder.areaType, holder.end);
}

std::string dateText(Seconds time)
{
    // Game time becomes Unix time by adding the epoch. Formatting it as UTC keeps the text
    // independent of the time zone of the machine.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(time + gameEpoch)));
}

void addNotice(const Context& context, const Role& attacker, const Role& victim, const Place& place)
{
    auto& notices = world(context).notices;
    // The newest notice stands first, so the one dropped at the back is the oldest. One is added
    // at a time, so dropping one is enough.
    notices.push_front(Value::list(Value::list(attacker.nickName, 0, attacker.areaType, attacker.honorID),
                                   Value::list(victim.nickName, 0, victim.areaType), dateText(context.now()),
                                   Value::list(static_cast<int>(place.kind), place.level)));
    if (notices.size() > noticesKept)
        notices.pop_back();
}

} // namespace server::capital

namespace server {

void registerCapital(Registry& registry)
{
    using namespace capital;
    registry.open({"isOpenBattleField"});
    registry.crossAddress(activeType, "/crossCapital");
    // The names that begin with :: are the commands; the bare ones are the handlers of this
    // namespace.
    registry.on(::capital::enter, enter);
    registry.on(::capital::map, map);
    registry.on(::capital::plunderResidence, plunderResidence);
    registry.on(::capital::catchUp, [](Request& request) {
        catchUp(request);
        // Asking for the defences counts as having seen them and puts out the mark that myHouse
        // sends.
        stake(request).manorRed = false;
        return Value{{"info", Value::listOf(stake(request).defences)}};
    });
    registry.on(::capital::getNotice,
                [](Request& request) { return Value{{"info", Value::listOf(world(request).notices)}}; });
    registry.on(::capital::useItem, useItem);
    registry.on(::capital::detail, detail);
    registry.onSeed(Seed::veteran, seedVeteran);
    registry.onSeed(Seed::simulated, bestowCapitalTitle);
    // `capitalTakeover`: another simulated player takes the building whose holder the role asked for last.
    registry.control("capitalTakeover", [](Context& context, const Arguments&) {
        const auto looked = stake(context).looked;
        require(looked.has_value(), "no building has been looked at");
        const Place place{static_cast<Kind>((*looked)[0]), (*looked)[1], (*looked)[2]};
        Holder& holder = editHolder(context, place);
        const auto bots = simulatedPlayers(context);
        // The list is sorted by userID, so this is the lowest simulated player who isn't the
        // holder.
        const auto next = std::ranges::find_if(bots, [&](const Role* bot) { return bot->userID != holder.userID; });
        require(next != bots.end());
        // Only the owner changes; the times and the bonus of the collection stay as they were.
        holder.userID = (*next)->userID;
        holder.areaType = (*next)->areaType;
    });
}

} // namespace server
