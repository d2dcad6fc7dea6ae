// The horse race: squads formed on the first day, then timed runs whose scrambled results count for the squad.
// Rival squads of simulated players are formed when a server's player first looks; some of them take joiners at
// random, and a new squad draws three applicants at once, one of whom has meanwhile joined a rival.
#include "devserver/features/horseRace.hpp"

#include "devserver/core/registry.hpp"
#include "devserver/features/dailyEvents.hpp"
#include "devserver/features/eventPoints.hpp"
#include "rules/commands/horseRace.hpp"
#include "rules/commands/requests.hpp"
#include "rules/raceResult.hpp"
#include "rules/tables/rows/rideRows.hpp"
#include "util/numlib.hpp"

#include <numeric>

namespace server::horseRace {
namespace {

using eventPhase::horseRacePhases;

// Bounds apply, accept and joinAtRandom, and seedRivals also wants this many free players before
// it forms another squad.
constexpr int maxMember = 5;
constexpr Amount createCost = 500;
constexpr int runsPerDay = 3;
constexpr int runSeconds = 60;
// The rest time and this penalty reach the player through enter's info list, while setupOf feeds
// the penalty into the count of metres, so both sides work from one value.
constexpr Amount penalty = 50;
constexpr Seconds restSeconds = secondsPerHour;
constexpr int longestName = 8;
constexpr int rivalSquads = 4;
constexpr int applicantsDrawn = 3;
/// The first stone comes no sooner, and the gap between two is from 3 to 7 seconds.
constexpr int firstStone = 3;

constexpr std::string_view overText = "Событие завершено";
constexpr std::string_view formingOnly = "Это можно сделать только во время сбора отрядов";
/// The place of a squad or a rider who is not ranked.
/// The mansion's flag of a squad's reward that waits.
constexpr int prizeFlag = 30;
/// The place of a squad or a rider who is not ranked.
constexpr std::string_view unranked = "10000+";
// One answer for a result that can't be read, flags that don't fit, an unknown item or too many
// uses of one.
constexpr std::string_view damaged = "Результаты забега повреждены";
constexpr std::string_view notCaptain = "Это может сделать только глава отряда";

// seedRivals indexes this by the number of the squad being made, so it must hold at least
// rivalSquads names.
constexpr std::array rivalNames{"Ветер степей", "Золотая узда", "Быстрые копыта", "Нефритовый скакун"};

/// The rider's part in the race, beyond his squad.
struct Rider {
    // The `aStart` of the round this record belongs to; riderOf compares it with the schedule to
    // notice a new round.
    Seconds round = 0;
    /// The game time from which he may run again.
    Seconds restUntil = 0;
    /// The stones of the run last started, by second; nothing once it has been counted.
    std::optional<std::vector<int>> stones;
    /// The slots of the result's flags, as the mansion's answer last sent them.
    std::vector<int> ride;
    /// The stones of every run from now on, in place of drawn ones, when a journey has set them.
    std::optional<std::vector<int>> fixedStones;

    SAVED(round, restUntil, stones, ride, fixedStones)
};

// Kept among the role's daily states, so the count belongs to one day; the metres it earned stay
// in the squad.
struct RaceDay {
    int runs = 0;

