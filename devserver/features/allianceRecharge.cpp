// The alliance recharge event: while it runs, the members' recharges count for their alliance, and a class reached by
// the alliance's total or by the number of members who recharged can be claimed by as many members as there are.
#include "devserver/features/allianceParts.hpp"

#include "rules/commands/allianceRecharge.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"
#include "rules/tables/rows/allianceRechargeRow.hpp"

namespace server {
namespace {

constexpr int rechargeEventGroup = 13;

// Null means that the table has no row for the event or the row has no period; the callers then
// treat the event as neither running nor shown.
const ActiveTimeDetail* schedule(const Context& context)
{
    const ActiveTimeRow* row = context.tables().find<ActiveTimeRow>(rechargeEventGroup);
    return row && !row->activeDetail.empty() ? &row->activeDetail.front() : nullptr;
}

// Half-open window: a recharge at aStart counts, one at exactly aEnd does not.
bool isRunning(const Context& context)
{
    const ActiveTimeDetail* time = schedule(context);
    return time && time->aStart <= context.now() && context.now() < time->aEnd;
}

// Opens together with isRunning but closes at shownUntil, so where that lies behind aEnd, classes
// can still be claimed after recharges have stopped counting.
bool isShown(const Context& context)
{
    const ActiveTimeDetail* time = schedule(context);
    return time && time->aStart <= context.now() && context.now() < time->shownUntil;
}

// A player has one entry however often he recharges: {7: 300, 9: 600} measures 2 by members and
// 900 by total. Entries of players who have left stay in, since dismiss does not touch them.
Amount measure(const Alliance& alliance, RechargeMeasure measure)
{
    if (measure == RechargeMeasure::members)
        return static_cast<Amount>(alliance.recharged.size());
    Amount total = 0;
    for (const auto& [userID, amount] : alliance.recharged)
        total += amount;
    return total;
}

// Follows the present number of members, so a leaving lowers it, while the claims already written
// down stay.
int receiverLimit(const Alliance& alliance)
{
    return static_cast<int>(alliance.members.size());
}

bool hasClaimed(const Alliance& alliance, int levelID, int userID)
{
    const auto found = alliance.receivers.find(levelID);
    return found != alliance.receivers.end() &&
           std::ranges::count(found->second, userID, &std::pair<int, Seconds>::first) > 0;
}

int receiversOf(const Alliance& alliance, int levelID)
{
    const auto found = alliance.receivers.find(levelID);
    return found == alliance.receivers.end() ? 0 : static_cast<int>(found->second.size());
}

// The unit of the threshold depends on rewardType: for members, rechargeMoney is compared with a
// number of players, not with an amount.
bool isReached(const Alliance& alliance, const AllianceRechargeRow& row)
{
    return measure(alliance, row.rewardType) >= row.rechargeMoney;
}

Value state(Request& request)
{
    Alliance& alliance = ownAlliance(request);
    const int userID = request.role().userID;
    // Turns off the news mark that selfInfo reports through isRechargeNews.
    request.state<AllianceLife>().hasSeenRecharge = true;
    Value claimed = Value::list();
    Value classes = Value::list();
    for (const AllianceRechargeRow& row : request.table<AllianceRechargeRow>()) {
        if (hasClaimed(alliance, row.rechargeLevel, userID))
            claimed.push(row.rechargeLevel);
        classes.push(Value::list(row.rechargeLevel, receiversOf(alliance, row.rechargeLevel), receiverLimit(alliance)));
    }
    Value rank = Value::list();
    for (const auto& [memberID, amount] : alliance.recharged) {
        // A player may have recharged and then left: his amount stays in the ranking, with
        // position 0.
        const AllianceMember* member = alliance.member(memberID);
        rank.push(Value::list(request.player(memberID).nickName, amount, member ? member->position : 0));
    }
    return {{"info", Value::list(measure(alliance, RechargeMeasure::total), measure(alliance, RechargeMeasure::members),
                                 std::move(claimed))},
            {"receiveInfo", std::move(classes)},
            {"rank", std::move(rank)}};
}

// All checks come before the first change, so a refused claim writes down no receiver. claimable
// repeats these conditions to list what can be claimed, so the two must change together.
Value claim(Request& request)
{
    require(isShown(request), "Событие завершено");
    Alliance& alliance = ownAlliance(request);
    const int levelID = request.integer("levelID", 1);
    const AllianceRechargeRow& row = required(request.tables().find<AllianceRechargeRow>(levelID), "Нет такой награды");
    require(isReached(alliance, row), "Условие ещё не выполнено");
    require(!hasClaimed(alliance, levelID, request.role().userID), "Награда уже получена");
    // With four members and four receivers, a newcomer who replaced one of them is refused
    // although he has claimed nothing himself.
    require(receiversOf(alliance, levelID) < receiverLimit(alliance), "Все награды этого уровня уже получены");
    alliance.receivers[levelID].emplace_back(request.role().userID, request.now());
    return {{"reward", request.grant(row.rewardFormat)}};
}

Value receivers(Request& request)
{
    Alliance& alliance = ownAlliance(request);
    const int levelID = request.integer("levelID", 1);
    const AllianceRechargeRow& row = required(request.tables().find<AllianceRechargeRow>(levelID), "Нет такой награды");
    // A class not yet reached answers with two empty lists; a reached one that nobody has claimed
    // still gives its count, 0, and the limit.
    if (!isReached(alliance, row))
        return {{"info", Value::list()}, {"receive", Value::list()}};
    Value rows = Value::list();
    if (const auto found = alliance.receivers.find(levelID); found != alliance.receivers.end())
        for (const auto& [userID, time] : found->second)
            rows.push(Value::list(request.player(userID).nickName, 0, time));
    return {{"info", Value::list(receiversOf(alliance, levelID), receiverLimit(alliance))},
            {"receive", std::move(rows)}};
}

void countRecharge(Context& context, const Purchase& purchase)
{
    if (!isRunning(context))
        return;
    // Credited to the alliance he is in at the moment of purchase. Repeated purchases add up in
    // one entry, so they raise the total but not the number of members.
    if (Alliance* alliance = allianceOf(context, context.role().userID))
        alliance->recharged[context.role().userID] += purchase.gold;
}

} // namespace

void rechargeOfSimulated(const Context& context, Alliance& alliance)
{
    const ActiveTimeDetail* time = schedule(context);
    // Only the start is checked here, so a call after the event still fills in the recharges that
    // fell due within it.
    if (!time || context.now() < time->aStart)
        return;
    // Every other simulated member recharges on the event's first day, the rest of them on its second.
    for (std::size_t index = 1; index < alliance.members.size(); ++index) {
        const int userID = alliance.members[index].userID;
        // Index 2 recharges 600 at aStart, index 1 recharges 300 a day later; the first in the
        // list is left out. A recharge due at or after aEnd is skipped, and the contains check
        // keeps repeated calls from changing an entry.
        const Seconds rechargesAt = time->aStart + static_cast<Seconds>(index % 2) * secondsPerDay;
        if (context.player(userID).isSimulated() && context.now() >= rechargesAt && rechargesAt < time->aEnd &&
            !alliance.recharged.contains(userID))
            alliance.recharged[userID] = 300 * static_cast<Amount>(index);
    }
}

Value claimable(const Context& context, const Alliance& alliance, int userID)
{
    Value levels = Value::list();
    if (!isShown(context))
        return levels;
    for (const AllianceRechargeRow& row : context.table<AllianceRechargeRow>())
        if (isReached(alliance, row) && !hasClaimed(alliance, row.rechargeLevel, userID) &&
            receiversOf(alliance, row.rechargeLevel) < receiverLimit(alliance))
            levels.push(row.rechargeLevel);
    return levels;
}

bool isRechargeNews(const Context& context, int userID)
{
    return isShown(context) && !context.player(userID).states.get<AllianceLife>().hasSeenRecharge;
}

void registerAllianceRecharge(Registry& registry)
{
    // These three pass no notice of the alliance.
    for (const std::string_view cmd :
         {allianceRecharge::state.code, allianceRecharge::claim.code, allianceRecharge::receivers.code})
        followsAlliance(registry, cmd);
    // Registered without onAlliance, so waiting notices stay in the queue for a command that
    // delivers them.
    registry.on(allianceRecharge::state, state);
    registry.on(allianceRecharge::claim, claim);
    registry.on(allianceRecharge::receivers, receivers);
    registry.onPurchase(countRecharge);
}

} // namespace server
