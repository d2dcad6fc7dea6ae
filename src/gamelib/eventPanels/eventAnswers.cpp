/*
 * Turns the positional rows of server answers into the structures that the damage ranking and the
 * boards draw, and credits claimed rewards. Positions count from 1, and a missing or mistyped
 * field falls back to an empty text or 0 instead of stopping the reading. Cross-server rows carry
 * the server in front, which shifts the later fields by one against the one-server rows.
 */
#include "gamelib/eventPanels/eventAnswers.hpp"

#include "gamelib/crossServer/scores.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "util/numlib.hpp"

namespace eventPanels {

const Value& fieldAt(const Value& row, int position)
{
    // A negative position counts back from the end: in a row of 5 fields, -1 reads field 5 and -2
    // reads field 4.
    return row.at(position < 0 ? row.size() + 1 + position : position);
}

int serverAt(const Value& row, int position)
{
    return fieldAt(row, position).int32Or(0);
}

std::vector<DamageRow> damageRows(const Value& rows, bool isCross)
{
    return rows.map([isCross](const Value& row) {
        if (isCross)
            return DamageRow{.name = row.at(2).textOr(""),
                             .damage = row.at(4).integerOr(0),
                             .player = {row.at(5).integerOr(0), row.at(1).int32Or(0)}};
        // One-server rows name no server, so the player's key gets server 0; the honour id is read
        // in this layout alone.
        return DamageRow{.name = row.at(1).textOr(""),
                         .damage = row.at(3).integerOr(0),
                         .player = {row.at(4).integerOr(0), 0},
                         .honorID = row.at(5).int32Or(0)};
    });
}

BoardRanking localBoard(const Value& rows, const Value& own)
{
    BoardRanking ranking;
    for (const Value& row : rows.items())
        ranking.lines.push_back({.name = row.at(1).textOr(""), .score = row.at(3).integerOr(0)});
    ranking.ownPlace = eventKit::Place::from(own.at(1)).text;
    ranking.ownScore = own.at(2).integerOr(0);
    ranking.ownName = own.at(3).textOr("");
    return ranking;
}

std::vector<BoardLine> playerLines(const Value& rows, const PlayerKey& self)
{
    return rows.map([&self](const Value& row) {
        const PlayerKey key{row.at(5).integerOr(0), row.at(1).int32Or(0)};
        return BoardLine{.name = row.at(2).textOr(""),
                         .server = gFunc::getPlatString(key.server),
                         .score = row.at(4).integerOr(0),
                         .isOwn = key == self,
                         .player = key};
    });
}

void addServerLines(BoardRanking& ranking, const Value& rows, int own)
{
    for (const crossServer::ServerScore& row : crossServer::serverScoresFrom(rows)) {
        ranking.lines.push_back({.name = gFunc::getPlatString(row.areaType),
                                 .score = row.score,
                                 .isOwn = row.areaType == own,
                                 .player = {.server = row.areaType}});
        if (row.areaType == own) {
            // The place is the number of lines so far, so `ranking.lines` must be empty at the
            // call and the rows sorted best first: an own server in the third row gets place 3. If
            // it is not listed, the own place and score stay as they were.
            ranking.ownPlace = numlib::grouped(ranking.lines.size());
            ranking.ownScore = row.score;
        }
    }
}

Awards payClaim(const Value& answer)
{
    Awards reward = awardsFrom(answer["reward"]);
    // Credits the player on every call, so one answer must be passed here once.
    userModel().award(reward);
    return reward;
}

bool isRewardWaiting(const std::optional<ActiveTimeDetail>& schedule, bool isCross, bool isParticipant,
                     const eventPhase::PhaseOptions& phases,
                     const std::function<eventKit::BoardClaim(int board)>& claimOf)
{
    if (!schedule)
        return false;
    const Seconds now = timelib::getCurTime();
    // Both boards are judged at the same `now`. Across servers a non-participant skips board 1
    // without asking for its claim, and board 2 is still checked.
    for (const int board : {1, 2})
        if ((!isCross || board != 1 || isParticipant) &&
            eventKit::isRewardWaiting(*schedule, now, claimOf(board), phases))
            return true;
    return false;
}

} // namespace eventPanels