    SAVED(runs)
};

// The role's record for the present round. It refuses when the tables have no schedule, because it
// goes through scheduleOf.
Rider& riderOf(Context& context)
{
    Rider& rider = context.state<Rider>();
    // A new round drops the rest time and any unfinished run. The slots must survive, since the
    // mansion may have sent them before this round's record was first touched, and a journey's
    // fixed stones stay in force too.
    if (rider.round != scheduleOf(context).aStart)
        rider = {.round = scheduleOf(context).aStart, .ride = rider.ride, .fixedStones = rider.fixedStones};
    return rider;
}

bool isOver(const Context& context)
{
    return eventPhase::isEventOver(scheduleOf(context), context.now(), horseRacePhases);
}

bool isForming(const Context& context)
{
    return eventPhase::getTimeStatus2(scheduleOf(context), context.now(), horseRacePhases).state ==
           eventPhase::Forming::forming;
}

// One member's line in the team list, with his metres for the round and his runs of today.
Value memberRow(const Context& context, const Squad& squad, int userID)
{
    const Role& player = context.player(userID);
    const auto metres = squad.metres.find(userID);
    // The daily states are those of the player's last day here, so a count from an earlier day is
    // shown as 0.
    const int runs = player.lastDay == context.day() ? player.dailyStates.get<RaceDay>().runs : 0;
    return Value::list(userID, player.nickName, player.figureID, player.officeLV, player.honorID,
                       metres == squad.metres.end() ? 0 : metres->second, runs);
}

Value applicantRow(const Context& context, int userID)
{
    const Role& player = context.player(userID);
    return Value::list(userID, player.nickName, player.figureID, player.officeLV, player.honorID);
}

// A null squad gives an empty list, which is how the commands say that the player is in no team.
Value teamOf(const Context& context, const Squad* squad)
{
    if (!squad)
        return Value::list();
    return Value::list(Value::list(squad->name, squad->total(), squad->captainID),
                       Value::listOf(squad->members, [&](int userID) { return memberRow(context, *squad, userID); }));
}

/// The simulated players of the role's server who are in no squad.
std::vector<int> loners(Context& context, Squads& squads)
{
    std::vector<int> found;
    for (const Role* player : context.players(context.role().areaType))
        if (player->isSimulated() && !squadOf(squads, player->userID))
            found.push_back(player->userID);
    return found;
}

// Forms the rivals of the role's server once a round. squadsOf calls it on each access, so it has
// to return early when the work is done.
void seedRivals(Context& context, Squads& squads)
{
    // The insertion is both the test and the mark: it fails for a server already in the set, and
    // the set is emptied only when squadsOf starts a new round.
    if (!squads.seededServers.insert(context.role().areaType).second)
        return;
    // Dice of their own, so that whoever looks first leaves the world's draws as they were.
    Random dice(static_cast<std::uint64_t>(squads.round) * 31 + static_cast<std::uint64_t>(context.role().areaType));
    std::vector<int> free = loners(context, squads);
    // Asking for maxMember free players before each squad keeps `free[joined]` in range whatever
    // size is drawn; a small server simply gets fewer rivals.
    for (int made = 0; made < rivalSquads && std::ssize(free) >= maxMember; ++made) {
        // Squads 0 and 2 draw 2 to 5 members and take joiners at once; squads 1 and 3 draw 2 to 4
        // and want an application, so they start with at least one place open.
        const int members = static_cast<int>(dice.between(2, maxMember - made % 2));
        Squad squad{.captainID = free.front(), .name = rivalNames[made], .isRandom = made % 2 == 0};
        for (int joined = 0; joined < members; ++joined) {
            const int userID = free[joined];
            squad.members.push_back(userID);
            // From 200 to 1500 metres in steps of 50, for example 12 * 50 = 600.
            squad.metres[userID] = dice.between(4, 30) * 50;
        }
        // Those placed leave the list, so the next squad has other members and another captain,
        // whose id is its key.
        free.erase(free.begin(), free.begin() + members);
        squads.byCaptain[squad.captainID] = std::move(squad);
    }
}

// The reference points into the stored squad, so changes through it last; it is valid until that
// squad is dissolved or the round changes.
Squad& ownSquad(Request& request)
{
    Squad* squad = squadOf(squadsOf(request), request.role().userID);
    refuseUnless(squad != nullptr, "Вы не состоите в отряде");
    return *squad;
}

// For the commands of a captain: refuses a player without a squad first, then a member who does
// not lead.
Squad& ledSquad(Request& request)
{
    Squad& squad = ownSquad(request);
    refuseUnless(squad.captainID == request.role().userID, notCaptain);
    return squad;
}

// Checks neither the room nor other membership; callers do that first. Each member must have an
// entry in `metres`, even of 0, because awardList reads it with `at`. Applications to other squads
// stay where they are.
void join(Squad& squad, int userID)
{
    squad.members.push_back(userID);
    squad.metres.try_emplace(userID, 0);
    std::erase(squad.applicants, userID);
}

/// The squads of the role's server, the best first.
std::vector<const Squad*> standings(Context& context)
{
    std::vector<const Squad*> ranked;
    for (const auto& [captainID, squad] : squadsOf(context).byCaptain)
        if (const Role* captain = context.findPlayer(captainID);
            captain && captain->areaType == context.role().areaType)
            ranked.push_back(&squad);
    // Squads with equal totals keep the map's order, so the lower captain's id comes first.
    std::ranges::stable_sort(ranked, std::greater{}, &Squad::total);
    return ranked;
}

/// From 1; 0 for a squad that is not ranked.
int placeOf(Context& context, const Squad* squad)
{
    const auto ranked = standings(context);
    // Compares addresses, not contents, so the squad passed must be the one stored in `byCaptain`;
    // a copy would come out as 0.
    const auto found = std::ranges::find(ranked, squad);
    return found == ranked.end() ? 0 : static_cast<int>(found - ranked.begin()) + 1;
}

/// The band's row of the squad's place for the player's position in it; null outside the bands.
const RideRewardTeamRow* bandOf(const Context& context, int place, bool isCaptain)
{
    for (const RideRewardTeamRow& row : context.table<RideRewardTeamRow>())
        if (place >= row.minRank && place <= row.maxRank && (row.positionId == 1) == isCaptain)
            return &row;
    return nullptr;
}

// Open once the results are being reckoned and until `shownUntil`, that second included.
bool isClaimWindow(const Context& context)
{
    const ActiveTimeDetail& schedule = scheduleOf(context);
    return eventPhase::getComputetime(schedule, context.now()) && context.now() <= schedule.shownUntil;
}

Value placeText(int place)
{
    return place == 0 ? Value(unranked) : Value(place);
}

/// The role's squad has settled within the bands, and he has not claimed yet.
bool isPrizeDue(Context& context)
{
    // This also runs for the mansion's flag, where the race may not be scheduled at all; without
    // this test squadsOf would refuse there.
    if (!isScheduled(context))
        return false;
    const int userID = context.role().userID;
    const Squad* squad = squadOf(squadsOf(context), userID);
    return squad && !squad->claimed.contains(userID) && isClaimWindow(context) &&
           bandOf(context, placeOf(context, squad), squad->captainID == userID);
}

// The first call in a round also forms the server's rivals, through squadsOf.
Value enter(Request& request)
{
    refuseUnless(dailyEvents::hasEventsOffice(request), "Вы не участвуете в событии");
    Squads& squads = squadsOf(request);
    Rider& rider = riderOf(request);
    const Squad* squad = squadOf(squads, request.role().userID);
    // Only the captain is told of waiting applicants, as only he can answer them.
    const bool hasApplicants = squad && squad->captainID == request.role().userID && !squad->applicants.empty();
    return {{"info", Value::list(isPrizeDue(request) ? 1 : 0, rider.restUntil, maxMember, createCost, runsPerDay, 0,
                                 runSeconds, penalty, 0, hasApplicants ? 1 : 0)},
            {"team", teamOf(request, squad)}};
}

Value create(Request& request)
{
    Squads& squads = squadsOf(request);
    const int userID = request.role().userID;
    refuseUnless(!isOver(request), overText);
    refuseUnless(!squadOf(squads, userID), "Вы уже состоите в отряде");
    const auto name = numlib::checkInput(numlib::transferred(request.text("teamName")),
                                         {.len = longestName, .isRequired = true, .isName = true});
    refuseUnless(name.complaint.empty(), name.complaint);
    // The names are compared across every server, since `byCaptain` holds the squads of them all.
    for (const auto& [captainID, other] : squads.byCaptain)
        refuseUnless(other.name != name.text, "Отряд с таким названием уже есть");
    // Paid only after the checks above, so a refused name or an existing squad costs nothing.
    request.pay(Resource::gold, createCost);

    Squad squad{.captainID = userID, .name = name.text, .isRandom = request.flag("isPublicAllow")};
    // The squad is still empty here, which puts the captain first among its members.
    join(squad, userID);
    std::vector<int> free = loners(request, squads);
    // Steps of 7 spread the draw over the list: with 20 free players it takes those at 0, 7 and
    // 14. The modulo keeps the index in range on shorter lists.
    for (int drawn = 0; drawn < applicantsDrawn && !free.empty(); ++drawn)
        squad.applicants.push_back(free[(drawn * 7) % free.size()]);
    // One of them has already found a place elsewhere.
    for (auto& [captainID, rival] : squads.byCaptain)
        if (!squad.applicants.empty() && std::ssize(rival.members) < maxMember) {
            // He stays among the new squad's applicants as well, so accepting him meets the
            // refusal for a player who has joined another squad.
            join(rival, squad.applicants.back());
            break;
        }
    // Stored last, so that the search for a rival with room above can't pick the new squad itself.
    squads.byCaptain[userID] = std::move(squad);
    return {{"info", Value::list(request.role().gold)}};
}

// The `teamID` sent is the captain's id, the key of the squads.
Value apply(Request& request)
{
    Squads& squads = squadsOf(request);
    const int userID = request.role().userID;
    refuseUnless(!isOver(request), overText);
    refuseUnless(!squadOf(squads, userID), "Вы уже состоите в отряде");
    const auto found = squads.byCaptain.find(request.integer("teamID"));
    refuseUnless(found != squads.byCaptain.end(), "Такого отряда нет");
    Squad& squad = found->second;
    refuseUnless(std::ssize(squad.members) < maxMember, "В отряде нет мест");
    // A closed squad only notes the application, once however often it is sent, and answers with
    // an empty team; an open one takes the player at once and answers with its rows.
    if (!squad.isRandom) {
        if (std::ranges::count(squad.applicants, userID) == 0)
            squad.applicants.push_back(userID);
        return {{"team", Value::list()}};
    }
    join(squad, userID);
    return {{"team", teamOf(request, &squad)}};
}

// Nothing is drawn here: the player joins the first open squad of his server with room, in order
// of captains' ids. When there is none, the answer is an empty team and not a refusal.
Value joinAtRandom(Request& request)
{
    Squads& squads = squadsOf(request);
    const int userID = request.role().userID;
    refuseUnless(!isOver(request), overText);
    refuseUnless(!squadOf(squads, userID), "Вы уже состоите в отряде");
    for (auto& [captainID, squad] : squads.byCaptain) {
        const Role* captain = request.findPlayer(captainID);
        if (squad.isRandom && std::ssize(squad.members) < maxMember && captain &&
            captain->areaType == request.role().areaType) {
            join(squad, userID);
            return {{"team", teamOf(request, &squad)}};
        }
    }
    return {{"team", Value::list()}};
}

// Possible only while squads are forming. The captain can't leave, because the squad is stored
// under his id and led by him.
void leave(Request& request)
{
    Squad& squad = ownSquad(request);
    refuseUnless(isForming(request), formingOnly);
    refuseUnless(squad.captainID != request.role().userID, "Глава отряда может только распустить его");
    std::erase(squad.members, request.role().userID);
    // Erased together with the membership, so that total() no longer counts him and `metres` keeps
    // to the present members.
    squad.metres.erase(request.role().userID);
}

// Looks a squad up by its captain's id without joining it. An unknown id is answered with empty
// lists, and the applicants are left empty even for a squad that has some.
Value find(Request& request)
{
    Squads& squads = squadsOf(request);
    const auto found = squads.byCaptain.find(request.integer("teamID"));
    if (found == squads.byCaptain.end())
        return {{"info", Value::list()}, {"team", Value::list()}, {"request", Value::list()}};
    const Squad& squad = found->second;
    return {{"info", Value::list(squad.name, std::ssize(squad.members), request.player(squad.captainID).nickName, 0,
                                 squad.total())},
            {"team", teamOf(request, &squad)},
            {"request", Value::list()}};
}

void removeMember(Request& request)
{
    Squad& squad = ledSquad(request);
    const int memberID = request.integer("teamUserID");
    refuseUnless(isForming(request), formingOnly);
    // The captain is a member too, so he must be ruled out by name before the membership test.
    refuseUnless(memberID != squad.captainID && squad.has(memberID), "Игрок не состоит в вашем отряде");
    std::erase(squad.members, memberID);
    squad.metres.erase(memberID);
}

// No member needs releasing one by one: membership is read from the squads' own lists, so all are
// free once the squad is gone.
void dissolve(Request& request)
{
    Squad& squad = ledSquad(request);
    refuseUnless(isForming(request), formingOnly);
    // The reference `squad` dies with this erase and must not be used after it.
    squadsOf(request).byCaptain.erase(squad.captainID);
}

Value applicants(Request& request)
{
    const Squad& squad = ledSquad(request);
    return {{"info", squad.isRandom ? 1 : 0},
            {"request", Value::listOf(squad.applicants, [&](int userID) { return applicantRow(request, userID); })}};
}

// The places and the applicant's freedom are tested again here, since either may have changed
// after he applied.
Value accept(Request& request)
{
    Squads& squads = squadsOf(request);
    Squad& squad = ledSquad(request);
    const int applicantID = request.integer("requestUserID");
    refuseUnless(!isOver(request), overText);
    refuseUnless(std::ranges::count(squad.applicants, applicantID) > 0, "Заявка уже отозвана");
    refuseUnless(std::ssize(squad.members) < maxMember, "Сейчас в отряде нет мест");
    // A refusal leaves him on the list; the captain clears him with reject.
    refuseUnless(!squadOf(squads, applicantID), "Игрок уже вступил в другой отряд");
    join(squad, applicantID);
    return {{"team", teamOf(request, &squad)}};
}

void reject(Request& request)
{
    Squad& squad = ledSquad(request);
    const int applicantID = request.integer("requestUserID");
    refuseUnless(!isOver(request), overText);
    // An id of 0 turns away all applicants at once, and does so without complaint when there are
    // none.
    if (applicantID == 0)
        squad.applicants.clear();
    else
        refuseUnless(std::erase(squad.applicants, applicantID) > 0, "Заявка уже отозвана");
}

// Flips the present setting instead of taking a wanted one, so sending it twice restores the old
// state. Applicants already waiting are kept.
void switchRandom(Request& request)
{
    Squad& squad = ledSquad(request);
    refuseUnless(!isOver(request), overText);
    squad.isRandom = !squad.isRandom;
}

/// Why the role may not run now; empty when he may.
std::string_view obstacleToRun(Request& request)
{
    // The tests go from the widest to the narrowest: the round, its forming phase, the hours of
    // the day, the day's runs, then the horses' rest. The first that fails gives the text.
    const ActiveTimeDetail& schedule = scheduleOf(request);
    if (isOver(request))
        return overText;
    if (isForming(request))
        return "Забеги начнутся, когда закончится сбор отрядов";
    if (eventPhase::getTimeStatus(schedule, request.now(), horseRacePhases).state != eventPhase::Daily::inHours)
        return "Сейчас не время состязания";
    if (request.today<RaceDay>().runs >= runsPerDay)
        return "На сегодня заезды закончились";
    // At the very second of `restUntil` he may run again.
    if (riderOf(request).restUntil > request.now())
        return "Лошади отдыхают";
    return "";
}

Value start(Request& request)
{
    // Called only for its refusal: a rider needs a squad to count for.
    ownSquad(request);
    const std::string_view obstacle = obstacleToRun(request);
    refuseUnless(obstacle.empty(), obstacle);
    std::vector<int> stones;
    // The first stone falls at second 3 to 6 and the last no later than 60. Draws of 2, 4 and 7,
    // for instance, give stones at 5, 9 and 16.
    for (int second = firstStone + static_cast<int>(request.random().between(0, 3)); second <= runSeconds;
         second += static_cast<int>(request.random().between(3, 7)))
        stones.push_back(second);
    // Fixed stones replace the drawn ones only after the draws are made, so the world's dice move
    // on as in an ordinary run.
    if (riderOf(request).fixedStones)
        stones = *riderOf(request).fixedStones;
    // Kept until submit counts the run, which needs their number to read the flags; starting again
    // replaces them.
    riderOf(request).stones = stones;
    return {{"info", Value::listOf(stones)}};
}

// The rules of one run as the shared race code takes them: length, penalty, starting speed by
// office and the usable items. An office without a row starts at speed 0.
race::RaceSetup setupOf(Request& request)
{
    const auto* speed = request.table<InitSpeedRow>().find(request.role().officeLV);
    race::RaceSetup setup{.length = runSeconds, .penalty = penalty, .initialSpeed = speed ? speed->speed : 0};
    for (const RidePropRow& row : request.table<RidePropRow>())
        setup.items.push_back({.propID = row.propID, .speed = row.speed, .validSecond = row.validSecond, .cd = row.cd});
    return setup;
}

// Checks the whole result before it changes anything: first that a run was started and may still
// be run, then the scrambled texts, the flags and each item. Only then are items paid and metres
// counted.
Value submit(Request& request)
{
    Squad& squad = ownSquad(request);
    Rider& rider = riderOf(request);
    refuseUnless(rider.stones.has_value(), "Забег ещё не начат");
    // Asked again after start, so a run begun within hours but sent in after them is refused.
    const std::string_view obstacle = obstacleToRun(request);
    refuseUnless(obstacle.empty(), obstacle);

    const auto result = race::readResult({request.text("propDic", 20000), request.text("successList", 20000)},
                                         {request.settings().scramblerKey, request.settings().concatFactor});
    refuseUnless(result.has_value(), damaged);
    // The flags are read through the slot order last sent with the mansion's answer, and against
    // the number of stones this run had.
    const auto hits = race::hitsIn(result->flags, rider.ride, static_cast<int>(rider.stones->size()));
    refuseUnless(hits.has_value(), damaged);
    const std::vector<race::ItemUse>& uses = result->uses;

    const race::RaceSetup setup = setupOf(request);
    for (const race::ItemUse& use : uses) {
        const auto item = std::ranges::find(setup.items, use.propID, &race::RaceItem::propID);
        refuseUnless(item != setup.items.end(), damaged);
        // An item is usable at the start and again after each cooldown: with `cd` 20 that allows
        // 60 / 20 + 1 = 4 uses. A `cd` of 0 counts as 1, which also avoids dividing by zero.
        refuseUnless(use.uses <= runSeconds / std::max(item->cd, 1) + 1, damaged);
        if (use.uses > 0)
            refuseUnless(request.held(AwardEntry::item(use.propID)) >= use.uses, "Не хватает предметов");
    }
    // A second pass, so that an item refused late in the list leaves the earlier ones unpaid.
    for (const race::ItemUse& use : uses)
        if (use.uses > 0)
            request.payItem(use.propID, use.uses);

    const Amount metres = race::countedMetres(setup, uses, *hits);
    // The same metres go to the squad's total and, as event points, to the rider himself.
    squad.metres[request.role().userID] += metres;
    earnEventPoints(request, horseRacePhases.group, metres);
    ++request.today<RaceDay>().runs;
    // Without this the same run could be sent in again; now submit refuses until start has set new
    // stones.
    rider.stones.reset();
    rider.restUntil = request.now() + restSeconds;
    return {{"info", Value::list(metres, rider.restUntil)}, {"team", teamOf(request, &squad)}};
}

Value awardList(Request& request)
{
    const int userID = request.role().userID;
    const Squad* squad = squadOf(squadsOf(request), userID);
    // `at` relies on each member having an entry in `metres`, which join and seedRivals see to.
    const Amount own = squad ? squad->metres.at(userID) : 0;
    const int place = squad ? placeOf(request, squad) : 0;
    // The first row is the rider's own and carries no place or claim; the second is the squad's,
    // with its place and whether he has claimed.
    return {{"info", Value::list(Value::list(unranked, own, "0"),
                                 Value::list(placeText(place), squad ? squad->total() : 0,
                                             squad && squad->claimed.contains(userID) ? "1" : "0"))}};
}

Value rankList(Request& request)
{
    const int userID = request.role().userID;
    const Squad* own = squadOf(squadsOf(request), userID);
    const auto ranked = standings(request);
    // Type 2 ranks the squads, type 1 the single riders of those same squads.
    if (request.integer("rankType", 1, 2) == 2) {
        Value rank = Value::list();
        for (const Squad* squad : ranked)
            rank.push(
                Value::list(squad->name, request.player(squad->captainID).nickName, squad->total(), squad->captainID));
        return {{"rank", std::move(rank)},
                {"myRank", own ? Value::list(placeText(placeOf(request, own)), own->total(), own->name)
                               : Value::list("", "", "")}};
    }
    std::vector<std::pair<Amount, int>> riders;
    for (const Squad* squad : ranked)
        for (const auto& [member, metres] : squad->metres)
            riders.emplace_back(metres, member);
    // Compares the metres alone, so equal riders keep the order in which they were gathered: by
    // their squad's standing, then by id.
    std::ranges::stable_sort(riders, std::greater{}, &std::pair<Amount, int>::first);
    Value rank = Value::list();
    // Stays blank for a player who is in none of the ranked squads.
    Value mine = Value::list("", "", "");
    for (std::size_t place = 0; place < riders.size(); ++place) {
        const auto [metres, member] = riders[place];
        const std::string& name = request.player(member).nickName;
        rank.push(Value::list(name, "", metres, member));
        if (member == userID)
            mine = Value::list(static_cast<int>(place) + 1, metres, name);
    }
    return {{"rank", std::move(rank)}, {"myRank", std::move(mine)}};
}

// Each member claims for himself, and the captain's row differs from the others'. The place is
// worked out at the moment of claiming.
Value claim(Request& request)
{
    Squad& squad = ownSquad(request);
    const int userID = request.role().userID;
    refuseUnless(request.integer("rankType", 2, 2) == 2, badRequest);
    refuseUnless(isClaimWindow(request), "Награды можно получить только после подведения итогов");
    refuseUnless(!squad.claimed.contains(userID), "Награда уже получена");
    const RideRewardTeamRow* band = bandOf(request, placeOf(request, &squad), squad.captainID == userID);
    refuseUnless(band != nullptr, "Место вашего отряда не получает награды");
    // Marked per member, so one claim leaves those of his squad mates open.
    squad.claimed.insert(userID);
    return {{"reward", request.grant(band->rewardFormat)}};
}

/// A fresh order of the thirty slots with every mansion entry. It has dice of its own, so that the hub's entries leave
/// the world's draws as they were.
void sendSlots(Request& request, Value& answer)
{
    std::vector<int> slots(race::flagSlots);
    std::iota(slots.begin(), slots.end(), 0);
    Random dice(static_cast<std::uint64_t>(request.role().userID) * 7919 + static_cast<std::uint64_t>(request.now()));
    // A Fisher-Yates shuffle from the end: the last slot swaps with any slot up to itself, then
    // the one before it, down to the second.
    for (std::size_t i = slots.size(); i > 1; --i)
        std::swap(slots[i - 1], slots[dice.between(0, static_cast<std::int64_t>(i) - 1)]);
    // Takes the state directly and not through riderOf, which refuses without a schedule and would
    // then spoil the entry to the mansion. Submit reads the flags by this order.
    request.state<Rider>().ride = slots;
    answer.set("ride", Value::listOf(slots));
}

} // namespace

// Summed afresh on each call, so a change in `metres` shows in the standings at once.
Amount Squad::total() const
{
    Amount sum = 0;
    for (const auto& [userID, each] : metres)
        sum += each;
    return sum;
}

bool isScheduled(const Context& context)
{
    return eventPhase::scheduleOf(context.tables().find<ActiveTimeRow>(horseRacePhases.group), horseRacePhases) !=
           nullptr;
}

// Code that also runs outside the race's own commands must ask isScheduled first, as the mansion's
// flag does.
const ActiveTimeDetail& scheduleOf(const Context& context)
{
    const ActiveTimeDetail* schedule =
        eventPhase::scheduleOf(context.tables().find<ActiveTimeRow>(horseRacePhases.group), horseRacePhases);
    refuseUnless(schedule != nullptr, "Событие не проводится");
    return *schedule;
}

Squads& squadsOf(Context& context)
{
    Squads& squads = context.world<Squads>();
    // A different `aStart` means a new round: squads, claims and the marks of seeded servers all
    // go, and references taken before are no longer good. The seeding has to follow this reset.
    if (squads.round != scheduleOf(context).aStart)
        squads = {.round = scheduleOf(context).aStart};
    seedRivals(context, squads);
    return squads;
}

// A player belongs to one squad at most, as the joining commands check with this very search, so
// the first match is the answer.
Squad* squadOf(Squads& squads, int userID)
{
    for (auto& [captainID, squad] : squads.byCaptain)
        if (squad.has(userID))
            return &squad;
    return nullptr;
}

} // namespace server::horseRace

