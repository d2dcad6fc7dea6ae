// The cross-server rank contests. A player's score is what his measure has gained since the round began; a simulated
// player's grows by the hour.
#include "devserver/features/crossRank.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/features/crossEnemyHunt.hpp"
#include "devserver/features/crossTomb.hpp"
#include "devserver/features/tribunal.hpp"
#include "rules/commands/crossRank.hpp"
#include "rules/commands/requests.hpp"
#include "rules/crossServer.hpp"
#include "rules/enemyHunts.hpp"
#include "rules/groupEvents.hpp"
#include "rules/servantRules.hpp"
#include "rules/tombs.hpp"

namespace server {
namespace {

using namespace crossServer;
using crossRank::passItem;

/// From this office on, a player without a pass is sent one when a round begins.
constexpr int invitedOffice = 5;
constexpr int simulatedPerServer = 6;
constexpr int influenceDuel = 1, intimacyDuel = 2;
constexpr int claimableEventsFlag = 22;

/// A player's part in one round of a contest.
struct Entry {
    /// The round's `aStart`.
    Seconds round = 0;
    // Growth already booked. While `base` is set, the growth since then comes on top of it.
    Amount earned = 0;
    /// The measure from which growth still counts; nothing once the round has ended.
    std::optional<Amount> base;
    // Personal and server awards are marked separately, and both marks go when a new round
    // replaces the entry.
    std::set<AwardType> claimed;

    SAVED(round, earned, base, claimed)
};

// One entry for each contest type, so a new round overwrites the last one and no history is kept.
struct Entries {
    std::map<int, Entry> byType;

    SAVED(byType)
};

// Points at a role held by the context, so standings are for use within the call that built them
// and not for storing.
struct Scorer {
    const Role* role = nullptr;
    Amount score = 0;
};

struct Total {
    int areaType = 0;
    Amount score = 0;
};

/// Both the best first.
struct Standings {
    // Only those with a score above 0.
    std::vector<Scorer> players;
    // Each server that takes part, even with a total of 0.
    std::vector<Total> servers;

    /// The place of the role, or of its server, from 1; 0 without one.
    int placeOf(const Role& role, AwardType type) const
    {
        // Servers are matched by area, players by the address of the role. It must therefore be
        // the very object that the context lists, as a copy would have no place.
        return type == AwardType::server ? placeIn(servers, role.areaType, &Total::areaType)
                                         : placeIn(players, &role, &Scorer::role);
    }

    /// The role's own score; 0 when it is not ranked.
    Amount personalScore(const Role& role) const
    {
        const int place = placeOf(role, AwardType::personal);
        return place > 0 ? players[place - 1].score : 0;
    }

    /// The total of the role's server; none when it takes no part.
    std::optional<Amount> serverScore(const Role& role) const
    {
        const int place = placeOf(role, AwardType::server);
        // None and 0 differ: a server in the contest whose players have gained nothing still has a
        // total of 0.
        return place > 0 ? std::optional(servers[place - 1].score) : std::nullopt;
    }

