// The rank events of the own server. A player's score is what his measure has gained since the event began, frozen
// when it ends; a simulated player's grows by the hour. An alliance scores what its members gained.
#include "rules/rankEvents.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/features/eventRankings.hpp"
#include "rules/commands/rankEvents.hpp"

namespace server {
namespace {

using namespace rankEvents;

// The mansion flags that registerRankEvents ties to isFamilyDue, one for each family of events.
constexpr int personalFlag = 12, allianceFlag = 28;

/// A player's part in one round of an event.
struct Entry {
    /// The round's `aStart`.
    Seconds round = 0;
    // The measure held when followRounds first met the round, which may be later than the round's
    // start. Growth is counted from this value.
    Amount base = 0;
    /// The measure at the end of the round, once it has been seen.
    std::optional<Amount> closing;
    // Set by claim for this role alone, so each member of an alliance claims for himself. It falls
    // back to false when followRounds replaces the entry for a new round.
    bool isClaimed = false;

    SAVED(round, base, closing, isClaimed)
};

// One entry for each event type, so a new round of a type overwrites the entry of the round before
// it.
struct Entries {
    std::map<int, Entry> byType;

    SAVED(byType)
};

/// What an alliance event counts of each member: the measure of the personal event of the same kind.
int memberMeasure(int type)
{
    // Any alliance type not named here falls to measure 5, the deeds done for the alliance.
    switch (type) {
    case 102: return 1;
    case 103: return 2;
    case 104: return 3;
    default: return 5;
    }
}

// Gives the value as it stands now, not a gain; growthOf subtracts the base. It knows only the
// personal types, so an alliance type must go through countedMeasure first. An unknown type
// measures 0 at both ends, so no real player scores in it.
Amount measured(const Context& context, const Role& role, int type)
{
    // A deed that the role has not done yet is missing from his map and adds nothing to the sum.
    const auto deeds = [&role](std::initializer_list<Deed> counted) {
        Amount total = 0;
        for (const Deed deed : counted)
            if (const auto found = role.deeds.find(deed.name); found != role.deeds.end())
                total += found->second;
        return total;
    };
    switch (type) {
    case 1: return context.attributesOf(role).total();
    case 2: return role.getFavor();
    case 3: return deeds({Deed::tribunalPoints});
    case 4:
    case 10: return deeds({Deed::winBattle, Deed::beatBoss});
    case 5: return deeds({Deed::buildAlliance, Deed::fightAllianceBoss});
    case 6: return deeds({Deed::banquetScore});
    case 7: return deeds({Deed::spendCoins});
    case 8: return deeds({Deed::spendFood});
    case 9: return deeds({Deed::spendSoldiers});
    case abilitiesType: return deeds({Deed::raiseBook, Deed::raiseSkill});
    default: return 0;
    }
}

/// What an ordinary player gains in an hour.
Amount hourlyGrowth(int type)
{
    // Takes a personal type as measured does, so growthOf maps an alliance type to its member
    // measure before asking.
    switch (type) {
    case 1: return 900;
    case 2: return 12;
    case 7:
    case 8:
    case 9: return 4000;
    default: return 2;
    }
}

// Returns a copy of the rows, empty when the group has no row, so that the loops over it then do
// nothing. Code that must keep a pointer or reference to a schedule goes through findSchedule
// instead.
std::vector<ActiveTimeDetail> schedules(const Context& context)
{
    const auto* group = context.tables().find<ActiveTimeRow>(scheduleGroup);
    return group ? group->activeDetail : std::vector<ActiveTimeDetail>();
}

/// The client leaves out the events that its switches close.
constexpr bool allTypes = true;

int countedMeasure(int type)
{
    return isAllianceType(type) ? memberMeasure(type) : type;
}

/// Freezes the role's rounds that have ended on the measures he holds now. Runs whenever he is touched, before anything
/// can change them, so that a round closes on what he had at its end.
void closeRounds(Context& context)
{
    Role& role = context.role();
    // Simulated players keep no entries: growthOf works their score out from the clock alone.
    if (role.isSimulated())
        return;
    for (const ActiveTimeDetail& schedule : schedules(context)) {
        // Looks through the const role, and asks for the writable state only once there is a round
        // to close.
        const auto& entries = std::as_const(role).states.get<Entries>().byType;
        const auto found = entries.find(schedule.smallType);
        // Only an entry of this very round that is not frozen yet is closed. Without the last
        // condition, every later touch would move the closing measure, and gains made after the
        // end would count.
        if (context.now() >= schedule.aEnd && found != entries.end() && found->second.round == schedule.aStart &&
            !found->second.closing)
            context.state<Entries>().byType[schedule.smallType].closing =
                measured(context, role, countedMeasure(schedule.smallType));
    }
}

/// Opens the role's rounds and freezes them at their end. Runs before each of the events' commands.
void followRounds(Context& context)
{
    Role& role = context.role();
    if (role.isSimulated())
        return;
    for (const ActiveTimeDetail& schedule : schedules(context)) {
        const int type = schedule.smallType;
        if (context.now() < schedule.aStart)
            continue;
        Entry& entry = context.state<Entries>().byType[type];
        // The whole entry is replaced, which also clears the closing measure and the claim of the
        // earlier round. While the round stays the same the base is left alone; measuring it again
        // would wipe out the growth so far.
        if (entry.round != schedule.aStart)
            entry = {.round = schedule.aStart, .base = measured(context, role, countedMeasure(type))};
    }
    // Must come after the opening loop. A round first met after its end gets its base and its
    // closing from the same measure, and so a growth of 0.
    closeRounds(context);
}

// Null when the role has no entry of this type or only one from another round, so an old base or
// claim never counts in the current round.
const Entry* entryOf(const Role& role, const ActiveTimeDetail& schedule)
{
    const auto& entries = role.states.get<Entries>().byType;
    const auto found = entries.find(schedule.smallType);
    return found != entries.end() && found->second.round == schedule.aStart ? &found->second : nullptr;
}

/// A member's growth in the measure of `schedule`, or in that of its personal twin for an alliance event.
Amount growthOf(const Context& context, const Role& role, const ActiveTimeDetail& schedule)
{
    const int type = schedule.smallType;
    if (role.isSimulated()) {
        // From 30 to 170 per cent of the ordinary pace, and another in each event.
        const Amount zeal = 30 + (Amount{role.userID} * 53 + Amount{type} * 31) % 141;
        // The clamp gives 0 before the start and stops the growth at the end, so these scores
        // freeze without a stored closing.
        const Seconds run = std::clamp(context.now(), schedule.aStart, schedule.aEnd) - schedule.aStart;
        // Only whole hours count, and the percentage is taken last to lose less in rounding.
        // Player 7 in event 2 has a zeal of 30 + (371 + 62) % 141 = 40; after five and a half
        // hours he has 12 * 5 * 40 / 100 = 24.
        return hourlyGrowth(isAllianceType(type) ? memberMeasure(type) : type) * (run / secondsPerHour) * zeal / 100;
    }
    const Entry* entry = entryOf(role, schedule);
    if (!entry)
        return 0;
    // The frozen measure wins over the live one. With a base of 1000 and a closing of 1500 the
    // growth stays 500, even if the measure has since reached 1800. The result is negative when
    // the measure has dropped below the base.
    return entry->closing.value_or(measured(context, role, countedMeasure(type))) - entry->base;
}

/// The players of the own server who have gained anything, the best first.
std::vector<Scored<const Role*>> playersOf(const Context& context, const ActiveTimeDetail& schedule)
{
    std::vector<Scored<const Role*>> ranked;
    for (const Role* role : context.players(context.role().areaType))
        if (const Amount score = growthOf(context, *role, schedule); score > 0)
            ranked.push_back({role, score});
    // The sort is stable: players with equal scores keep the order in which context.players gave
    // them, and still hold different places.
    std::ranges::stable_sort(ranked, std::greater{}, &Scored<const Role*>::score);
    return ranked;
}

// A member who is not found counts 0, and so does one whose measure has dropped below his base.
Amount contributionOf(const Context& context, const AllianceMember& member, const ActiveTimeDetail& schedule)
{
    const Role* role = context.findPlayer(member.userID);
    return role ? std::max<Amount>(growthOf(context, *role, schedule), 0) : 0;
}

// The score of each member comes from growthOf, which already turns the alliance type into the
// personal measure; alliancesByMembers does the rest.
std::vector<Scored<const Alliance*>> alliancesOf(const Context& context, const ActiveTimeDetail& schedule)
{
    return alliancesByMembers(context, [&](const Role& role) { return growthOf(context, role, schedule); });
}

/// A place from 1, 0 for none, and the score that it holds.
struct Standing {
    int place = 0;
    Amount score = 0;
};

template <class Who>
Standing standingIn(const std::vector<Scored<Who>>& ranked, Who who)
{
    const int place = placeOf(ranked, who);
    // Places count from 1, so place 3 reads ranked[2]. The check keeps place 0 from reading before
    // the start of the list.
    return {place, place > 0 ? ranked[place - 1].score : 0};
}

/// The player's, or his alliance's in an alliance event.
Standing ownStanding(const Context& context, const ActiveTimeDetail& schedule)
{
    if (!isAllianceType(schedule.smallType))
        return standingIn(playersOf(context, schedule), static_cast<const Role*>(&context.role()));
    const Alliance* own = allianceOf(context, context.role().userID);
    return own ? standingIn(alliancesOf(context, schedule), own) : Standing{};
}

// Ranks afresh on every call, so the place can change between two calls while the round runs.
int ownPlace(const Context& context, const ActiveTimeDetail& schedule)
{
    return ownStanding(context, schedule).place;
}

// The two families answer with different sets of states: a personal event tells only whether it is
// claimed, an alliance event also whether it still runs. A role without an entry counts as
// unclaimed.
int stateOf(const Context& context, const ActiveTimeDetail& schedule)
{
    const Entry* entry = entryOf(context.role(), schedule);
    const bool isClaimed = entry && entry->isClaimed;
    if (!isAllianceType(schedule.smallType))
        return isClaimed ? personal::claimed : personal::unclaimed;
    if (isClaimed)
        return alliance::claimed;
    return context.now() < schedule.aEnd ? alliance::running : alliance::settled;
}

// Null when the schedule group has no row. Commands go through scheduleOf, which insists on a
// schedule, while the figures handle null themselves.
const ActiveTimeDetail* findSchedule(const Context& context, int type)
{
    const auto* group = context.tables().find<ActiveTimeRow>(scheduleGroup);
    return group ? group->find(type) : nullptr;
}

const ActiveTimeDetail& scheduleOf(const Context& context, int type)
{
    return required(findSchedule(context, type), "Событие ещё не началось");
}

Value enter(Request& request)
{
    followRounds(request);
    Value info = Value::list();
    // Events that have ended stay in the list as long as their schedule does, so that their place
    // and state can still be seen.
    for (const ActiveTimeDetail& schedule : schedules(request))
        if (familyOf(schedule.smallType, allTypes) && schedule.aStart <= request.now())
            info.push(Value::list(schedule.smallType, ownPlace(request, schedule), stateOf(request, schedule)));
    return {{"info", info}};
}

Value membersOf(const Context& context, const Alliance* alliance, const ActiveTimeDetail& schedule)
{
    Value members = Value::list();
    if (!alliance)
        return members;
    for (const AllianceMember& member : alliance->members) {
        // A member whose role is not found keeps his row, with an empty name.
        const Role* role = context.findPlayer(member.userID);
        members.push(Value::list(member.userID, role ? role->nickName : "", contributionOf(context, member, schedule)));
    }
    return members;
}

Value personalRanking(Request& request)
{
    followRounds(request);
    const ActiveTimeDetail& schedule = scheduleOf(request, request.integer("rankType"));
    const auto ranked = playersOf(request, schedule);
    // The cast makes both arguments of standingIn agree on the type Who; a plain Role pointer
    // would not match the list's const one.
    const Standing own = standingIn(ranked, static_cast<const Role*>(&request.role()));
    return {{"rank", Value::listOf(ranked,
                                   [](const auto& it) {
                                       return Value::list(it.who->nickName, it.who->vipLV, it.score, it.who->userID);
                                   })},
            {"info", Value::list(own.place, own.score)}};
}

Value allianceRanking(Request& request)
{
    followRounds(request);
    const ActiveTimeDetail& schedule = scheduleOf(request, request.integer("rankType"));
    const auto ranked = alliancesOf(request, schedule);
    const Alliance* own = allianceOf(request, request.role().userID);
    const Standing standing = own ? standingIn(ranked, own) : Standing{};
    return {{"rank", Value::listOf(ranked,
                                   [](const auto& it) {
                                       return Value::list(it.who->name, it.who->lv, it.score, it.who->allianceID);
                                   })},
            {"info", Value::list(standing.place, standing.score, own ? own->name : "")},
            {"members", membersOf(request, own, schedule)}};
}

// Answers for any alliance by its id, not just the player's own.
Value allianceMembers(Request& request)
{
    const ActiveTimeDetail& schedule = scheduleOf(request, request.integer("rankType"));
    const auto& all = alliances(request);
    const auto found = all.find(request.integer("allianceID"));
    require(found != all.end(), "Союз не найден");
    return {{"members", membersOf(request, &found->second, schedule)}};
}

Value claim(Request& request, Family family)
{
    followRounds(request);
    const int type = request.integer("rankType");
    // Keeps the command of one family from claiming an event of the other, whose states and reward
    // table differ.
    require(familyOf(type, allTypes) == family, "Нет такого события");
    const ActiveTimeDetail& schedule = scheduleOf(request, type);
    require(phaseAt(schedule, request.now()) == Phase::claiming, "Время получения награды ещё не наступило");
    const int place = ownPlace(request, schedule);
    const int lastMax = rewardedPlaces(request.tables(), type);
    require(rankState(family, place, lastMax, stateOf(request, schedule)), "Не выполнены требования");
    Awards reward;
    if (family == Family::personal) {
        const RankBands& bands = request.tables().row<RankGrowthRow>(type).rankDetail;
        // Grades count from 1 and 0 means no band, hence the shift by one.
        if (const int grade = getAwardGrade(bands, place); grade > 0)
            reward = bands[grade - 1].rewardFormat;
    } else {
        const auto& bands = request.tables().row<RankGrowth2Row>(type).rankDetail;
        const auto band =
            std::ranges::find_if(bands, [place](const auto& it) { return it.min <= place && place <= it.max; });
        const Alliance* own = allianceOf(request, request.role().userID);
        const AllianceMember* member = own ? own->member(request.role().userID) : nullptr;
        if (band != bands.end())
            reward = band->rewardOf(member && member->position == leaderPosition ? leaderPosition : memberPosition);
    }
    // Marked only after every requirement has passed, so a refused claim leaves no trace, and
    // before the reward is granted.
    request.state<Entries>().byType[type].isClaimed = true;
    return {{"reward", request.grant(reward)}, {"myRank", place}};
}

bool isFamilyDue(Context& context, Family family)
{
    if (context.role().isSimulated())
        return false;
    for (const ActiveTimeDetail& schedule : schedules(context)) {
        const int type = schedule.smallType;
        if (familyOf(type, allTypes) != family || phaseAt(schedule, context.now()) != Phase::claiming)
            continue;
        // Reached only for an event of this family that is open for claiming. The rounds have to
        // be opened and frozen before the place and state below are read.
        followRounds(context);
        if (isDue(family, schedule, context.now(), ownPlace(context, schedule), rewardedPlaces(context.tables(), type),
                  stateOf(context, schedule)))
            return true;
    }
    return false;
}

} // namespace

void registerRankEvents(Registry& registry)
{
    registry.on(rankEvents::enter, enter);
    registry.on(rankEvents::personalRanking, personalRanking);
    registry.on(rankEvents::claimPersonal, [](Request& request) { return claim(request, Family::personal); });
    registry.on(rankEvents::allianceRanking, allianceRanking);
    registry.on(rankEvents::claimAlliance, [](Request& request) { return claim(request, Family::alliance); });
    registry.on(rankEvents::allianceMembers, allianceMembers);
    registry.mansionFlag(personalFlag, [](Context& context) { return isFamilyDue(context, Family::personal); });
    registry.mansionFlag(allianceFlag, [](Context& context) { return isFamilyDue(context, Family::alliance); });
    // Opens rounds even for a player who does not look at the events that day. The earlier a round
    // is opened, the more of his gains count, as the base is taken at that moment.
    registry.onNewDay(followRounds);
    // A touch only closes rounds and never opens them; opening is left to followRounds.
    registry.onTouch(closeRounds);
    // By the event's type, as its ranking gives it.
    registry.figure("rankEventScore", [](const Context& context, const Arguments& args) {
        const ActiveTimeDetail* schedule = findSchedule(context, static_cast<int>(numberAt(args, 0)));
        return schedule ? ownStanding(context, *schedule).score : 0;
    });
    // The player's place, or his alliance's, where he holds one.
    registry.figure("rankEventPlace", [](const Context& context, const Arguments& args) -> std::optional<Amount> {
        const ActiveTimeDetail* schedule = findSchedule(context, static_cast<int>(numberAt(args, 0)));
        const int place = schedule ? ownPlace(context, *schedule) : 0;
        // Place 0 becomes no value at all, so that having no place is not read as a place better
        // than the first.
        return place > 0 ? std::optional<Amount>(place) : std::nullopt;
    });
}

} // namespace server
