// A role's points in a timed event, which its contest earns and its shop spends. They belong to one round of the
// event: the one whose schedule row begins at `round`, so a new round starts from none.
#pragma once

#include "devserver/core/context.hpp"

namespace server {

/// The role's points in the present round of the event of that `activeTime` group; 0 without a schedule.
Amount eventPoints(const Context& context, int group);
void earnEventPoints(const Context& context, int group, Amount points);
/// Refuses when the role has fewer.
void spendEventPoints(const Context& context, int group, Amount points);

} // namespace server
