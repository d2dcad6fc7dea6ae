// The enemy hunt of one server: its players hunt the server's enemies of the day, share what they leave with their
// alliance, and rank by themselves and by their alliances.
#include "devserver/features/alliances.hpp"
#include "devserver/features/dailyEvents.hpp"
#include "devserver/features/enemyHuntDay.hpp"
#include "rules/enemyHunts.hpp"

namespace server {
namespace {

using namespace enemyHunt;
using enemyHunts::ClaimState;
using enemyHunts::LocalRanking;

constexpr int redDotFlag = 23;

// Zero stands for a player who belongs to no alliance; the rules below take this function as their
// sharerOf.
int allianceIdOf(const Context& context)
{
    const Alliance* alliance = allianceOf(context, context.role().userID);
    return alliance ? alliance->allianceID : 0;
}

// These rules go with every call into the shared hunt code, from the rankings to the registered
// commands. The dayKey and players entries both read the areaType of the role at hand, so change
// them together, or the key and the list of players would speak of different servers.
const HuntRules rules{
    .layout = Layout::oneServer,
    .phases = enemyHunts::localPhases,
    .npc = rowAs<DemonNpcRow>,
    .killAward = rowAs<DemonKillAwardRow>,
    .offer = rowAs<DemonShopRow>,
    .exchange = rowAs<DemonExchangeRow>,
    .spanOf = [](const OfficeRow& office) { return office.demonSpanMinutes; },
    .dayKey = [](const Context& context) { return context.role().areaType; },
    .players = [](const Context& context) { return context.players(context.role().areaType); },
    .takesPart = dailyEvents::hasEventsOffice,
    .sharerOf = allianceIdOf,
};

// Nothing is kept here: the order is worked out from the personal ranking on each call, so it
// follows the hunters' present scores.
std::vector<AllianceTotal> allianceRanking(const Context& context)
{
    return alliancesByScore(context, personalRanking(context, rules));
}

/// What the place earns in the ranking; nothing outside its bands.
Awards awardsOf(const Context& context, LocalRanking kind, int place)
{
    return dailyEvents::bandAwards<DemonPerRankAwardRow, DemonAllianceAwardRow>(context, kind == LocalRanking::alliance,
                                                                                place);
}

// Places count from one; the callers below take zero as having no place.
int placeIn(const Context& context, LocalRanking kind)
{
    return kind == LocalRanking::personal ? personalPlace(context, rules)
                                          : dailyEvents::alliancePlace(context, allianceRanking(context));
}

Value ranking(Request& request)
{
    const auto kind = request.choice("rankType", LocalRanking::personal, LocalRanking::alliance);
    return dailyEvents::localRanking(request, personalRanking(request, rules), kind == LocalRanking::alliance, "my");
}

// The claimed mark is tested first, so a reward already taken stays claimed even if the place
// changes later. Whether the hunt is settled plays no part here: hasRewardDue and claim test that
// themselves.
ClaimState claimOf(const Context& context, LocalRanking kind, int place)
{
    if (hunterOf(context, rules).claimed.contains(static_cast<int>(kind)))
        return ClaimState::claimed;
    return place > 0 && !awardsOf(context, kind, place).empty() ? ClaimState::due : ClaimState::none;
}

/// The mansion's red dot: the hunt is settled, and a ranking pays the player what he has not claimed yet.
bool hasRewardDue(Context& context)
{
    if (!isSettled(context, rules))
        return false;
    // The search stops at the first reward due, so the alliance ranking is not worked out when the
    // personal one already pays.
    return std::ranges::any_of(std::array{LocalRanking::personal, LocalRanking::alliance}, [&](LocalRanking kind) {
        return claimOf(context, kind, placeIn(context, kind)) == ClaimState::due;
    });
}

/// [place, score, claim state] of one ranking.
Value standing(const Context& context, LocalRanking kind)
{
    const int place = placeIn(context, kind);
    const ClaimState state = claimOf(context, kind, place);
    Amount score = hunterOf(context, rules).score;
    if (kind == LocalRanking::alliance) {
        const auto rows = allianceRanking(context);
        // Places count from one and rows from zero, so place 3 reads rows[2]. Without the test,
        // place 0 would wrap round to a huge unsigned index.
        score = place > 0 ? rows[static_cast<std::size_t>(place) - 1].score : 0;
    }
    return Value::list(dailyEvents::placeOrText(place), score, static_cast<int>(state));
}

Value awardList(Request& request)
{
    return {
        {"info", Value::list(standing(request, LocalRanking::personal), standing(request, LocalRanking::alliance))}};
}

Value claim(Request& request, LocalRanking kind)
{
    require(isSettled(request, rules), "Награды выдаются после подведения итогов");
    // This must stay a reference, since the insertion below has to reach the stored hunter and not
    // a copy.
    Hunter& hunter = hunterOf(request, rules);
    require(!hunter.claimed.contains(static_cast<int>(kind)), "Награда уже получена");
    const Awards awards = awardsOf(request, kind, placeIn(request, kind));
    require(!awards.empty(), "За ваше место награды нет");
    // The mark is set only once every requirement has passed, so a refused claim leaves the reward
    // open. It is the number of the ranking kind, the same that claimOf looks up, and each kind is
    // claimed apart from the other.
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
    // By the ranking, as its request names it.
    registry.figure("huntRankScore", [](const Context& context, const Arguments& args) {
        // Only the number of the alliance kind selects the alliance's score; any other argument
        // gives the player's own.
        return dailyEvents::ownScore(context, personalRanking(context, rules),
                                     numberAt(args, 0) == static_cast<Amount>(LocalRanking::alliance));
    });
    registry.mansionFlag(redDotFlag, hasRewardDue);
}

} // namespace server
