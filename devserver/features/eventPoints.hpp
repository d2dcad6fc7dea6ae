// A role's points in a timed event, which its contest earns and its shop spends. They belong to one round of the
// event: the one whose schedule row begins at `round`, so a new round starts from none.
#pragma once

#include "devserver/core/context.hpp"
#include "devserver/core/refusal.hpp"
#include "rules/eventShop.hpp"

namespace server {

/// The role's points in the present round of the event of that `activeTime` group; 0 without a schedule.
Amount eventPoints(const Context& context, int group);
void earnEventPoints(const Context& context, int group, Amount points);
/// Refuses when the role has fewer.
void spendEventPoints(const Context& context, int group, Amount points);

/// One more exchange of a row that allows `limitTimes` (counted in `times`) for `price` of the `points` held, refused
/// when none is left or the points fall short; answers the points left and the reward granted.
template <class Reward>
Value exchangeFor(Request& request, Amount& points, int& times, int limitTimes, Amount price, const Reward& reward)
{
    refuseUnless(eventShop::timesLeft(limitTimes, times) > 0, "Лимит обменов исчерпан");
    refuseUnless(points >= price, "Не хватает монет лавки");
    points -= price;
    ++times;
    return {{"info", Value::list(points, request.grant(reward))}};
}

} // namespace server
