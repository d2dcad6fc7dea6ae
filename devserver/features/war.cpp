// The alliance war across servers 1, 2, 3 and 5: every alliance of those servers takes part, ranked by its wins and
// then its fame. The entry on the game server names the pass; the war's own address answers the rest.
#include "rules/commands/war.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/features/alliances.hpp"
#include "devserver/features/warState.hpp"
#include "rules/commands/crossRank.hpp"
#include "rules/tables/rows/multiAreaRows.hpp"
#include "util/cipher.hpp"

namespace server {
namespace {

using namespace war;

// The window is closed on both ends: a request at exactly shownFrom or shownUntil still passes. A
// missing schedule gets the same refusal as one out of its window. `enter` and `ranking` drop the
// returned value and call this purely as their gate.
ActiveTimeDetail openSchedule(const Context& context)
{
    const auto schedule = war::scheduleOf(context.tables());
    if (!schedule || context.now() < schedule->shownFrom || schedule->shownUntil < context.now())
        refuse("Событие завершено", Stat::eventRefused);
    return *schedule;
}

// Fields are read by position, so their order is part of the answer's format. The standing's
// pointer must be set and still point into the alliances.
Value rankRow(const Standing& standing)
{
    const Alliance& alliance = *standing.alliance;
    return Value::list(alliance.areaType, alliance.name, alliance.exp, standing.wins, alliance.allianceID);
}

Value rankRows(const std::vector<Standing>& standings)
{
    return Value::listOf(standings, rankRow);
}

// A participant's row starts with his own alliance's id and ends in 1. Everyone else gets the id
// of the worshipped alliance, 0 before any worship, and a closing 0.
Value enter(Request& request)
{
    openSchedule(request);
    // Fetching the tournament also brings its rounds up to the present, so the standings have to
    // be built after this call.
    const WarTournament& tournament = tournamentOf(request);
    const std::vector<Standing> standings = standingsOf(request, tournament);
    const Alliance* own = allianceOf(request, request.role().userID);
    const WarPlayer& player = playerOf(request);
    Value mine;
    if (own && takesPart(request, *own)) {
        // `takesPart` is also the filter of the standings, so a participant is expected among
        // them; the place counts from 1, hence the index `found - 1`.
        const int found = placeOf(standings, own->allianceID);
        mine = Value::list(own->allianceID, own->name, standings[found - 1].wins, own->exp, 0, 0, 1);
    } else
        mine = Value::list(player.worshipped, own ? own->name : "", 0, 0, 0, 0, 0);
    const Value qualifier = rankRows(standings);
    // The digest is taken over the dump of the very value sent as `allianceRank`; a change to the
    // rows must go into both.
    return {{"allianceRank", qualifier},
            {"myAllianceRank", mine},
            {"info", warRankInfo(request, tournament)},
            {"md5", cipher::md5(qualifier.dump())}};
}

/// The qualifier ranking (1), or the final one (2): the alliances of the playoff, by how far they went.
Value ranking(Request& request)
{
    openSchedule(request);
    const WarTournament& tournament = tournamentOf(request);
    const int kind = request.integer("warType", 1, 2);
    return {{"allianceRank",
             rankRows(kind == 1 ? standingsOf(request, tournament) : finalStandingsOf(request, tournament))}};
}

/// The hub's row of the war carries its own claims and pass.
void amendHub(Request& request, Value& answer)
{
    const WarPlayer& player = playerOf(request);
    // A matching row is replaced as a whole, not field by field, while the rows of other
    // activities stay as they are. A second field that is no integer reads as 0.
    for (Value& row : answer.slot("rankInfo").editItems())
        if (row.at(1).int32Or(0) == activeType)
            row =
                Value::list(activeType, Value::list(int{player.qualifierClaimed}, int{player.finalClaimed}), passItem);
}

void seedVeteran(Context& context)
{
    // This is the item that the reward claims and the sending of servants ask for.
    context.grant(AwardEntry::item(passItem));
}

/// The own alliance's wins in `standings`, none where it takes no part, and nothing won where it is not among them.
std::optional<Amount> ownWins(const Context& context, const std::vector<Standing>& standings)
{
    const Alliance* own = allianceOf(context, context.role().userID);
    if (!own || !takesPart(context, *own))
        return std::nullopt;
    // Place 1 reads `standings[0]`. Place 0 is an alliance that takes part but is not listed, such
    // as one that missed the playoff when the final standings are passed.
    const int place = placeOf(standings, own->allianceID);
    return place == 0 ? 0 : standings[place - 1].wins;
}

} // namespace

// The state is renewed lazily: the first access after the schedule's `aStart` has changed puts
// points, worship, claims and exchange counts back to their defaults. Without a schedule the old
// state is returned untouched. The object is overwritten in place, so the reference stays valid.
WarPlayer& playerOf(const Context& context)
{
    WarPlayer& player = context.state<WarPlayer>();
    if (const auto schedule = war::scheduleOf(context.tables()); schedule && player.war != schedule->aStart)
        player = {.war = schedule->aStart};
    return player;
}

// Places count from 1, and 0 means absent: an alliance at index 2 has place 3. Callers must test
// for 0 before they subtract 1 for an index.
int placeOf(const std::vector<Standing>& standings, int allianceID)
{
    const auto found =
        std::ranges::find(standings, allianceID, [](const Standing& it) { return it.alliance->allianceID; });
    return found == standings.end() ? 0 : static_cast<int>(found - standings.begin()) + 1;
}

// Without a configuration row for the activity no alliance takes part, and the standings are then
// empty.
bool takesPart(const Context& context, const Alliance& alliance)
{
    const auto* row = context.tables().find<MultiAreaConfigRow>(activeType);
    return row && std::ranges::count(row->areaList, alliance.areaType) > 0;
}

namespace {

// The standings are computed anew from the matches on each call, with no stored win counter to
// keep in step. They hold pointers to the alliances, not copies.
std::vector<Standing> standingsOver(const Context& context, const WarTournament& tournament, bool qualifiersOnly)
{
    std::vector<Standing> standings;
    for (const auto& [allianceID, alliance] : alliances(context))
        if (takesPart(context, alliance))
            standings.push_back({&alliance, static_cast<int>(std::ranges::count_if(
                                                tournament.matches, [&, id = allianceID](const WarMatch& match) {
                                                    // An alliance with 3 qualifier wins and 2 playoff
                                                    // wins counts 3 when `qualifiersOnly` is set and 5
                                                    // otherwise. A match not yet fought has winner 0 and
                                                    // adds nothing.
                                                    return match.winner == id && !(qualifiersOnly && match.isPlayoff);
                                                }))});
    // Negated keys put more wins first, then more fame; the id settles full ties, so the order is
    // the same on each call. With equal wins and fame, alliance 7 stands before alliance 9.
    std::ranges::sort(standings, {}, [](const Standing& it) {
        return std::tuple(-it.wins, -it.alliance->exp, it.alliance->allianceID);
    });
    return standings;
}

} // namespace

std::vector<Standing> standingsOf(const Context& context, const WarTournament& tournament)
{
    return standingsOver(context, tournament, false);
}

// Playoff wins are left out so that the place which the qualifier reward pays by does not move
// with the bracket's results.
std::vector<Standing> qualifierStandingsOf(const Context& context, const WarTournament& tournament)
{
    return standingsOver(context, tournament, true);
}

std::vector<Standing> finalStandingsOf(const Context& context, const WarTournament& tournament)
{
    std::vector<Standing> standings;
    for (const Standing& standing : standingsOf(context, tournament)) {
        const int allianceID = standing.alliance->allianceID;
        // Being drawn on either side of one playoff match is enough, so an alliance that lost its
        // first playoff match is still listed, with 0 wins.
        const bool isInPlayoff = std::ranges::any_of(tournament.matches, [&](const WarMatch& match) {
            return match.isPlayoff && (match.left == allianceID || match.right == allianceID);
        });
        if (isInPlayoff)
            standings.push_back({standing.alliance,
                                 static_cast<int>(std::ranges::count_if(tournament.matches, [&](const WarMatch& match) {
                                     return match.isPlayoff && match.winner == allianceID;
                                 }))});
    }
    // The sort has to be stable: the list arrives in the order of the full standings, and that
    // order decides between alliances with equal playoff wins, such as two beaten in the same
    // round.
    std::ranges::stable_sort(standings, {}, [](const Standing& it) { return -it.wins; });
    return standings;
}

void registerWar(Registry& registry)
{
    registry.open({"isOpenWar"});
    registry.amend(::crossRank::enterHub.code, amendHub);
    // The qualified name is the command, the plain one its handler above.
    registry.on(war::enter, enter);
    registry.on(war::ranking, ranking);
    registry.crossAddress(activeType, "/crossWar");
    registry.onSeed(Seed::veteran, seedVeteran);
    registry.figure("warPoints", [](const Context& context, const Arguments&) { return playerOf(context).points; });
    // Evaluating this figure calls `tournamentOf`, so merely reading it can pair and fight rounds
    // that have come due.
    registry.figure("warWins", [](const Context& context, const Arguments&) {
        return ownWins(context, standingsOf(context, tournamentOf(context)));
    });
    registry.figure("warFinalWins", [](const Context& context, const Arguments&) {
        return ownWins(context, finalStandingsOf(context, tournamentOf(context)));
    });
}

} // namespace server
