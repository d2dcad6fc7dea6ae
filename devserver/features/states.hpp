// What the player's state grants in the answers of other features: the servants' fight bonus, which a fight checks
// against what its entry reported, and the welfare that collection and the heirs show.
#pragma once

#include "devserver/core/context.hpp"

namespace server {

/// The fight bonus of one servant, as a fraction; 0 outside a state or while it is withheld.
double stateFightBonus(const Context& context, int servantID);

/// The collection's bonus, as a fraction; 0 outside a state or while it is withheld.
double stateProducingBonus(const Context& context);

/// The state's bonuses that reach the role, as [kind, level] pairs; none outside a state or while they are withheld.
Value stateWelfareOf(const Context& context);

/// For a fight's entry: the state's bonuses as its `welfare`, which its fights are then checked against.
Value reportStateWelfare(Context& context);

/// For a fight: when the state's bonuses have changed since a fight's entry last reported them, the fight does not take
/// place, and this is the whole answer: the new bonuses, to be taken, and the message.
std::optional<Value> stateWelfareChange(Context& context);

} // namespace server
