// The tomb excavation across servers: the players of a group of servers who hold the pass dig one grid, and rank by
// themselves and by their servers.
#include "devserver/features/crossStandings.hpp"
#include "devserver/features/crossTomb.hpp"
#include "devserver/features/dailyEvents.hpp"
#include "devserver/features/tombGrid.hpp"
#include "rules/commands/crossRank.hpp"
#include "rules/tombs.hpp"

namespace server {
namespace {

using namespace tomb;

using namespace crossStandings;
using dailyEvents::placeOrText;

// The grid's key and the players are found by the same active type, so one group of servers shares
// both the grid and the ranking. `welfareOf` is left empty, and the shared code then neither
// reports a state's bonuses nor checks them in a fight.
const TombRules rules{
    .layout = Layout::crossServer,
    .phases = tombs::crossPhases,
    .npc = rowAs<AreaImperialConfigRow, TombNpc>,
    .offers = rowsAs<AreaImperialShopRow, eventShop::Offer>,
    .exchanges = rowsAs<AreaImperialExchangeRow, eventShop::Exchange>,
    .spanOf = [](const OfficeRow& office) { return office.areaImperialSpanMinutes; },
    .gridKey = [](const Context& context) { return groupArea(context, tombs::crossActiveType); },
    .players = [](const Context& context) { return groupPlayers(context, tombs::crossActiveType); },
    .takesPart = holdsPass,
};

// Copies `takesPart` out of `rules`, so it has to stay below it: constants of one file are
// initialised in the order they are written.
const crossStandings::Contest contest{
    .activeType = tombs::crossActiveType,
    .personal = [](const Context& context) { return personalRanking(context, rules); },
    .takesPart = rules.takesPart,
};

// The ranking of servers answers with the place of the player's server as `myRank`; the personal
// one is built wholly by `personalAnswer`.
Value ranking(Request& request)
{
    const auto kind = request.choice("rankID", Kind::server, Kind::personal);
    if (kind == Kind::server)
        return {{"rank", serverRows(serverRanking(request, contest))},
                {"myRank", Value::list(serverPlace(request, contest))}};
    return personalAnswer(request, contest);
}

// Joins two rankings in one answer: `info` holds the player's own place and score, `score` the
// rows of the servers.
Value awardList(Request& request)
{
    const int place = crossStandings::personalPlace(request, contest);
    return {{"info", Value::list(placeOrText(place), diggerOf(request, rules).score)},
            {"score", serverRows(serverRanking(request, contest))}};
}

} // namespace

Value crossTomb::claim(Request& request)
{
    const ActiveTimeDetail* schedule = scheduleOf(request, rules);
    // Without a schedule this is false, and the null pointer is not followed.
    const bool isSettled = schedule && eventPhase::getComputetime(*schedule, request.now());
    return crossStandings::claim(request, contest, isSettled, diggerOf(request, rules).claimed);
}

void registerTombCross(Registry& registry)
{
    registry.open({"isOpenAreaImperial"});
    const auto& commands = tombs::crossCommands;
    registerCommands(registry, rules, commands);
    registry.on(commands.ranking, ranking);
    registry.on(commands.awardList, awardList);
    // `restoreOrdered` takes the order and does the work; the client gets an empty record as its
    // answer.
    registry.on(commands.restore, [](Request& request) {
        restoreOrdered(request);
        return Value::record();
    });
    // Adds this event to the answer of the hub's entry command. The last argument says whether a
    // round is scheduled at all, not whether its hours are running.
    registry.amend(::crossRank::enterHub.code, [](Request& request, Value& answer) {
        crossStandings::amendHub(answer, tombs::crossActiveType, diggerOf(request, rules).claimed,
                                 scheduleOf(request, rules) != nullptr);
    });
    registerRivalControl(registry, "crossTombRival", rules);
    registry.figure("crossTombPoints",
                    [](const Context& context, const Arguments&) { return diggerOf(context, rules).points; });
    crossStandings::registerScoreFigure(registry, "crossTombRankScore", contest);
    registry.crossAddress(tombs::crossActiveType, "/crossTomb");
}

} // namespace server
