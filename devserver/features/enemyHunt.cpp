// The enemy hunt of one server: its players hunt the server's enemies of the day, share what they leave with their
// alliance, and rank by themselves and by their alliances.
#include "devserver/features/alliances.hpp"
#include "devserver/features/enemyHuntDay.hpp"
#include "rules/enemyHunts.hpp"

namespace server {
namespace {

using namespace enemyHunt;
using enemyHunts::ClaimState;
using enemyHunts::LocalRanking;
constexpr std::string_view unranked = "Без рейтинга";

int allianceIdOf(const Context& context)
{
    const Alliance* alliance = allianceOf(context, context.role().userID);
    return alliance ? alliance->allianceID : 0;
}

const HuntRules rules{
    .layout = Layout::oneServer,
    .phases = enemyHunts::localPhases,
    .npc = rowOf<DemonNpcRow>,
    .killAward = rowOf<DemonKillAwardRow>,
    .offer = rowOf<DemonShopRow>,
    .exchange = rowOf<DemonExchangeRow>,
    .spanOf = [](const OfficeRow& office) { return office.demonSpanMinutes; },
    .dayKey = [](const Context& context) { return context.role().areaType; },
    .players = [](const Context& context) { return context.players(context.role().areaType); },
    .takesPart = [](const Context&) { return true; },
    .sharerOf = allianceIdOf,
};

std::vector<AllianceTotal> allianceRanking(const Context& context)
{
    return alliancesByScore(context, personalRanking(context, rules));
}

int alliancePlace(const Context& context)
{
    const auto rows = allianceRanking(context);
    const Alliance* own = allianceOf(context, context.role().userID);
    const auto found = std::ranges::find(rows, own, &AllianceTotal::alliance);
    return own && found != rows.end() ? static_cast<int>(found - rows.begin()) + 1 : 0;
}

Value placeOrText(int place)
{
    return place > 0 ? Value(place) : Value(unranked);
}

/// What the place earns in the ranking; nothing outside its bands.
Awards awardsOf(const Context& context, LocalRanking kind, int place)
{
    if (kind == LocalRanking::personal) {
        for (const DemonPerRankAwardRow& band : context.table<DemonPerRankAwardRow>())
            if (band.minRank <= place && place <= band.maxRank)
                return band.rewardFormat;
        return {};
    }
    const Alliance* own = allianceOf(context, context.role().userID);
    const bool isHead = own && own->head().userID == context.role().userID;
    for (const DemonAllianceAwardRow& band : context.table<DemonAllianceAwardRow>())
        if (band.minRank <= place && place <= band.maxRank)
            return isHead ? band.head : band.members;
    return {};
}

int placeIn(const Context& context, LocalRanking kind)
{
    return kind == LocalRanking::personal ? personalPlace(context, rules) : alliancePlace(context);
}

Value ranking(Request& request)
{
    const auto kind = request.choice("rankType", LocalRanking::personal, LocalRanking::alliance);
    const int place = placeIn(request, kind);
    if (kind == LocalRanking::personal) {
        const auto rows = personalRanking(request, rules);
        return {
            {"rank",
             Value::listOf(rows, [](const auto& row) { return Value::list(row.first->nickName, 0, row.second); })},
            {"my", Value::list(placeOrText(place), place > 0 ? rows[place - 1].second : 0, request.role().nickName)}};
    }
    const auto rows = allianceRanking(request);
    const Alliance* own = allianceOf(request, request.role().userID);
    return {{"rank", Value::listOf(
                         rows, [](const AllianceTotal& row) { return Value::list(row.alliance->name, 0, row.score); })},
            {"my", Value::list(placeOrText(place), place > 0 ? rows[place - 1].score : 0, own ? own->name : "")}};
}

/// [place, score, claim state] of one ranking.
Value standing(const Context& context, LocalRanking kind)
{
    const int place = placeIn(context, kind);
    ClaimState state = ClaimState::none;
    if (hunterOf(context, rules).claimed.contains(static_cast<int>(kind)))
        state = ClaimState::claimed;
    else if (place > 0 && !awardsOf(context, kind, place).empty())
        state = ClaimState::due;
    Amount score = hunterOf(context, rules).score;
    if (kind == LocalRanking::alliance) {
        const auto rows = allianceRanking(context);
        score = place > 0 ? rows[static_cast<std::size_t>(place) - 1].score : 0;
    }
    return Value::list(placeOrText(place), score, static_cast<int>(state));
}

Value awardList(Request& request)
{
    return {
        {"info", Value::list(standing(request, LocalRanking::personal), standing(request, LocalRanking::alliance))}};
}

Value claim(Request& request, LocalRanking kind)
{
    require(isSettled(request, rules), "Награды выдаются после подведения итогов");
    Hunter& hunter = hunterOf(request, rules);
    require(!hunter.claimed.contains(static_cast<int>(kind)), "Награда уже получена");
    const Awards awards = awardsOf(request, kind, placeIn(request, kind));
    require(!awards.empty(), "Ваше место не получает награды");
    hunter.claimed.insert(static_cast<int>(kind));
    return {{"reward", request.grant(awards)}};
}

} // namespace

void registerEnemyHunt(Registry& registry)
{
    const auto& commands = enemyHunts::localCommands;
    registerCommands(registry, rules, commands);
    registry.on(commands.awardList, awardList);
    registry.on(commands.ranking, ranking);
    registry.on(commands.personalClaim, [](Request& request) { return claim(request, LocalRanking::personal); });
    registry.on(commands.secondClaim, [](Request& request) { return claim(request, LocalRanking::alliance); });
    registry.onRestoreServant(enemyHunts::huntSortie,
                              [](Request& request, int servantID) { restoreSortie(request, rules, servantID); });
    registerControls(registry, "hunt", rules);
}

} // namespace server
