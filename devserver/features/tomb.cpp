// The tomb excavation of one server: its players dig one grid and rank by themselves and by their alliances.
#include "devserver/features/alliances.hpp"
#include "devserver/features/dailyEvents.hpp"
#include "devserver/features/states.hpp"
#include "devserver/features/tombGrid.hpp"
#include "rules/tombs.hpp"

namespace server {
namespace {

using namespace tomb;

constexpr int redDotFlag = 29;
enum class RankType { personal = 1, alliance = 2 };
using dailyEvents::placeOrText;

// Hands the shared grid code this event's tables, hours and players. `gridKey` and `players` both
// go by the area, so those who share a grid are also those who are ranked together. `welfareOf` is
// set here, which makes `blow` compare the state's bonuses before a fight.
const TombRules rules{
    .layout = Layout::oneServer,
    .phases = tombs::localPhases,
    .npc = rowAs<ImperialConfigRow, TombNpc>,
    .offers = rowsAs<ImperialShopRow, eventShop::Offer>,
    .exchanges = rowsAs<ImperialExchangeRow, eventShop::Exchange>,
    .spanOf = [](const OfficeRow& office) { return office.imperialSpanMinutes; },
    .gridKey = [](const Context& context) { return context.role().areaType; },
    .players = [](const Context& context) { return context.players(context.role().areaType); },
    .takesPart = dailyEvents::hasEventsOffice,
    .welfareOf = stateWelfareOf,
};

int personalPlace(const Context& context)
{
    return dailyEvents::placeOf(context, personalRanking(context, rules));
}

// The alliances are ranked from the personal ranking, so whoever is left out of that one adds
// nothing here either.
int alliancePlace(const Context& context)
{
    return dailyEvents::alliancePlace(context, alliancesByScore(context, personalRanking(context, rules)));
}

Value ranking(Request& request)
{
    const auto type = request.choice("rankType", RankType::personal, RankType::alliance);
    return dailyEvents::localRanking(request, personalRanking(request, rules), type == RankType::alliance, "myRank");
}

// False as well when no round is scheduled, so both the claim and the red dot stay shut then.
bool isSettled(const Context& context)
{
    const ActiveTimeDetail* schedule = scheduleOf(context, rules);
    return schedule && eventPhase::getComputetime(*schedule, context.now());
}

Value awardList(Request& request)
{
    const Digger& digger = diggerOf(request, rules);
    // "1" marks a reward already taken. `claimed` keeps the numbers of `RankType`, so changing
    // those numbers would change the meaning of saved claims.
    const auto flag = [&](RankType type) { return digger.claimed.contains(static_cast<int>(type)) ? "1" : "0"; };
    return {
        {"info", Value::list(Value::list(placeOrText(personalPlace(request)), digger.score, flag(RankType::personal)),
                             Value::list(placeOrText(alliancePlace(request)), 0, flag(RankType::alliance)))}};
}

/// What the player's place in that ranking pays; nothing outside its bands.
Awards awardsOf(const Context& context, RankType type)
{
    // The two rankings pay from different tables, so the flag and the place must come from the
    // same `type`. The place is worked out anew at each call, which means ranking the players
    // again.
    const bool byAlliance = type == RankType::alliance;
    return dailyEvents::bandAwards<ImperialPerRankAwardRow, ImperialAllianceAwardRow>(
        context, byAlliance, byAlliance ? alliancePlace(context) : personalPlace(context));
}

/// The mansion's red dot: the dig is settled, and a ranking pays the player what he has not claimed yet.
bool hasRewardDue(Context& context)
{
    // Asked first because it is cheap, while `awardsOf` ranks the whole server. For the same
    // reason the claimed flag is tested before the awards below.
    if (!isSettled(context))
        return false;
    const Digger& digger = diggerOf(context, rules);
    return std::ranges::any_of(std::array{RankType::personal, RankType::alliance}, [&](RankType type) {
        return !digger.claimed.contains(static_cast<int>(type)) && !awardsOf(context, type).empty();
    });
}

Value claim(Request& request)
{
    const auto type = request.choice("rankType", RankType::personal, RankType::alliance);
    require(isSettled(request), "Награды выдаются после подведения итогов");
    Digger& digger = diggerOf(request, rules);
    require(!digger.claimed.contains(static_cast<int>(type)), "Награда уже получена");
    const Awards awards = awardsOf(request, type);
    // A place outside the bands is refused before the claim is recorded, so it does not use the
    // claim up.
    require(!awards.empty(), "За ваше место награды нет");
    // Recorded ahead of the grant, under the number of the ranking, so that the same ranking is
    // refused the next time while the other stays open.
    digger.claimed.insert(static_cast<int>(type));
    return {{"reward", request.grant(awards)}};
}

} // namespace

void registerTomb(Registry& registry)
{
    registry.open({"isOpenImperial"});
    const auto& commands = tombs::localCommands;
    tomb::registerCommands(registry, rules, commands);
    registry.on(commands.ranking, ranking);
    registry.on(commands.personalClaim, claim);
    registry.on(commands.awardList, awardList);
    // `restoreSortie` takes no item itself, unlike `restoreOrdered`, which the cross-server tomb
    // uses.
    registry.onRestoreServant(tombs::tombSortie, restoreSortie);
    registerRivalControl(registry, "tombRival", rules);
    registry.figure("tombPoints",
                    [](const Context& context, const Arguments&) { return tomb::diggerOf(context, rules).points; });
    // By the ranking, as its request names it.
    registry.figure("tombRankScore", [](const Context& context, const Arguments& args) {
        // An argument of 2 asks for the alliance's score; another number gives the personal one.
        return dailyEvents::ownScore(context, personalRanking(context, rules),
                                     numberAt(args, 0) == static_cast<Amount>(RankType::alliance));
    });
    registry.mansionFlag(redDotFlag, hasRewardDue);
}

} // namespace server
