// The shared standings of the digging and hunting events across servers.
#include "devserver/features/crossStandings.hpp"
#include "devserver/features/crossRank.hpp"
#include "devserver/features/dailyEvents.hpp"
#include "rules/crossServer.hpp"
#include "rules/tables/rows/multiAreaRows.hpp"

namespace server::crossStandings {
namespace {

const MultiAreaConfigRow& configOf(const Context& context, const Contest& contest)
{
    return context.tables().row<MultiAreaConfigRow>(contest.activeType);
}

// The area of the contest's own activity row keys both award tables, so all servers of one group
// are paid from the same bands. The result is null when the area has no row in the chosen table,
// and `claim` turns that into a refusal.
const RankBands* bandsOf(const Context& context, const Contest& contest, Kind kind)
{
    const int areaID = configOf(context, contest).areaID;
    if (kind == Kind::personal) {
        const auto* row = context.tables().find<MultiPerRankAwardRow>(areaID);
        return row ? &row->rankDetail : nullptr;
    }
    const auto* row = context.tables().find<MultiAreaRankAwardRow>(areaID);
    return row ? &row->rankDetail : nullptr;
}

} // namespace

int groupArea(const Context& context, int activeType)
{
    return context.tables().row<MultiAreaConfigRow>(activeType).areaID;
}

// The players come server by server in the order of `areaList`, not by score, so a contest that
// ranks them has to sort them itself.
std::vector<const Role*> groupPlayers(const Context& context, int activeType)
{
    std::vector<const Role*> players;
    for (const int areaType : context.tables().row<MultiAreaConfigRow>(activeType).areaList)
        for (const Role* player : context.players(areaType))
            players.push_back(player);
    return players;
}

bool holdsPass(const Context& context)
{
    return context.role().propNumber(crossRank::passItem) >= 1;
}

std::vector<ServerScore> serverRanking(const Context& context, const Contest& contest)
{
    // Starting each server at 0 keeps one without any score in the ranking. With servers 1, 2 and
    // 3 and personal scores of 30 on server 1 and 50 on server 2, the rows come out as 2 with 50,
    // 1 with 30 and 3 with 0.
    std::map<int, Amount> byServer;
    for (const int areaType : configOf(context, contest).areaList)
        byServer[areaType] = 0;
    for (const auto& [role, score] : contest.personal(context))
        byServer[role->areaType] += score;
    std::vector<ServerScore> rows;
    for (const auto& [areaType, score] : byServer)
        rows.push_back({areaType, score});
    // The map hands over its servers in ascending number and the sort is stable, so that order
    // survives between equal scores; an unstable sort would break the tie rule that `serverRows`
    // reports.
    std::ranges::stable_sort(rows, std::greater{}, &ServerScore::score);
    return rows;
}

int serverPlace(const Context& context, const Contest& contest)
{
    const auto rows = serverRanking(context, contest);
    const auto found = std::ranges::find(rows, context.role().areaType, &ServerScore::areaType);
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
}

int personalPlace(const Context& context, const Contest& contest)
{
    // Asked before the ranking is searched, so a role that takes no part has no place even if its
    // score is among the rows.
    if (!contest.takesPart(context))
        return 0;
    return dailyEvents::placeOf(context, contest.personal(context));
}

std::optional<Amount> ownScore(const Context& context, const Contest& contest, Kind kind)
{
    if (kind == Kind::server) {
        const auto rows = serverRanking(context, contest);
        // The place comes from a second ranking built from the same scores, so `place - 1` is a
        // valid index into `rows` as long as nothing changes the scores between the two calls.
        const int place = serverPlace(context, contest);
        return place > 0 ? rows[place - 1].score : 0;
    }
    if (!contest.takesPart(context))
        return std::nullopt;
    const auto rows = contest.personal(context);
    const int place = personalPlace(context, contest);
    return place > 0 ? rows[place - 1].second : 0;
}

void registerScoreFigure(Registry& registry, std::string_view name, const Contest& contest)
{
    // The contest is captured by value because the figure is called long after the registering
    // function has returned. An argument other than 1 selects the personal ranking.
    registry.figure(name, [contest](const Context& context, const Arguments& args) {
        return ownScore(context, contest,
                        numberAt(args, 0) == static_cast<Amount>(Kind::server) ? Kind::server : Kind::personal);
    });
}

Value serverRows(const std::vector<ServerScore>& rows)
{
    return Value::listOf(rows,
                         [](const ServerScore& row) { return Value::list(row.areaType, row.score, row.areaType); });
}

Value personalAnswer(const Context& context, const Contest& contest)
{
    const auto rows = contest.personal(context);
    const int place = personalPlace(context, contest);
    return {{"rank", Value::listOf(rows,
                                   [](const auto& row) {
                                       return Value::list(row.first->areaType, row.first->nickName, 0, row.second,
                                                          row.first->userID);
                                   })},
            {"myRank",
             Value::list(dailyEvents::placeOrText(place), ownScore(context, contest, Kind::personal).value_or(0))}};
}

Value claim(Request& request, const Contest& contest, bool isSettled, std::set<int>& claimed)
{
    require(isSettled, "Награды выдаются после подведения итогов");
    const auto kind = request.choice("rewardType", Kind::server, Kind::personal);
    // The checks and the search for a band come before the mark, so a refused claim leaves
    // `claimed` as it was and can be tried again.
    require(!claimed.contains(static_cast<int>(kind)), "Награда уже получена");
    const int place = kind == Kind::personal ? personalPlace(request, contest) : serverPlace(request, contest);
    const RankBands* bands = bandsOf(request, contest, kind);
    const RankBand* band = bands ? crossServer::findBand(*bands, place) : nullptr;
    // A group without bands, a place outside them and a band with an empty reward all end in this
    // one refusal.
    require(band && !band->rewardFormat.empty(), "Ваше место не получает награды");
    const Awards awards = band->rewardFormat;
    claimed.insert(static_cast<int>(kind));
    return {{"reward", request.grant(awards)}};
}

void amendHub(Value& answer, int activeType, const std::set<int>& claimed, bool addMissing)
{
    // `claim` stores the number of the kind, and the same number is looked up here. With only the
    // personal reward claimed, the set holds 2 and the pair becomes [0, 1].
    const auto flag = [&](Kind kind) { return int{claimed.contains(static_cast<int>(kind))}; };
    Value row = Value::list(activeType, Value::list(flag(Kind::server), flag(Kind::personal)), crossRank::passItem);
    for (Value& listed : answer.slot("rankInfo").editItems())
        if (listed.at(1).int32Or(0) == activeType) {
            // Moving from `row` inside the loop is fine because the function returns at once; the
            // push below is reached only when no listed row matched.
            listed = std::move(row);
            return;
        }
    if (addMissing)
        answer.slot("rankInfo").push(std::move(row));
}

} // namespace server::crossStandings

namespace server {

/// The contests register their own commands over these standings.
void registerCrossStandings(Registry& /*registry*/) {}

} // namespace server