namespace server {

void registerHorseRace(Registry& registry)
{
    using namespace horseRace;
    // The leading `::` names the command from the rules; without it `horseRace` would be the
    // server's own namespace and mean the handler.
    registry.on(::horseRace::enter, enter);
    registry.on(::horseRace::create, create);
    registry.on(::horseRace::apply, apply);
    registry.on(::horseRace::joinAtRandom, joinAtRandom);
    registry.on(::horseRace::leave, leave);
    registry.on(::horseRace::find, find);
    registry.on(::horseRace::removeMember, removeMember);
    registry.on(::horseRace::dissolve, dissolve);
    registry.on(::horseRace::applicants, applicants);
    registry.on(::horseRace::accept, accept);
    registry.on(::horseRace::reject, reject);
    registry.on(::horseRace::submit, submit);
    registry.on(::horseRace::claim, claim);
    registry.on(::horseRace::awardList, awardList);
    registry.on(::horseRace::rankList, rankList);
    registry.figure("horseRaceSquadMetres", [](const Context& context, const Arguments&) -> std::optional<Amount> {
        // The figure is given a const context, while squadsOf needs one it may change.
        Context reading = context;
        if (!isScheduled(reading))
            return std::nullopt;
        const Squad* squad = squadOf(squadsOf(reading), context.role().userID);
        return squad ? std::optional(squad->total()) : std::nullopt;
    });
    registry.on(::horseRace::switchRandom, switchRandom);
    registry.on(::horseRace::start, start);
    // Adds the slots to the mansion's answer, so a rider has an order before his first run.
    registry.amend(requests::enterMansion.code, sendSlots);
    registry.mansionFlag(prizeFlag, [](Context& context) { return isPrizeDue(context); });
    // A journey's squad whose other members run while the player looks on: `squadMatesRun METRES`.
    registry.control("squadMatesRun", [](Context& context, const Arguments& args) {
        Squad* squad = squadOf(squadsOf(context), context.role().userID);
        require(squad != nullptr && squad->members.size() > 1, "no squad with other members");
        // Always finds someone, since the squad has more than one member and no id twice.
        const auto mate =
            std::ranges::find_if(squad->members, [&](int userID) { return userID != context.role().userID; });
        // Raises only the squad's metres: the mate's runs and event points stay as they were.
        squad->metres[*mate] += static_cast<Amount>(numberAt(args, 0));
    });
    registry.control("raceStones", [](Context& context, const Arguments& args) {
        std::vector<int> stones;
        for (std::size_t i = 0; i < args.size(); ++i)
            stones.push_back(static_cast<int>(numberAt(args, i)));
        // The stones hold for later rounds too, as riderOf carries them over. No arguments means
        // runs without stones, not a return to drawn ones.
        riderOf(context).fixedStones = stones;
    });
    registry.open({"isOpenHoraseRace"});
}

} // namespace server
