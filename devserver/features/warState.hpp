// What the alliance war keeps: the tournament that all servers share, and each player's own part in it.
#pragma once

#include "devserver/features/allianceFight.hpp"
#include "rules/warSchedule.hpp"

#include <set>

namespace server {

/// Admits to the war's dispatch, replays, round points and rank rewards.
inline constexpr int passItem = 762;

/// One pair of a round; a side of `war::noOpponent` is a bye.
struct WarMatch {
    int matchID = 0;
    int warID = 0;
    int left = 0;
    int right = war::noOpponent;
    /// The alliance that went on; 0 until the round is settled.
    int winner = 0;
    bool isPlayoff = false;
    /// Both line-ups as they were fought, the left side first.
    Value team;

    bool holds(int allianceID) const { return left == allianceID || right == allianceID; }
    /// The other side of a match that the alliance holds.
    int opponentOf(int allianceID) const { return left == allianceID ? right : left; }

    SAVED(matchID, warID, left, right, winner, isPlayoff, team)
};

/// The war of one schedule, reset when the next one begins.
struct WarTournament {
    Seconds war = 0;
    std::vector<WarMatch> matches;
    int lastMatchID = 0;
    /// By round, then alliance: who has been dispatched.
    std::map<int, std::map<int, std::vector<FightJoin>>> joins;
    /// The rounds whose simulated members have dispatched, and those that have been paired and fought.
    std::set<int> botsDispatched;
    std::set<int> paired;
    std::set<int> settled;
    int nextOrder = 0;

    SAVED(war, matches, lastMatchID, joins, botsDispatched, paired, settled, nextOrder)
};

/// A player's claims, worship and points in one war.
struct WarPlayer {
    Seconds war = 0;
    int worshipped = 0;
    bool qualifierClaimed = false;
    bool finalClaimed = false;
    /// The event points, and the matches whose points have been taken.
    Amount points = 0;
    std::set<int> claimedMatches;
    /// By exchange row: how often it has been taken.
    std::map<int, int> exchanged;

    SAVED(war, worshipped, qualifierClaimed, finalClaimed, points, claimedMatches, exchanged)
};

struct Standing {
    const Alliance* alliance = nullptr;
    int wins = 0;
};

/// The tournament after its clock has been followed: each round paired once the one before it is fought, and fought
/// at its time with the shared simulation.
WarTournament& tournamentOf(const Context& context);
const WarMatch* matchOf(const WarTournament& tournament, int warID, int allianceID);
/// One of an alliance's matches, as its path through the war lists it.
struct PathMatch {
    const WarMatch* match = nullptr;
    int warID = 0;
    int opponentID = 0;
    /// None for a bye.
    const Alliance* opponent = nullptr;
    /// As `resultOf` says.
    int result = 0;
};
/// The alliance's matches, round by round, leaving out the rounds it was not drawn for.
std::vector<PathMatch> pathOf(const Context& context, const war::Schedule& schedule, const WarTournament& tournament,
                              int allianceID);
/// The round's line-up entry of an alliance; none for `war::noOpponent`.
allianceBattle::AllianceEntry warEntryOf(const Context& context, const WarTournament& tournament, int warID,
                                         int allianceID);
WarPlayer& playerOf(const Context& context);
const Alliance* allianceFor(const Context& context, int allianceID);
/// Whether the round's counting window is over.
bool isCounted(const war::Schedule& schedule, int warID, Seconds now);
/// For that alliance: 1 won, -1 lost, 0 while the round is being counted or not yet fought.
int resultOf(const war::Schedule& schedule, const WarMatch& match, int allianceID, Seconds now);
/// Its place from 1, 0 when it is not listed.
int placeOf(const std::vector<Standing>& standings, int allianceID);
/// Every alliance of the war's servers.
bool takesPart(const Context& context, const Alliance& alliance);
/// By wins, then fame, then id.
std::vector<Standing> standingsOf(const Context& context, const WarTournament& tournament);
/// The same over the qualifier rounds alone, which their rewards are paid by.
std::vector<Standing> qualifierStandingsOf(const Context& context, const WarTournament& tournament);
/// The entry's `info`: the own alliance's qualifier and final places, whether either reward waits, and whether a
/// round's points wait.
Value warRankInfo(const Context& context, const WarTournament& tournament);
/// The alliances of the playoff, by their playoff wins and then their qualifier places.
std::vector<Standing> finalStandingsOf(const Context& context, const WarTournament& tournament);

} // namespace server
