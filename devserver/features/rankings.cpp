// The rankings of the own server and across servers, each worshipped once a day, and the detail of a ranked servant.
#include "rules/commands/rankings.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/core/rows.hpp"
#include "devserver/features/miracles.hpp"
#include "rules/servantRules.hpp"
#include "rules/tables/rows/rankRow.hpp"

namespace server {
namespace {

/// The servers whose players stand in the rankings across servers.
constexpr int crossServers[] = {1, 2, 3, 5};
// Caps the local lists, the influence list across servers and the servant lists. The cut decides
// places too: whoever stands 101st is not found in the list and counts as having no place.
constexpr std::size_t listLength = 100;
constexpr std::size_t allianceListLength = 10;

// The numbers come in with the request as `rankType` and are also the keys in `WorshippedToday`.
// `CrossRank` goes on at 4, so both enums share that one set without a clash. A new local rank
// numbered 4 would share its daily worship with the influence across servers.
enum class LocalRank { influence = 1, campaign, intimacy };
enum class CrossRank { influence = 4, alliances, servants };

// Holds the numbers of both `LocalRank` and `CrossRank`. It is reached through `context.today`, so
// a mark stands for one day, and each ranking has its own.
struct WorshippedToday {
    std::set<int> rankTypes;

    SAVED(rankTypes)
};

/// An alliance as the ranking across servers shows it: a few of a server's players under its best.
struct Alliance {
    int areaType;
    std::string_view name;
    int lv;
    /// Its leader is the player of this place in his server's influence, from 0; its members follow him.
    std::size_t leaderPlace;
    std::size_t memberCount;
};

// The slices of one server must not overlap, or a player would stand in two alliances. On server 1
// the first takes places 0 to 8 and the second starts at 9 and ends at 16.
constexpr Alliance alliances[] = {
    {1, "Нефритовый дракон", 5, 0, 9}, {1, "Багряный лотос", 4, 9, 8}, {2, "Северный ветер", 4, 0, 5},
    {3, "Тигры Ханьшаня", 3, 0, 4},    {5, "Озёрный туман", 2, 0, 3},
};

Amount influenceOf(const Context& context, const Role& player)
{
    return context.attributesOf(player).total();
}

/// Players of those servers, the most influential first.
std::vector<const Role*> byInfluence(const Context& context, std::span<const int> servers)
{
    std::vector<const Role*> players;
    for (const int areaType : servers)
        std::ranges::copy(context.players(areaType), std::back_inserter(players));
    // The sort is stable, so players of equal influence keep the order of `servers` and, within a
    // server, that of `context.players`. The pointers are those the context handed out, and
    // `placeOf` relies on that.
    std::ranges::stable_sort(players, std::greater{},
                             [&](const Role* player) { return influenceOf(context, *player); });
    return players;
}

// Always begins from the order by influence and sorts again for the other two ranks. As the second
// sort is stable, players with the same campaign progress or the same intimacy stay ordered by
// influence.
std::vector<const Role*> localList(const Context& context, LocalRank rank)
{
    const int server[] = {context.role().areaType};
    auto players = byInfluence(context, server);
    if (rank == LocalRank::campaign)
        std::ranges::stable_sort(players, std::greater{}, [](const Role* player) { return player->map; });
    if (rank == LocalRank::intimacy)
        std::ranges::stable_sort(players, std::greater{}, &Role::getFavor);
    // The cut must follow the last sort. Cutting the list by influence first would drop a player
    // who leads in intimacy but is 101st in influence.
    if (players.size() > listLength)
        players.resize(listLength);
    return players;
}

// The third value is the one the list was sorted by, so `rank` must be the rank that was given to
// `localList`.
Value localRow(const Context& context, const Role& player, LocalRank rank)
{
    Value ranked = rank == LocalRank::campaign   ? Value(player.map.code())
                   : rank == LocalRank::intimacy ? Value(player.getFavor())
                                                 : Value(influenceOf(context, player));
    return Value::list(player.nickName, player.officeLV, ranked, player.userID, player.honorID);
}

// Gives the place from 1, or 0 when the player is not in the list. The third player is found at
// offset 2 and gets 3.
int placeOf(const std::vector<const Role*>& players, const Role& player)
{
    // Compares addresses, not user ids, so `player` must be the very object the list points to; a
    // copy of the role would never be found.
    const auto found = std::ranges::find(players, &player);
    return found == players.end() ? 0 : static_cast<int>(found - players.begin()) + 1;
}

// Points into the owner's `servants`, so a row is good only while that map keeps the servant. The
// handlers turn the rows into an answer at once and do not store them.
struct RankedServant {
    const Role* owner;
    const Servant* servant;
    Amount total;
};

/// The strongest servants of the servers; of one servant only when `servantID` is not 0.
std::vector<RankedServant> servantList(const Context& context, int servantID)
{
    std::vector<RankedServant> ranked;
    for (const Role* player : byInfluence(context, crossServers)) {
        // Built once for each owner and used for all his servants, because the totals depend on
        // the owner as well as on the servant.
        const ServantStats stats(context.tables(), *player);
        for (const auto& [id, servant] : player->servants)
            if (servantID == 0 || id == servantID)
                ranked.push_back({player, &servant, stats.getTotalAttr(servant)});
    }
    // Players were visited by influence, so of two servants with equal totals the one whose owner
    // has more influence comes first.
    std::ranges::stable_sort(ranked, std::greater{}, &RankedServant::total);
    if (ranked.size() > listLength)
        ranked.resize(listLength);
    return ranked;
}

Value servantRows(const std::vector<RankedServant>& ranked)
{
    return Value::listOf(ranked, [](const RankedServant& each) {
        return Value::list(each.owner->areaType, each.owner->nickName, 0, each.total, each.owner->userID, 0,
                           each.servant->servantID, each.servant->skinID);
    });
}

// A standing exists only for an alliance with a leader present, so `members` is never empty and
// `front()` can be read without a check.
struct AllianceStanding {
    const Alliance* alliance;
    /// The leader first.
    std::vector<const Role*> members;
    Amount influence;
};

std::vector<AllianceStanding> allianceList(const Context& context)
{
    std::vector<AllianceStanding> standings;
    for (const Alliance& alliance : alliances) {
        const int server[] = {alliance.areaType};
        const auto players = byInfluence(context, server);
        // The leader's place counts from 0, so a server needs at least `leaderPlace` + 1 players.
        // With 9 players on server 1 the alliance that starts at place 9 is left out.
        if (players.size() <= alliance.leaderPlace)
            continue;
        AllianceStanding standing{&alliance, {}, 0};
        // The end is clipped to the players there are. With 12 players on server 1 the alliance
        // that starts at 9 gets places 9, 10 and 11, three members instead of eight.
        for (std::size_t place = alliance.leaderPlace;
             place < std::min(players.size(), alliance.leaderPlace + alliance.memberCount); ++place) {
            standing.members.push_back(players[place]);
            standing.influence += influenceOf(context, *players[place]);
        }
        standings.push_back(std::move(standing));
    }
    std::ranges::stable_sort(standings, std::greater{}, &AllianceStanding::influence);
    if (standings.size() > allianceListLength)
        standings.resize(allianceListLength);
    return standings;
}

// Gives 1 or 0 for each ranking from `first` to `last`, in the order of their numbers. This needs
// the enum values to follow one another without gaps: `influence` to `intimacy` gives three flags,
// for 1, 2 and 3.
Value flags(const Context& context, auto first, auto last)
{
    Value list = Value::list();
    for (int type = static_cast<int>(first); type <= static_cast<int>(last); ++type)
        list.push(context.today<WorshippedToday>().rankTypes.contains(type) ? 1 : 0);
    return list;
}

/// Marks today's worship of that ranking and draws its level.
const RankRow& worship(const Context& context, int rankType)
{
    // `insert` both checks and marks: `second` is false when the number was in the set already.
    // Callers must therefore finish their own checks before calling `worship`, or a bad target
    // would cost the player the day's worship.
    require(context.today<WorshippedToday>().rankTypes.insert(rankType).second, "Сегодня вы уже поклонились");
    const auto levels = context.table<RankRow>();
    require(!levels.empty(), "Поклонение недоступно");
    // The bounds are the first and the last row: with 3 levels they are 0 and 2. An empty table
    // has been refused above, as its upper bound would be -1.
    const auto index = context.random().between(0, static_cast<std::int64_t>(levels.size()) - 1);
    return *std::next(levels.begin(), index);
}

Value enterLocal(Request& request)
{
    Value answer = Value::record();
    Value places = Value::list();
    // The order of the pairs is the order of the numbers in `rank`, and it matches the order of
    // the `worship` flags. A rank added here needs its flag there.
    for (const auto [rank, field] : {std::pair{LocalRank::influence, "influence"},
                                     {LocalRank::campaign, "point"},
                                     {LocalRank::intimacy, "favor"}}) {
        const auto players = localList(request, rank);
        answer.set(field, Value::listOf(players, [&](const Role* player) { return localRow(request, *player, rank); }));
        // Taken from the same list that was just sent, so the role's place agrees with the row the
        // player sees; it is 0 outside that list.
        places.push(placeOf(players, request.role()));
    }
    answer.set("rank", places);
    answer.set("worship", flags(request, LocalRank::influence, LocalRank::intimacy));
    return answer;
}

Value worshipLocal(Request& request)
{
    const auto rank = request.choice("rankType", LocalRank::influence, LocalRank::intimacy);
    const auto players = localList(request, rank);
    const Role* target = request.findPlayer(request.integer("userID"));
    // The target must stand in the list as it is now, and nobody can worship himself. `target` is
    // tested first because the other conditions dereference it.
    require(target && target != &request.role() && placeOf(players, *target) > 0, "Поклониться нельзя");
    const RankRow& level = worship(request, static_cast<int>(rank));
    request.grant(Resource::gold, level.gold);
    const int multiple = rollMiracle(request, MiracleTrigger::worship);
    // A roll of 1 or less becomes 0, which grants nothing more and goes out as 0 in the answer.
    const int miracle = multiple > 1 ? multiple : 0;
    if (miracle > 0)
        request.grant(Resource::gold, miracle);
    // The role's gold is read after both grants, so the answer is built last.
    return {{"info", Value::list(level.worshipLevel, request.role().gold, target->figureID, miracle, target->honorID)}};
}

Value enterCross(Request& request)
{
    const auto players = byInfluence(request, crossServers);
    // A view into `players`, which has to outlive it. The smaller of the two sizes is taken
    // because `first` must not ask for more elements than the span has.
    const auto shown = std::span(players).first(std::min(players.size(), listLength));
    const auto standings = allianceList(request);
    // The shown part is copied into a vector, as `placeOf` takes one. A role of another server, or
    // one below the first 100, gets 0 and an empty list in `info`.
    const int place = placeOf({shown.begin(), shown.end()}, request.role());
    // Stays empty when the role belongs to no listed alliance; otherwise it holds the alliance's
    // name and its place from 1.
    Value ownAlliance = Value::list();
    for (std::size_t i = 0; i < standings.size(); ++i)
        if (std::ranges::count(standings[i].members, &request.role()) > 0)
            ownAlliance = Value::list(standings[i].alliance->name, static_cast<int>(i) + 1);
    return {{"fluence", Value::listOf(shown,
                                      [&](const Role* player) {
                                          return Value::list(player->areaType, player->nickName, 0,
                                                             influenceOf(request, *player), player->userID);
                                      })},
            {"alliance", Value::listOf(standings,
                                       [](const AllianceStanding& each) {
                                           return Value::list(each.alliance->areaType, each.alliance->name,
                                                              each.influence, each.alliance->lv,
                                                              each.members.front()->userID, 0,
                                                              each.members.front()->nickName, each.members.size());
                                       })},
            {"servant", servantRows(servantList(request, 0))},
            {"worship", flags(request, CrossRank::influence, CrossRank::servants)},
            {"info", Value::list(place > 0 ? Value::list(place) : Value::list(), ownAlliance)}};
}

Value servantRank(Request& request)
{
    // `servantList` takes 0 for all servants, as `enterCross` does; here the id narrows the list
    // to one servant, with at most one row for each owner.
    return {{"servant", servantRows(servantList(request, request.integer("servantID", 1)))}};
}

Value worshipCross(Request& request)
{
    const auto rank = request.choice("rankType", CrossRank::influence, CrossRank::servants);
    const Role* target = request.findPlayer(request.integer("id"));
    // The client names the target by user id and server, and both must agree with the role that
    // was found.
    require(target && target->areaType == request.integer("aType"), "Некому поклониться");
    const RankRow& level = worship(request, static_cast<int>(rank));
    // Worship across servers pays the level's experience, while the local one pays its gold; both
    // draw from the same rows.
    request.grant(Resource::exp, level.exp);
    return {{"worship",
             Value::list(level.worshipLevel, target->officeLV, target->figureID, target->nickName, target->honorID)},
            {"info", Value::list(level.exp)}};
}

Value localServant(Request& request)
{
    const Role* owner = request.findPlayer(request.integer("userID"));
    // Only players of the role's own server can be looked at here. One from elsewhere gets the
    // same refusal as an unknown id.
    require(owner && owner->areaType == request.role().areaType, "Игрок не найден");
    return {{"info", servantDetail(request, *owner, request.integer("servantID"))}};
}

} // namespace

void registerRankings(Registry& registry)
{
    registry.on(rankings::enterLocal, enterLocal);
    registry.on(rankings::worshipLocal, worshipLocal);
    registry.on(rankings::enterCross, enterCross);
    registry.on(rankings::worshipCross, worshipCross);
    registry.on(rankings::servantRank, servantRank);
    registry.on(rankings::localServant, localServant);
    registry.open({"isOpenCrossRealmRank", "isOpenServantRank"});
}

} // namespace server
