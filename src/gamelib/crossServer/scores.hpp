// The rows of the cross-server rankings: of servers, of players, and of one server's members.
#pragma once

#include "util/value.hpp"

namespace crossServer {

struct ServerScore {
    int areaType = 0;
    Amount score = 0;
    /// When the score was reached; a row that does not say comes after those that do.
    Seconds reachedAt = 0;

    static ServerScore from(const Value& row);
};
/// Always in the order of `compares`.
using ServerScores = std::vector<ServerScore>;

/// Whether `a` goes before `b`: the higher score, then the one reached first.
bool compares(const ServerScore& a, const ServerScore& b);
ServerScores serverScoresFrom(const Value& rows);
/// From 1; 0 for a server that is not listed.
int placeOf(const ServerScores& scores, int areaType);
/// The places that a short table shows: the first five, and the own server's or else the sixth.
std::vector<int> leadingPlaces(const ServerScores& scores, int areaType);

struct PlayerScore {
    int areaType = 0;
    std::string nickName;
    Amount score = 0;
    std::int64_t userID = 0;

    static PlayerScore from(const Value& row);
};

struct PlayerRanking {
    std::vector<PlayerScore> players;
    /// 0 while the player is not ranked.
    int ownPlace = 0;
    Amount ownScore = 0;

    /// From an answer's `rank` and `info`.
    static PlayerRanking from(const Value& answer);
};

struct MemberScore {
    std::string nickName;
    Amount score = 0;
};
/// The highest first.
std::vector<MemberScore> memberScoresFrom(const Value& rows);

} // namespace crossServer