    static int placeIn(const auto& rows, auto key, auto field)
    {
        const auto found = std::ranges::find(rows, key, field);
        return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
    }
};

/// What an ordinary player gains in an hour.
Amount hourlyGrowth(int activeType)
{
    switch (measureOf(activeType)) {
    case Measure::influence: return 1500;
    case Measure::abilities: return 6;
    default: return 3;
    }
}

// The measure as it stands now, not the gain; callers subtract a base from it.
Amount measured(const Context& context, const Role& role, int activeType)
{
    if (measureOf(activeType) == Measure::influence)
        return context.attributesOf(role).total();
    if (measureOf(activeType) == Measure::intimacy)
        return role.getFavor();
    // Only what the books hold beyond a new servant's counts, so recruiting one during a round
    // adds nothing by itself. A servant who starts at 10 and now has 25 contributes 15.
    Amount abilities = 0;
    for (const auto& [servantID, servant] : role.servants)
        abilities += getBookAttrs(context.tables(), servant.books).total() -
                     getBookAttrs(context.tables(), newServant(context.tables(), servantID).books).total();
    return abilities;
}

std::vector<ActiveTimeDetail> schedules(const Context& context)
{
    const auto* group = context.tables().find<ActiveTimeRow>(scheduleGroup);
    // Without the group the list is empty, and the loops over it simply do nothing.
    return group ? group->activeDetail : std::vector<ActiveTimeDetail>();
}

bool isScoredHere(int activeType)
{
    return measureOf(activeType) != Measure::none;
}

/// Opens and closes the role's rounds. They turn at midnight, and this runs before a day's first command.
void followRounds(Context& context)
{
    const Role& role = context.role();
    if (role.isSimulated())
        return;
    bool hasRoundBegun = false;
    for (const ActiveTimeDetail& schedule : schedules(context)) {
        const int type = schedule.smallType;
        if (!isScoredHere(type) || context.now() < schedule.aStart)
            continue;
        // A contest seen for the first time gets a default entry with round 0, which differs from
        // `aStart` and so is opened just below.
        Entry& entry = context.state<Entries>().byType[type];
        if (entry.round != schedule.aStart) {
            // Replaces the whole entry, which also drops the last round's growth and claims.
            // Growth counts from this moment, not from `aStart`. The base is taken whether or not
            // the role has a pass.
            entry = {.round = schedule.aStart, .base = measured(context, role, type)};
            hasRoundBegun = true;
        }
        // Settles the round once: `exchange` empties the base, so later runs skip it. With a base
        // of 1000 and a measure of 1600, 600 is booked. A role that first appears after the end
        // opens and closes in the same pass and books 0.
        if (entry.base && context.now() >= schedule.aEnd)
            entry.earned += measured(context, role, type) - *std::exchange(entry.base, {});
    }
    // After the loop, so that several rounds beginning together bring one letter and one pass.
    if (hasRoundBegun && role.officeLV >= invitedOffice && role.propNumber(passItem) < 1)
        context.mail({.title = "Битвы серверов",
                      .text = "Двор доверяет вам честь сервера. С этим пропуском ваши успехи пойдут в зачёт.",
                      .awards = {AwardEntry::item(passItem)}});
}

/// Null before the role has seen this round.
const Entry* entryOf(const Role& role, const ActiveTimeDetail& schedule)
{
    const auto& entries = role.states.get<Entries>().byType;
    const auto found = entries.find(schedule.smallType);
    // The start must match too, or an entry left from an earlier round would lend its score and
    // claims to this one.
    return found != entries.end() && found->second.round == schedule.aStart ? &found->second : nullptr;
}

bool isClaimed(const Role& role, const ActiveTimeDetail& schedule, AwardType type)
{
    const Entry* entry = entryOf(role, schedule);
    return entry && entry->claimed.contains(type);
}

// Whole hours only: 2 hours 30 minutes count as 2. The clamp gives 0 before the start and the full
// length after the end, so simulated scores stop growing there.
Amount hoursRun(const Context& context, const ActiveTimeDetail& schedule)
{
    return (std::clamp(context.now(), schedule.aStart, schedule.aEnd) - schedule.aStart) / secondsPerHour;
}

Amount scoreOf(const Context& context, const Role& role, const ActiveTimeDetail& schedule)
{
    const int type = schedule.smallType;
    if (role.isSimulated()) {
        // From 30 to 170 per cent of the ordinary pace, and another in each contest.
        const Amount zeal = 30 + (Amount{role.userID} * 53 + Amount{type} * 31) % 141;
        // Divided last, so that small rates are not rounded away. User 10 in contest 1 gets 30 +
        // 561 % 141 = 168; at 1500 an hour, 10 hours make 25200.
        return hourlyGrowth(type) * hoursRun(context, schedule) * zeal / 100;
    }
    // The pass is looked for at each reading and not stored with the entry. One obtained in
    // mid-round therefore brings in all the growth since the base, and a role without one drops
    // out of the ranking.
    if (role.propNumber(passItem) < 1)
        return 0;
    // The tribunal keeps its own points, round by round.
    if (measureOf(type) == Measure::tribunal)
        return tribunal::pointsOf(context, role, type);
    const Entry* entry = entryOf(role, schedule);
    if (!entry)
        return 0;
    // An open round adds its live growth to what is booked; a closed one counts the booked part
    // alone, so gains after the settling don't matter.
    return entry->earned + (entry->base ? measured(context, role, type) - *entry->base : 0);
}

// Worked out afresh from the roles at every call; nothing is cached, so places follow each change
// of a measure.
Standings standingsOf(const Context& context, const ActiveTimeDetail& schedule)
{
    Standings standings;
    for (const int areaType : context.tables().row<MultiAreaConfigRow>(schedule.smallType).areaList) {
        // The reference holds only until the next `emplace_back`, which may move the vector. It is
        // used within this turn of the loop alone.
        Total& total = standings.servers.emplace_back(Total{areaType});
        int simulated = 0;
        for (const Role* role : context.players(areaType)) {
            // The counter rises for simulated players only, so real ones are never cut. The first
            // six simulated ones listed are taken, whatever their scores.
            if (role->isSimulated() && ++simulated > simulatedPerServer)
                continue;
            if (const Amount score = scoreOf(context, *role, schedule); score > 0) {
                standings.players.push_back({role, score});
                total.score += score;
            }
        }
    }
    // The negated score puts the highest first, and the lower user id wins a tie, so no two
    // players share a place and the order is the same on every call. With 50 points each, user 3
    // stands before user 7.
    std::ranges::sort(standings.players, {}, [](const Scorer& it) { return std::pair(-it.score, it.role->userID); });
    std::ranges::sort(standings.servers, {}, [](const Total& it) { return std::pair(-it.score, it.areaType); });
    return standings;
}

/// Nothing unless the role may claim that award now.
std::optional<Awards> awardDue(const Context& context, const ActiveTimeDetail& schedule, AwardType type)
{
    const Role& role = context.role();
    // The cheap checks come first, so standings are not built when there is nothing to claim.
    if (!isInClaimWindow(context.now(), schedule) || isClaimed(role, schedule, type))
        return {};
    const RankBands bands = getRankActiveAwardConfig(context.tables(), schedule.smallType, type);
    // An unranked role is looked up with place 0. The award exists only if a band is found.
    const RankBand* band = findBand(bands, standingsOf(context, schedule).placeOf(role, type));
    return band ? std::optional(band->rewardFormat) : std::nullopt;
}

ActiveTimeDetail openSchedule(const Context& context, int activeType)
{
    const auto schedule = getRankActiveConfig(context.tables(), activeType);
    require(schedule && isScoredHere(activeType), "Такого события нет");
    require(context.now() >= schedule->aStart, "Событие ещё не началось");
    // Viewing is allowed up to and including `shownUntil`. Whether an award can be claimed is a
    // separate test, in `awardDue`.
    require(context.now() <= schedule->shownUntil, "Событие уже закончилось");
    return *schedule;
}

Value enterHub(Request& request)
{
    const Role& role = request.role();
    // Lists all schedules, including contests not scored here; those have no entry and so show
    // both awards as unclaimed. The server's mark comes before the personal one.
    return {{"info", Value::list(request.baseUrl() + "/cross", role.areaType)},
            {"rankInfo", Value::listOf(schedules(request), [&](const ActiveTimeDetail& schedule) {
                 return Value::list(schedule.smallType,
                                    Value::list(int{isClaimed(role, schedule, AwardType::server)},
                                                int{isClaimed(role, schedule, AwardType::personal)}),
                                    passItem);
             })}};
}

/// One answer serves the entry into a contest, the own place and the full ranking.
Value describe(const Context& context, int activeType)
{
    const Standings standings = standingsOf(context, openSchedule(context, activeType));
    const int place = standings.placeOf(context.role(), AwardType::personal);
    return {
        {"score", Value::listOf(standings.servers, [](const Total& it) { return Value::list(it.areaType, it.score); })},
        {"rank", Value::listOf(standings.players,
                               [](const Scorer& it) {
                                   return Value::list(it.role->areaType, it.role->nickName, it.role->vipLV, it.score,
                                                      it.role->userID);
                               })},
        {"info", place > 0 ? Value::list(place, standings.personalScore(context.role())) : Value::list("", 0)}};
}

Value listMembers(Request& request)
{
    const int areaType = request.integer("scanAreaType");
    auto members = standingsOf(request, openSchedule(request, request.integer("rankType"))).players;
    // Filtered after ranking, so the members keep their order from the whole contest. Players
    // without a score are already absent.
    std::erase_if(members, [=](const Scorer& it) { return it.role->areaType != areaType; });
    return {{"info", Value::listOf(members, [](const Scorer& it) {
                 return Value::list(it.role->userID, it.role->nickName, it.score);
             })}};
}

Value claim(Request& request)
{
    // The tomb and the hunt keep their own standings.
    if (request.integer("rankType") == tombs::crossActiveType)
        return crossTomb::claim(request);
    if (request.integer("rankType") == enemyHunts::crossActiveType)
        return crossEnemyHunt::claim(request);
    const ActiveTimeDetail schedule = openSchedule(request, request.integer("rankType"));
    const AwardType type = request.choice("rewardType", AwardType::server, AwardType::personal);
    // Must come before the claim is marked, because `awardDue` refuses an award that is already
    // claimed.
    const auto awards = awardDue(request, schedule, type);
    require(awards, "Награда недоступна");
    // Ensures that this round's entry exists before the mark is set. A role can be due its
    // server's award without having one; the mark would then land in an entry with round 0, go
    // unseen by `isClaimed` and be wiped by the next `followRounds`.
    followRounds(request);
    request.state<Entries>().byType[schedule.smallType].claimed.insert(type);
    return {{"reward", request.grant(*awards)}};
}

// Adds to the mansion's answer the contests with an award waiting. One of the two awards is
// enough, and the list is written even when empty.
void flagClaimable(Request& request, Value& answer)
{
    Value types = Value::list();
    for (const ActiveTimeDetail& schedule : schedules(request))
        if (isScoredHere(schedule.smallType) &&
            (awardDue(request, schedule, AwardType::server) || awardDue(request, schedule, AwardType::personal)))
            types.push(schedule.smallType);
    element(answer.slot("info"), claimableEventsFlag) = std::move(types);
}

/// The veteran has been among the keenest in every round that is under way.
void seedVeteran(Context& context)
{
    constexpr Amount zeal = 160;
    // Opens the entries first, since the loop below fills only those that match a round already
    // begun.
    followRounds(context);
    for (const ActiveTimeDetail& schedule : schedules(context))
        if (entryOf(context.role(), schedule))
            context.state<Entries>().byType[schedule.smallType].earned =
                hourlyGrowth(schedule.smallType) * hoursRun(context, schedule) * zeal / 100;
}

} // namespace

// Answers with an empty list for an unknown contest, where `openSchedule` would refuse the
// command.
Value crossRank::scoreboard(const Context& context, int activeType)
{
    const auto schedule = getRankActiveConfig(context.tables(), activeType);
    if (!schedule)
        return Value::list();
    return Value::listOf(standingsOf(context, *schedule).servers,
                         [](const Total& it) { return Value::list(it.areaType, it.score); });
}

void registerCrossRank(Registry& registry)
{
    registry.open({"isOpenNewAptitudeRank"});
    registry.on(::crossRank::enterHub, enterHub);
    registry.on(::crossRank::describeInfluenceDuel, [](Request& request) { return describe(request, influenceDuel); });
    registry.on(::crossRank::describeIntimacyDuel, [](Request& request) { return describe(request, intimacyDuel); });
    // These six commands differ in name only: each reads the contest from `rankType` and gets the
    // same full answer.
    for (const std::string_view cmd : {::crossRank::enterContest.code, ::crossRank::enterNewContest.code,
                                       ::crossRank::showPlace.code, ::crossRank::showNewContestPlace.code,
                                       ::crossRank::showRanking.code, ::crossRank::showNewContestRanking.code})
        registry.on(cmd, [](Request& request) { return describe(request, request.integer("rankType")); });
    for (const std::string_view cmd : {::crossRank::listMembers.code, ::crossRank::listNewContestMembers.code})
        registry.on(cmd, listMembers);
    registry.on(groupEvents::crossClaim, claim);
    registry.on(::crossRank::claimNewContestReward, claim);

    registry.amend(requests::enterMansion.code, flagClaimable);
    // Runs at login as well as on a new day. Repeating it is harmless: an entry already on the
    // current round is neither reopened nor settled twice.
    registry.onLogin([](Request& request, Value&) { followRounds(request); });
    registry.onNewDay(followRounds);
    registry.onSeed(Seed::veteran, seedVeteran);
    // By the contest's type.
    registry.figure("crossRankScore", [](const Context& context, const Arguments& args) {
        // Gives 0 for an unknown contest, whereas the server's figure below gives none.
        const auto schedule = getRankActiveConfig(context.tables(), static_cast<int>(numberAt(args, 0)));
        return schedule && isScoredHere(schedule->smallType)
                   ? standingsOf(context, *schedule).personalScore(context.role())
                   : 0;
    });
    // The own server's total, by the contest's type, as the scoreboard gives it.
    registry.figure("crossRankServerScore", [](const Context& context, const Arguments& args) -> std::optional<Amount> {
        const auto schedule = getRankActiveConfig(context.tables(), static_cast<int>(numberAt(args, 0)));
        return schedule ? standingsOf(context, *schedule).serverScore(context.role()) : std::nullopt;
    });
}

} // namespace server
