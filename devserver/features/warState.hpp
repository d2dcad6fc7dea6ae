// What the alliance war keeps: the tournament that all servers share, and each player's own part in it.
#pragma once

#include "devserver/features/alliances.hpp"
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

    SAVED(matchID, warID, left, right, winner, isPlayoff)
};

/// The war of one schedule, reset when the next one begins.
struct WarTournament {
    Seconds war = 0;
    std::vector<WarMatch> matches;
    int lastMatchID = 0;

    SAVED(war, matches, lastMatchID)
};

/// A player's claims, worship and points in one war.
struct WarPlayer {
    Seconds war = 0;
    int worshipped = 0;
    bool qualifierClaimed = false;
    bool finalClaimed = false;

    SAVED(war, worshipped, qualifierClaimed, finalClaimed)
};

struct Standing {
    const Alliance* alliance = nullptr;
    int wins = 0;
};

WarTournament& tournamentOf(const Context& context);
WarPlayer& playerOf(const Context& context);
/// Every alliance of the war's servers.
bool takesPart(const Context& context, const Alliance& alliance);
/// By wins, then fame, then id.
std::vector<Standing> standingsOf(const Context& context, const WarTournament& tournament);
/// The alliances of the playoff, by their playoff wins and then their qualifier places.
std::vector<Standing> finalStandingsOf(const Context& context, const WarTournament& tournament);

} // namespace server
