// The war's rounds: the simulated members dispatch for every round, each round is paired once the one before it has
// been fought (the qualifiers by standing, the playoff as a bracket), and fought at its time by the simulation that
// the clients replay. Players dispatch one servant to each round until its lock, each servant once in the war.
#include "devserver/core/registry.hpp"
#include "devserver/features/warState.hpp"
#include "rules/allianceBattleTables.hpp"
#include "rules/commands/war.hpp"
#include "rules/tables/rows/battlePlanRows.hpp"

namespace server {
namespace {

using namespace war;
using allianceBattle::BagKind;

// Unlike the optional that `tournamentOf` tests, this gives a schedule directly, with no empty
// case for the handlers to deal with.
Schedule scheduleFor(const Context& context)
{
    return Schedule::of(context.tables());
}

// The sum of the strengths stored with the joins. A round or alliance with no joins gives 0, and
// looking it up with `find` adds no empty entries to the tournament.
Amount totalOf(const WarTournament& tournament, int warID, int allianceID)
{
    Amount total = 0;
    if (const auto round = tournament.joins.find(warID); round != tournament.joins.end())
        if (const auto joins = round->second.find(allianceID); joins != round->second.end())
            for (const FightJoin& join : joins->second)
                total += join.fightValue;
    return total;
}

/// Each simulated member sends the servant of his list that the round's place picks, so that none fights twice
/// in a row.
void dispatchBots(const Context& context, WarTournament& tournament, const WarRoundRow& round, int index)
{
    // The insertion marks the round and tells whether it was new, so each round is filled once
    // however often `advance` runs. Without it every request would add the simulated members
    // again.
    if (!tournament.botsDispatched.insert(round.warID).second)
        return;
    for (const auto& [allianceID, alliance] : alliances(context)) {
        if (!takesPart(context, alliance))
            continue;
        std::vector<FightJoin>& joins = tournament.joins[round.warID][allianceID];
        for (const AllianceMember& member : alliance.members) {
            // Real players are skipped; they send their servants through `checkServant`.
            const Role* player = context.findPlayer(member.userID);
            if (!player || !player->isSimulated())
                continue;
            auto servants = allianceFight::botServants(context, *player);
            // The round's place shifts the choice by one each time: member 1001 with 5 servants
            // sends index 1002 % 5 = 2 in round 1 and index 3 in round 2. The list must not be
            // empty, as its size is the divisor.
            const auto chosen = static_cast<std::size_t>(member.userID + index) % servants.size();
            // The chosen servant goes to the front, which is where the join below reads him.
            // `botPlan` receives the list in this new order, with the others behind him.
            std::swap(servants.front(), servants[chosen]);
            joins.push_back({.userID = member.userID,
                             .servantID = servants.front().second,
                             .fightValue = servants.front().first,
                             .plan = allianceFight::botPlan(member.userID + index, servants),
                             .order = ++tournament.nextOrder});
        }
    }
}

// Ids are raised before use and run on through all rounds, so they are unique within a war.
// Matches are appended, and `pairPlayoff` relies on that order to find neighbours. Winner and
// line-ups stay at their defaults until `settle`.
void addMatch(WarTournament& tournament, int warID, bool isPlayoff, int left, int right)
{
    tournament.matches.push_back(
        {.matchID = ++tournament.lastMatchID, .warID = warID, .left = left, .right = right, .isPlayoff = isPlayoff});
}

/// Neighbours in the standings meet, unless their totals are equal, which would have each see itself lose; the
/// odd one out goes on without an opponent.
void pairQualifier(const Context& context, WarTournament& tournament, int warID)
{
    // Alliances still to be paired, best first. Each pass takes at least one out, so the loop
    // ends.
    std::vector<int> open;
    for (const Standing& standing : standingsOf(context, tournament))
        open.push_back(standing.alliance->allianceID);
    while (!open.empty()) {
        const int one = open.front();
        open.erase(open.begin());
        // Takes the nearest alliance below whose total differs. With totals of 500, 500, 400 and
        // 300 for A, B, C and D, A skips B and meets C, then B meets D.
        const auto two = std::ranges::find_if(
            open, [&](int other) { return totalOf(tournament, warID, other) != totalOf(tournament, warID, one); });
        // Reached for the last one left, and also when all that remain have the same total: three
        // alliances of 500 each get a match without an opponent.
        if (two == open.end()) {
            addMatch(tournament, warID, false, one, noOpponent);
            continue;
        }
        addMatch(tournament, warID, false, one, *two);
        // Erased only after the match is added, since `two` points into `open` and is no longer
        // valid afterwards.
        open.erase(two);
    }
}

/// The first playoff round seeds the best against the last of the playoff places; each later one pairs the winners
/// of neighbouring matches. A place that nobody fills is an empty side.
void pairPlayoff(const Context& context, WarTournament& tournament, const Schedule& schedule, int index)
{
    const int warID = schedule.round(index)->warID;
    std::vector<int> seeds;
    // Rounds count from 1, so the first one after the qualifiers is `auditionNum() + 1`. It alone
    // draws from the standings; the later ones draw from the matches.
    if (index == schedule.auditionNum() + 1) {
        const std::vector<Standing> standings = standingsOf(context, tournament);
        const int size = schedule.base().playoffSize;
        // With 8 places the pairs are 1-8, 2-7, 3-6 and 4-5, pushed side by side for the loop at
        // the end.
        for (int place = 0; place < size / 2; ++place) {
            const auto at = [&](int position) {
                // With fewer alliances than places, the missing positions become empty sides and
                // their opponents go through unopposed.
                return position < std::ssize(standings) ? standings[position].alliance->allianceID : noOpponent;
            };
            seeds.push_back(at(place));
            seeds.push_back(at(size - 1 - place));
        }
    } else {
        const int previous = schedule.round(index - 1)->warID;
        // The winners are read in the order the matches were added, which is what makes neighbours
        // meet: winners of the first and second match, then of the third and fourth. The previous
        // round must be settled, or the seeds would be 0.
        for (const WarMatch& match : tournament.matches)
            if (match.warID == previous)
                seeds.push_back(match.winner);
    }
    // Two seeds make one match, so each round has half the matches of the one before: 8 seeds give
    // 4 matches, whose 4 winners give 2.
    for (std::size_t i = 0; i + 1 < seeds.size(); i += 2)
        addMatch(tournament, warID, true, seeds[i], seeds[i + 1]);
}

// Decides every match of one round from the servants sent to it. It reads the joins as they stand,
// so it has to run after the round's lock, which `advance` ensures by waiting for the race time.
void settle(const Context& context, WarTournament& tournament, int warID)
{
    const auto tables = allianceBattle::battleTablesOf(context.tables(), allianceBattle::Variant::war);
    for (WarMatch& match : tournament.matches) {
        if (match.warID != warID)
            continue;
        const allianceBattle::LineUp team{warEntryOf(context, tournament, warID, match.left),
                                          warEntryOf(context, tournament, warID, match.right)};
        // The line-ups are kept with the match, also for one without an opponent. `playback` sends
        // this stored value, so a replay shows the sides as they fought.
        match.team = allianceBattle::lineUpValue(team, allianceBattle::Variant::war);
        // The side that exists wins without a fight. If both are empty, the winner is `noOpponent`
        // as well, and the empty place moves on through the bracket.
        if (match.left == noOpponent || match.right == noOpponent)
            match.winner = match.left == noOpponent ? match.right : match.left;
        else if (!allianceBattle::bothHaveMembers(team))
            // A side that sent nobody loses; of two such the better placed goes on.
            match.winner = team[1].members.empty() ? match.left : match.right;
        else
            match.winner = allianceBattle::calculateFightStream(team, tables, allianceBattle::Variant::war).isLeftWin
                               ? match.left
                               : match.right;
    }
    // Marked after the last match of the round. `advance` reads this to start on the next round
    // and to avoid fighting this one twice.
    tournament.settled.insert(warID);
}

// Safe to run on each request: finished steps are remembered in `botsDispatched`, `paired` and
// `settled` and skipped. What it calls must use the tournament passed in; going through
// `tournamentOf` from here would enter this function again.
void advance(const Context& context, WarTournament& tournament)
{
    const Schedule schedule = scheduleFor(context);
    const int last = static_cast<int>(schedule.rounds().size());
    // The simulated members send their line-ups to every round at once, so that each shows its strength early.
    for (int index = 1; index <= last; ++index)
        dispatchBots(context, tournament, *schedule.round(index), index);
    // Catches up on as many rounds as have come due. If the first request arrives after the start
    // of round 3 and before round 4, rounds 1 to 3 are paired and fought in turn, and round 4 is
    // only paired.
    for (int index = 1; index <= last; ++index) {
        const WarRoundRow& round = *schedule.round(index);
        // Pairing uses the wins or winners of the round before, so no round may be paired until
        // that one is settled.
        if (index > 1 && !tournament.settled.contains(schedule.round(index - 1)->warID))
            return;
        // Pairs are drawn once and then stay fixed. A second draw would add further matches with
        // new ids, while claims refer to matches by id.
        if (tournament.paired.insert(round.warID).second) {
            if (schedule.isPlayoff(index))
                pairPlayoff(context, tournament, schedule, index);
            else
                pairQualifier(context, tournament, round.warID);
        }
        // A round ahead of its time stops the whole walk, because the later ones depend on its
        // outcome.
        if (context.now() < round.raceTime)
            return;
        if (!tournament.settled.contains(round.warID))
            settle(context, tournament, round.warID);
    }
}

} // namespace

// Null for an unknown id, which covers 0. The pointer leads into the shared alliances and does not
// own them.
const Alliance* allianceFor(const Context& context, int allianceID)
{
    const auto& all = alliances(context);
    const auto found = all.find(allianceID);
    return found == all.end() ? nullptr : &found->second;
}

// A round counts from `countingTime` after its start, that moment included: with a start at 1000
// and a counting time of 60, from 1060 on. An unknown round has no positive place and never
// counts.
bool isCounted(const Schedule& schedule, int warID, Seconds now)
{
    const int index = schedule.indexOf(warID);
    return index > 0 && schedule.raceTime(index) + countingTime <= now;
}

// 1 for a win, -1 for a loss, 0 while undecided. A match that is already settled still reads as 0
// until its round is counted, which keeps the outcome back. Any alliance other than the winner
// gets -1, even one that did not play, so callers must know that it holds a side.
int resultOf(const Schedule& schedule, const WarMatch& match, int allianceID, Seconds now)
{
    if (match.winner == 0 || !isCounted(schedule, match.warID, now))
        return 0;
    return match.winner == allianceID ? 1 : -1;
}

// The way to reach the tournament for the handlers: no clock drives the war, and rounds move on
// when someone asks for it. Matches, wins and places read from the result are therefore up to date
// for the current time.
WarTournament& tournamentOf(const Context& context)
{
    WarTournament& tournament = context.world<WarTournament>();
    const auto schedule = war::scheduleOf(context.tables());
    // Without a schedule there are no rounds to advance, so the stored tournament is returned as
    // it is.
    if (!schedule)
        return tournament;
    // A different start means a new war: matches, joins and the sets of finished steps are all
    // dropped together, so that nothing of the old one blocks the new rounds.
    if (tournament.war != schedule->aStart)
        tournament = {.war = schedule->aStart};
    advance(context, tournament);
    return tournament;
}

// Null means that the alliance was not drawn for the round, either because it is out or because
// the round is not paired yet. The pointer leads into the vector of matches and does not survive
// another match being added.
const WarMatch* matchOf(const WarTournament& tournament, int warID, int allianceID)
{
    const auto found = std::ranges::find_if(
        tournament.matches, [&](const WarMatch& match) { return match.warID == warID && match.holds(allianceID); });
    return found == tournament.matches.end() ? nullptr : &*found;
}

// Rounds without a draw are left out, so the path of a beaten alliance ends at its last playoff
// match. A round that is paired but not yet counted is included with result 0.
std::vector<PathMatch> pathOf(const Context& context, const war::Schedule& schedule, const WarTournament& tournament,
                              int allianceID)
{
    std::vector<PathMatch> path;
    for (const WarRoundRow& round : schedule.rounds())
        if (const WarMatch* match = matchOf(tournament, round.warID, allianceID)) {
            const int opponentID = match->opponentOf(allianceID);
            // `opponent` is null both for a match without an opponent and for an alliance that
            // cannot be found, so readers must test it before taking the name.
            path.push_back({.match = match,
                            .warID = round.warID,
                            .opponentID = opponentID,
                            .opponent = opponentID == noOpponent ? nullptr : allianceFor(context, opponentID),
                            .result = resultOf(schedule, *match, allianceID, context.now())});
        }
    return path;
}

allianceBattle::AllianceEntry warEntryOf(const Context& context, const WarTournament& tournament, int warID,
                                         int allianceID)
{
    // An empty side and an unknown alliance give the same entry, marked `noOpponent`, so callers
    // can build a line-up without testing first.
    const Alliance* alliance = allianceID == noOpponent ? nullptr : allianceFor(context, allianceID);
    if (!alliance)
        return {.allianceID = noOpponent};
    // A copy, because it is moved into the entry below; the stored joins must survive for later
    // calls. An alliance that sent nobody passes an empty list.
    std::vector<FightJoin> joins;
    if (const auto round = tournament.joins.find(warID); round != tournament.joins.end())
        if (const auto found = round->second.find(allianceID); found != round->second.end())
            joins = found->second;
    return allianceFight::entryFrom(context, *alliance, std::move(joins));
}

namespace {

/// What a round's win earns a member of the alliance, and one who worshipped it.
constexpr Amount winPoints = 20;

// Refuses instead of returning null, so the handlers that call it can use the alliance directly.
const Alliance& ownAlliance(const Request& request)
{
    const Alliance* alliance = allianceOf(request, request.role().userID);
    require(alliance && takesPart(request, *alliance), "Ваш союз не участвует в войне союзов");
    return *alliance;
}

void requirePass(const Request& request, std::string_view refusal)
{
    require(request.role().propNumber(passItem) >= 1, refusal);
}

/// The round asked for, with its place.
std::pair<WarRoundRow, int> roundAsked(const Request& request, const Schedule& schedule, std::string_view field)
{
    const int warID = request.integer(field, 1);
    // The place counts from 1 and anything lower means unknown. The check must come before
    // `round(index)` is dereferenced.
    const int index = schedule.indexOf(warID);
    require(index > 0, "Такого тура нет");
    return {*schedule.round(index), index};
}

/// Every servant the player has sent to any round of this war, his ambushes included.
std::set<int> warServants(const WarTournament& tournament, int userID)
{
    // Collected over all alliances and not just the present one, so servants sent before a change
    // of alliance remain used. This is what keeps each servant to one appearance in the war.
    std::set<int> servants;
    for (const auto& [warID, byAlliance] : tournament.joins)
        for (const auto& [allianceID, joins] : byAlliance)
            for (const FightJoin& join : joins)
                if (join.userID == userID) {
                    servants.insert(join.servantID);
                    // A plan without an ambush has no positive id here and adds nothing.
                    if (const allianceBattle::Bag bag = allianceBattle::bagFrom(join.plan); bag.ambushServantID > 0)
                        servants.insert(bag.ambushServantID);
                }
    return servants;
}

// `send` covers the whole alliance for one round, while `servant` lists the player's own servants
// over all rounds, so that the client knows which ones are taken.
Value joinAnswer(const Request& request, const WarTournament& tournament, int warID)
{
    const Alliance& alliance = ownAlliance(request);
    std::vector<FightJoin> joins;
    if (const auto round = tournament.joins.find(warID); round != tournament.joins.end())
        if (const auto found = round->second.find(alliance.allianceID); found != round->second.end())
            joins = found->second;
    return {{"send", allianceFight::joinRows(request, alliance, joins)},
            {"servant", Value::listOf(warServants(tournament, request.role().userID))}};
}

// Null if the player has sent nobody to the round. The pointer leads into the stored joins, so
// edits through it last, but adding to the list may invalidate it.
FightJoin* ownJoin(WarTournament& tournament, int warID, int allianceID, int userID)
{
    std::vector<FightJoin>& joins = tournament.joins[warID][allianceID];
    const auto found = std::ranges::find(joins, userID, &FightJoin::userID);
    return found == joins.end() ? nullptr : &*found;
}

/// Changes to a round's dispatch end at its lock.
void requireOpen(const Schedule& schedule, int index, Seconds now)
{
    // The moment of the lock is already closed: with a start at 1000 and a lock of 100, the last
    // change is possible at 899.
    require(now < schedule.raceTime(index) - schedule.base().lock(),
            "Пока идёт отсчёт до битвы, отправленных советников не поменять");
}

void requireFreeServant(const Request& request, const WarTournament& tournament, int servantID)
{
    // Ownership is checked first; `skinAsked` later looks the servant up with `at`, which throws
    // for one the player does not have.
    require(request.role().servants.contains(servantID), "Нет такого советника");
    // Joins of every round count, the one being changed included, and so do servants placed in
    // ambush.
    require(!warServants(tournament, request.role().userID).contains(servantID),
            "Этот советник уже отправлен в другой тур");
}

/// The outfit that the client names for the servant, as long as the servant holds it; the classic look otherwise.
int skinAsked(const Request& request, int servantID)
{
    const int skinID = request.integer("servantSkinID", 0);
    const Servant& servant = request.role().servants.at(servantID);
    const auto held = servant.skins.find(skinID);
    // An outfit that is unknown or no longer in force does not refuse the request; the servant
    // simply goes in look 0.
    return held != servant.skins.end() && held->second.isInForce(request.now()) ? skinID : 0;
}

Value checkJoin(Request& request)
{
    const Schedule schedule = scheduleFor(request);
    const auto [round, index] = roundAsked(request, schedule, "round");
    // Looking needs neither the pass nor an open round, but `joinAnswer` still refuses players
    // whose alliance is not in the war.
    return joinAnswer(request, tournamentOf(request), round.warID);
}

/// The round that the request names and the player's alliance, once he holds the pass and the round still takes
/// servants.
struct Dispatch {
    int warID = 0;
    int allianceID = 0;
};

// The common gate of `checkServant` and `usePlan`, which both change a round's joins. It changes
// nothing itself, so a refusal here leaves the tournament as it was.
Dispatch openDispatch(Request& request)
{
    const Schedule schedule = scheduleFor(request);
    const auto [round, index] = roundAsked(request, schedule, "round");
    const Alliance& alliance = ownAlliance(request);
    requirePass(request, "Без свидетельства об участии советника не отправить");
    requireOpen(schedule, index, request.now());
    return {.warID = round.warID, .allianceID = alliance.allianceID};
}

Value checkServant(Request& request)
{
    const Dispatch dispatch = openDispatch(request);
    WarTournament& tournament = tournamentOf(request);
    const int userID = request.role().userID, servantID = request.integer("servantID");
    FightJoin sent{.userID = userID, .servantID = servantID};
    // Id 0 names no servant, so ownership, strength and outfit are not looked at, and the entry
    // goes on with its defaults.
    if (servantID != 0) {
        requireFreeServant(request, tournament, servantID);
        // The strength is fixed at the time of sending and stored with the join; `totalOf` adds up
        // these stored values when the qualifiers are paired.
        sent.fightValue = allianceFight::fightValueOf(request, request.role(), servantID);
        sent.skinID = skinAsked(request, servantID);
    }
    // The counter is the one that numbers the simulated members' joins, so the order runs across
    // all of them.
    allianceFight::dispatchServant(tournament.joins[dispatch.warID][dispatch.allianceID], sent, tournament.nextOrder);
    // Built after the change, so the answer already shows the new dispatch.
    return joinAnswer(request, tournament, dispatch.warID);
}

Value usePlan(Request& request)
{
    const Dispatch dispatch = openDispatch(request);
    WarTournament& tournament = tournamentOf(request);
    // A bag belongs to a join, so a servant has to be sent first. The reference points at the
    // stored join, and the plan is written straight into it.
    FightJoin& own = required(ownJoin(tournament, dispatch.warID, dispatch.allianceID, request.role().userID),
                              "Сначала отправьте советника");
    // Kind 0 means no bag yet. Each dispatch takes one bag, and a chosen one stays.
    require(allianceBattle::bagFrom(own.plan).kind == 0, "Использованный мешочек с ценностями нельзя поменять");
    const int planID = request.integer("planId", 1, allianceBattle::bagKindCount);
    const PlanDicRow& row = required(request.tables().find<PlanDicRow>(planID), "Нет такого мешочка");
    require(row.isShow, "Этот мешочек нельзя использовать");
    // An ambush brings in a second servant, who must be as free as one sent openly. His strength
    // and outfit are stored in the plan itself, which is also where `warServants` finds him again.
    // Other bags need no more than their id.
    if (planID == static_cast<int>(BagKind::ambush)) {
        const int servantID = request.integer("servantID", 1);
        requireFreeServant(request, tournament, servantID);
        require(servantID != own.servantID, "Этот советник уже отправлен");
        own.plan = allianceBattle::bagValue(
            {.kind = planID,
             .ambushServantID = servantID,
             .ambushFightValue = allianceFight::fightValueOf(request, request.role(), servantID),
             .ambushSkinID = skinAsked(request, servantID)});
    } else
        own.plan = Value::list(planID);
    request.payItem(row.propID);
    return {{"plan", own.plan}};
}

/// Whether the alliance is still in contention: in the playoff places once the qualifiers are counted, and beaten
/// in no counted playoff match.
bool isStillIn(const Context& context, const WarTournament& tournament, const Schedule& schedule, int allianceID)
{
    const std::vector<Standing> standings = standingsOf(context, tournament);
    const auto place =
        std::ranges::find(standings, allianceID, [](const Standing& it) { return it.alliance->allianceID; });
    const int qualifiers = schedule.auditionNum();
    // The position counts from 0, so with 8 playoff places index 7 is in and index 8 is out.
    // Before the last qualifier is counted nobody is ruled out here. Testing `qualifiers > 0`
    // first avoids asking for round 0.
    if (qualifiers > 0 && isCounted(schedule, schedule.round(qualifiers)->warID, context.now()) &&
        place - standings.begin() >= schedule.base().playoffSize)
        return false;
    // `holds` guards the result, which would be -1 for an outsider too. Uncounted matches give 0,
    // so a defeat does not show before its time.
    return std::ranges::none_of(tournament.matches, [&](const WarMatch& match) {
        return match.isPlayoff && match.holds(allianceID) && resultOf(schedule, match, allianceID, context.now()) == -1;
    });
}

Value fightList(Request& request)
{
    const Schedule schedule = scheduleFor(request);
    const WarTournament& tournament = tournamentOf(request);
    const Alliance& alliance = ownAlliance(request);
    const WarPlayer& player = playerOf(request);
    const int userID = request.role().userID;
    Value rows = Value::list();
    // Each scheduled round gets a row, unlike in `pathOf`. One without a draw has match 0 and
    // result 0, but already shows the servants sent to it.
    for (const WarRoundRow& round : schedule.rounds()) {
        const WarMatch* match = matchOf(tournament, round.warID, alliance.allianceID);
        const auto own = warEntryOf(request, tournament, round.warID, alliance.allianceID);
        const auto mine = std::ranges::find(own.members, userID, &allianceBattle::Member::userID);
        // Two kinds of missing opponent are told apart: 0 when the round has no match yet,
        // `noOpponent` when the alliance was drawn alone.
        const int opponentID = match ? match->opponentOf(alliance.allianceID) : 0;
        // `warEntryOf` knows only `noOpponent` as an empty side, so 0 is translated; both cases
        // then give an entry without members.
        const auto other = warEntryOf(request, tournament, round.warID, opponentID == 0 ? noOpponent : opponentID);
        // `sideTotals` works on two sides, so each total is computed against an empty one and
        // taken from index 0.
        rows.push(Value::list(round.warID, match ? match->matchID : 0,
                              match ? resultOf(schedule, *match, alliance.allianceID, request.now()) : 0,
                              mine == own.members.end() ? 0 : mine->servantID, std::ssize(own.members),
                              allianceBattle::sideTotals({own, {}})[0], opponentID > 0 ? other.areaID : 0, opponentID,
                              opponentID > 0 ? other.name : "", std::ssize(other.members),
                              allianceBattle::sideTotals({other, {}})[0],
                              int{match && player.claimedMatches.contains(match->matchID)}));
    }
    const std::vector<Standing> standings = standingsOf(request, tournament);
    const auto place =
        std::ranges::find(standings, alliance.allianceID, [](const Standing& it) { return it.alliance->allianceID; });
    // The place in the standings is shown only while the alliance is in contention; 0 tells the
    // client that it is out, though it still has a place there.
    const int rank = isStillIn(request, tournament, schedule, alliance.allianceID)
                         ? static_cast<int>(place - standings.begin()) + 1
                         : 0;
    return {{"match", Value::list(rank, alliance.lv, rows)}};
}

// The shared entrance for replay and claim: both are refused until the match is counted, so
// neither gives the outcome away early. The reference points into the tournament's matches.
const WarMatch& countedMatch(const Request& request, const Schedule& schedule, const WarTournament& tournament)
{
    const int matchID = request.integer("matchID", 1);
    const auto found = std::ranges::find(tournament.matches, matchID, &WarMatch::matchID);
    require(found != tournament.matches.end(), "Такой битвы нет");
    require(isCounted(schedule, found->warID, request.now()), "Итоги этой битвы ещё подводятся");
    return *found;
}

Value playback(Request& request)
{
    const Schedule schedule = scheduleFor(request);
    const WarTournament& tournament = tournamentOf(request);
    // Sends the line-ups stored by `settle`; nothing is fought again here.
    return {{"send", countedMatch(request, schedule, tournament).team}};
}

Value claimRoundPoints(Request& request)
{
    const Schedule schedule = scheduleFor(request);
    const WarTournament& tournament = tournamentOf(request);
    const Alliance& alliance = ownAlliance(request);
    requirePass(request, "Без свидетельства об участии награду не получить");
    const WarMatch& match = countedMatch(request, schedule, tournament);
    // Comparing with the winner is enough to show that the alliance played. A match won without an
    // opponent passes as well.
    require(match.winner == alliance.allianceID, "Эта битва не выиграна");
    WarPlayer& player = playerOf(request);
    // Recorded only after all checks, and before the points are added. A match already in the set
    // is refused.
    require(player.claimedMatches.insert(match.matchID).second, "Награда уже получена");
    // The amount is flat, unlike a worshipper's: three wins pay 20 each, 60 together.
    player.points += winPoints;
    return {{"info", Value::list(winPoints)}};
}

/// The pairs of every playoff round whose previous round has had its result out, so that no winner shows early;
/// and the champion once the final has.
Value gameDetails(Request& request)
{
    const Schedule schedule = scheduleFor(request);
    const WarTournament& tournament = tournamentOf(request);
    // Within this function `settle` is a length of time, hiding the function of that name.
    const Seconds settle = schedule.row().computeTime, now = request.now();
    // Empty sides and unknown alliances have server 0, which also covers a champion who is not yet
    // known.
    const auto areaOf = [&](int allianceID) {
        const Alliance* alliance = allianceID == noOpponent ? nullptr : allianceFor(request, allianceID);
        return alliance ? alliance->areaType : 0;
    };
    Value detail = Value::list();
    int champion = 0;
    for (int index = schedule.auditionNum() + 1; index <= std::ssize(schedule.rounds()); ++index) {
        const int warID = schedule.round(index)->warID;
        // The later rounds depend on this one's outcome, so the list ends at the first round whose
        // predecessor is still being computed.
        if (now < schedule.raceTime(index - 1) + settle)
            break;
        Value pairs = Value::list();
        // Matches are stored in bracket order, so neighbouring pairs in the answer are those whose
        // winners meet next.
        for (const WarMatch& match : tournament.matches)
            if (match.warID == warID)
                pairs.push(Value::list(match.left, match.right, areaOf(match.left), areaOf(match.right)));
        detail.push(Value::list(warID, pairs));
        // The champion is taken from the last round alone, once its own computing time has passed;
        // until then the answer holds 0.
        if (index == std::ssize(schedule.rounds()) && schedule.raceTime(index) + settle <= now)
            if (const auto final = std::ranges::find(tournament.matches, warID, &WarMatch::warID);
                final != tournament.matches.end())
                champion = final->winner;
    }
    return {{"detail", detail}, {"allianceId", champion}, {"allianceType", areaOf(champion)}};
}

/// Any alliance's path through the war: its fame, its place, and a row for every round it was drawn for.
Value battleInfo(Request& request)
{
    const Schedule schedule = scheduleFor(request);
    const WarTournament& tournament = tournamentOf(request);
    const int allianceID = request.integer("allianceId", 1);
    // The alliance need not belong to the war. One from outside is shown with an empty path and
    // place 0, as neither the matches nor the standings contain it.
    const Alliance& alliance = required(allianceFor(request, allianceID), "Такого союза нет");
    const Value rows = Value::listOf(pathOf(request, schedule, tournament, allianceID), [](const PathMatch& it) {
        return Value::list(it.warID, it.match->matchID, it.opponent ? it.opponent->name : "",
                           it.opponent ? it.opponent->areaType : 0, it.result, it.opponentID);
    });
    const int rank = placeOf(standingsOf(request, tournament), allianceID);
    return {{"info", Value::list(alliance.exp, rank, alliance.lv, rows)}};
}

} // namespace

void registerWarRounds(Registry& registry)
{
    // Each of these handlers goes through `tournamentOf`, which brings the rounds up to date
    // first; that is why no timer is registered here.
    registry.on(war::battleInfo, battleInfo);
    registry.on(war::gameDetails, gameDetails);
    registry.on(war::claimRoundPoints, claimRoundPoints);
    registry.on(war::fightList, fightList);
    registry.on(war::playback, playback);
    registry.on(war::checkJoin, checkJoin);
    registry.on(war::checkServant, checkServant);
    registry.on(war::usePlan, usePlan);
}

} // namespace server
