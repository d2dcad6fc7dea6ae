#include "gamelib/eventPanels/eventAnswers.hpp"

#include "model/timelib.hpp"
#include "model/userModel.hpp"

namespace eventPanels {

std::vector<DamageRow> damageRows(const Value& rows, bool isCross)
{
    return rows.map([isCross](const Value& row) {
        if (isCross)
            return DamageRow{.name = row.at(2).textOr(""),
                             .damage = row.at(4).integerOr(0),
                             .player = {row.at(5).integerOr(0), row.at(1).int32Or(0)}};
        return DamageRow{.name = row.at(1).textOr(""),
                         .damage = row.at(3).integerOr(0),
                         .player = {row.at(4).integerOr(0), 0},
                         .honorID = row.at(5).int32Or(0)};
    });
}

Awards payClaim(const Value& answer)
{
    Awards reward = awardsFrom(answer["reward"]);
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
    for (const int board : {1, 2})
        if ((!isCross || board != 1 || isParticipant) &&
            eventKit::isRewardWaiting(*schedule, now, claimOf(board), phases))
            return true;
    return false;
}

} // namespace eventPanels
