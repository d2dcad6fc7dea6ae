// The enemy hunt across servers: the players of a group of servers who hold the pass hunt the group's enemies of the
// day, share what they leave with the whole group, and rank by themselves and by their servers.
#include "devserver/features/crossEnemyHunt.hpp"
#include "devserver/features/crossStandings.hpp"
#include "devserver/features/dailyEvents.hpp"
#include "devserver/features/enemyHuntDay.hpp"
#include "rules/commands/crossRank.hpp"
#include "rules/enemyHunts.hpp"
#include "rules/items.hpp"

namespace server {
namespace {

using namespace enemyHunt;
using namespace crossStandings;
using dailyEvents::placeOrText;
using enemyHunts::CrossRanking;

// The shared play reads its tables through these pointers, and rowAs hands it the area tables'
// rows under the one-server row types. Day and sharer are both the group's area, so whatever a
// participant leaves is open to that whole day's hunters. huntDay doubles the key and adds 1 for
// this layout: area 3 gives 7, while key 3 on one server gives 6, so the twins never share a day.
const HuntRules rules{
    .layout = Layout::crossServer,
    .phases = enemyHunts::crossPhases,
    .npc = rowAs<AreaDemonNpcRow, DemonNpcRow>,
    .killAward = rowAs<AreaDemonKillAwardRow, DemonKillAwardRow>,
    .offer = rowAs<AreaDemonShopRow, DemonShopRow>,
    .exchange = rowAs<AreaDemonExchangeRow, DemonExchangeRow>,
    .spanOf = [](const OfficeRow& office) { return office.areaDemonSpanMinutes; },
    .dayKey = [](const Context& context) { return groupArea(context, enemyHunts::crossActiveType); },
    .players = [](const Context& context) { return groupPlayers(context, enemyHunts::crossActiveType); },
    .takesPart = holdsPass,
    // What a participant leaves is the whole group's.
    .sharerOf = [](const Context& context) { return groupArea(context, enemyHunts::crossActiveType); },
};

// Stands below rules because takesPart is copied out of it during initialisation.
const crossStandings::Contest contest{
    .activeType = enemyHunts::crossActiveType,
    .personal = [](const Context& context) { return personalRanking(context, rules); },
    .takesPart = rules.takesPart,
};

// The server branch is answered here from the contest, while the personal one is left whole to
// personalAnswer.
Value ranking(Request& request)
{
    const auto kind = request.choice("rankID", CrossRanking::server, CrossRanking::personal);
    if (kind == CrossRanking::server) {
        return {{"rank", serverRows(serverRanking(request, contest))},
                {"myRank",
                 Value::list(placeOrText(serverPlace(request, contest)), *ownScore(request, contest, Kind::server))}};
    }
    return personalAnswer(request, contest);
}

// Places count from 1, so the first server is read at servers[0]; place 0 must not index the list
// and gives a score of 0. The personal score comes from the hunter's own record and needs no
// place.
Value awardList(Request& request)
{
    const int place = crossStandings::personalPlace(request, contest);
    const int server = serverPlace(request, contest);
    const auto servers = serverRanking(request, contest);
    return {{"myrank", Value::list(placeOrText(place), hunterOf(request, rules).score)},
            {"arearank", Value::list(placeOrText(server), server > 0 ? servers[server - 1].score : 0)}};
}

} // namespace

// Without a schedule isSettled is false, so the claim is then handled as not yet settled.
Value crossEnemyHunt::claim(Request& request)
{
    return crossStandings::claim(request, contest, isSettled(request, rules), hunterOf(request, rules).claimed);
}

void registerEnemyHuntCross(Registry& registry)
{
    registry.open({"isOpenAreaRootDemon"});
    const auto& commands = enemyHunts::crossCommands;
    // The award list, the rankings and the restore are not in this shared set, so they are
    // registered below.
    registerCommands(registry, rules, commands);
    registry.on(commands.awardList, awardList);
    registry.on(commands.ranking, ranking);
    // The order is paid before the servant is freed. The restore touches the cross-server sorties
    // of the day, and those of the one-server hunt stay as they are.
    registry.on(commands.restore, [](Request& request) {
        request.payItem(Item::restoreOrder);
        restoreSortie(request, rules, request.integer("servantID"));
        return Value::record();
    });
    registry.amend(::crossRank::enterHub.code, [](Request& request, Value& answer) {
        // Without a schedule the hub's row stays as listed.
        if (scheduleOf(request, rules))
            crossStandings::amendHub(answer, enemyHunts::crossActiveType, hunterOf(request, rules).claimed, true);
    });
    // The prefix makes the names: crossHuntPoints, crossHuntScore, crossHuntMeet, crossHuntRival
    // and crossHuntShare.
    registerControls(registry, "crossHunt", rules);
    crossStandings::registerScoreFigure(registry, "crossHuntRankScore", contest);
    registry.crossAddress(enemyHunts::crossActiveType, "/crossEnemyHunt");
}

} // namespace server
