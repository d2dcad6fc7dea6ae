/*
 * Works out what the timed events have in common: how many chances a role has left, whether it may
 * act at this moment and where it stands in a ranking. No state is kept here; chances live in the
 * caller's `Seeker`, which `followChances` brings up to date from the context's day and clock. The
 * ranking functions take rows that are already in order, which `sortRanked` provides, and read a
 * place as the position in them plus one. `ownScore` and `localRanking` build on those places, and
 * for alliances they first turn the players' rows into alliance totals.
 */
#include "devserver/features/dailyEvents.hpp"

#include "devserver/core/loginSwitches.hpp"
#include "devserver/core/refusal.hpp"
#include "devserver/core/registry.hpp"
#include "rules/exploreChance.hpp"
#include "util/russian.hpp"

#include <algorithm>

namespace server::dailyEvents {
namespace {

using russian::unranked;

} // namespace

bool followChances(const Context& context, Seeker& seeker, int chancesOfADay, int (*spanOf)(const OfficeRow&))
{
    const bool isNewDay = seeker.chanceDay != context.day();
    if (isNewDay) {
        seeker.chanceDay = context.day();
        seeker.chances = chancesOfADay;
        seeker.chanceClock = context.now();
    }
    const OfficeRow* office = context.tables().find<OfficeRow>(context.role().officeLV);
    // An office level without a row of its own falls back to a span of 60.
    const int span = office ? spanOf(*office) : 60;
    // The loop stops as soon as one chance is there, so a role at 0 that stays away for five spans
    // finds one chance, not five. The clock moves on by one return rather than to the present,
    // which keeps the rest of the waiting time on it.
    while (seeker.chances <= 0 && context.now() >= exploreChance::returnsAt(seeker.chanceClock, span)) {
        seeker.chanceClock = exploreChance::returnsAt(seeker.chanceClock, span);
        ++seeker.chances;
    }
    return isNewDay;
}

bool hasEventsOffice(const Context& context)
{
    return context.role().officeLV >= office::events;
}

const ActiveTimeDetail& runningSchedule(const ActiveTimeDetail* schedule, const Refusals& refusals)
{
    refuseUnless(schedule != nullptr, refusals.over);
    return *schedule;
}

void requirePlaying(const Context& context, const ActiveTimeDetail* schedule, const eventPhase::PhaseOptions& phases,
                    const std::function<bool(const Context&)>& takesPart, const Refusals& refusals)
{
    const ActiveTimeDetail& running = runningSchedule(schedule, refusals);
    // The part is checked once, either here or after the hours. The choice matters to a role that
    // fails both: with `isPartFirst` it reads `outsider`, otherwise `over`.
    if (refusals.isPartFirst)
        refuseUnless(takesPart(context), refusals.outsider);
    refuseUnless(eventPhase::getTimeStatus(running, context.now(), phases).state == eventPhase::Daily::inHours,
                 refusals.over);
    if (!refusals.isPartFirst)
        refuseUnless(takesPart(context), refusals.outsider);
}

Value damageRows(const Context& context, bool isCross, const std::map<int, Amount>& damage)
{
    // The map is ordered by user id, and the stable sort keeps that order between equal damage, so
    // the lower id stands first.
    std::vector<std::pair<int, Amount>> rows(damage.begin(), damage.end());
    std::ranges::stable_sort(rows, std::greater{}, &std::pair<int, Amount>::second);
    return Value::listOf(rows, [&](const std::pair<int, Amount>& entry) {
        const Role& player = context.player(entry.first);
        if (isCross)
            return Value::list(player.areaType, player.nickName, 0, entry.second, player.userID);
        return Value::list(player.nickName, 0, entry.second, player.userID, player.honorID);
    });
}

void sortRanked(Ranked& rows)
{
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first->userID < b.first->userID;
    });
}

int placeOf(const Context& context, const Ranked& rows)
{
    // Equal scores do not share a place: of the scores 50, 50 and 30 the players stand 1, 2 and 3.
    // The result means something only if `rows` are sorted.
    const auto found =
        std::ranges::find(rows, context.role().userID, [](const auto& row) { return row.first->userID; });
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
}

int alliancePlace(const Context& context, const std::vector<AllianceTotal>& alliances)
{
    const Alliance* own = allianceOf(context, context.role().userID);
    const auto found = std::ranges::find(alliances, own, &AllianceTotal::alliance);
    // Alliances are matched by address. A role without one has a null `own`, which is ruled out
    // here so that it cannot count as a match.
    return own && found != alliances.end() ? static_cast<int>(found - alliances.begin()) + 1 : 0;
}

Value placeOrText(int place)
{
    return place > 0 ? Value(place) : Value(unranked);
}

Amount ownScore(const Context& context, const Ranked& players, bool byAlliance)
{
    if (!byAlliance) {
        const int place = placeOf(context, players);
        return place > 0 ? players[place - 1].second : 0;
    }
    const auto rows = alliancesByScore(context, players);
    const int place = alliancePlace(context, rows);
    return place > 0 ? rows[place - 1].score : 0;
}

Value localRanking(const Context& context, const Ranked& players, bool byAlliance, std::string_view ownKey)
{
    Value answer = Value::record();
    // Taken from the same `players` as the places below, so the score and the place sent under
    // `ownKey` belong to one ranking.
    const Amount score = ownScore(context, players, byAlliance);
    if (!byAlliance) {
        answer.set("rank", Value::listOf(players, [](const auto& row) {
                       return Value::list(row.first->nickName, 0, row.second);
                   }));
        answer.set(ownKey, Value::list(placeOrText(placeOf(context, players)), score, context.role().nickName));
        return answer;
    }
    const auto rows = alliancesByScore(context, players);
    const Alliance* own = allianceOf(context, context.role().userID);
    answer.set("rank", Value::listOf(rows, [](const AllianceTotal& row) {
                   return Value::list(row.alliance->name, 0, row.score);
               }));
    // For a role without an alliance the place becomes the words for unranked and the score is 0.
    answer.set(ownKey, Value::list(placeOrText(alliancePlace(context, rows)), score, own ? own->name : ""));
    return answer;
}

} // namespace server::dailyEvents

namespace server {

/// The events register their own commands over these.
void registerDailyEvents(Registry& /*registry*/) {}

} // namespace server
