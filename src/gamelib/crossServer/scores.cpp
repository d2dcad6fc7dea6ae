/*
 * Turns the raw rows of an answer into typed scores and answers questions about places in the
 * sorted list. Servers and members are sorted here, while players keep the order in which the
 * answer lists them. A place is simply a position in the sorted vector counted from 1, so
 * `placeOf` and `leadingPlaces` rely on that order.
 */
#include "gamelib/crossServer/scores.hpp"

#include <algorithm>
#include <limits>
#include <tuple>

namespace crossServer {

ServerScore ServerScore::from(const Value& row)
{
    return {.areaType = row.at(1).int32(),
            .score = row.at(2).integer(),
            .reachedAt = row.at(3).integerOr(std::numeric_limits<Seconds>::max())};
}

bool compares(const ServerScore& a, const ServerScore& b)
{
    // The scores are swapped between the two sides so that the higher one goes first, while time
    // and `areaType` ascend. The last key settles full ties, so the order does not depend on that
    // of the rows.
    return std::tie(b.score, a.reachedAt, a.areaType) < std::tie(a.score, b.reachedAt, b.areaType);
}

ServerScores serverScoresFrom(const Value& rows)
{
    ServerScores scores = rows.map(ServerScore::from);
    std::ranges::sort(scores, compares);
    return scores;
}

int placeOf(const ServerScores& scores, int areaType)
{
    const auto own = std::ranges::find(scores, areaType, &ServerScore::areaType);
    return own == scores.end() ? 0 : static_cast<int>(own - scores.begin()) + 1;
}

std::vector<int> leadingPlaces(const ServerScores& scores, int areaType)
{
    constexpr int lines = 6;
    std::vector<int> places;
    // With ten servers and the own one eighth this gives 1, 2, 3, 4, 5, 8; with the own one third
    // or unlisted the last is 6. Four servers give just 1 to 4.
    for (int place = 1; place <= lines && place <= std::ssize(scores); ++place)
        places.push_back(place < lines ? place : std::max(place, placeOf(scores, areaType)));
    return places;
}

PlayerScore PlayerScore::from(const Value& row)
{
    return {.areaType = row.at(1).int32(),
            .nickName = row.at(2).text(),
            .score = row.at(4).integer(),
            .userID = row.at(5).integer()};
}

PlayerRanking PlayerRanking::from(const Value& answer)
{
    // A missing or negative place becomes 0, which stands for not ranked.
    return {.players = answer["rank"].map(PlayerScore::from),
            .ownPlace = std::max(answer["info"].at(1).int32Or(0), 0),
            .ownScore = answer["info"].at(2).integerOr(0)};
}

std::vector<MemberScore> memberScoresFrom(const Value& rows)
{
    auto members = rows.map([](const Value& row) { return MemberScore{row.at(2).text(), row.at(3).integer()}; });
    std::ranges::sort(members, [](const MemberScore& a, const MemberScore& b) {
        return std::tie(b.score, a.nickName) < std::tie(a.score, b.nickName);
    });
    return members;
}

} // namespace crossServer
