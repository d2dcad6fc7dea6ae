// The strengthening sign of an event's shop: how many are in force, what the next one costs and what they make of a
// servant's fighting power. Both the client, which shows the power, and the server, which deals the blow, read it.
#pragma once

#include "util/value.hpp"

namespace strengtheningSign {

/// The shop's row of the sign; its first reward is {1, `resourceID`, percent of one sign, amount}.
constexpr int buyID = 1;
constexpr int resourceID = 23;
/// More are never in force, whatever an answer says.
constexpr int maxSigns = 20;

/// The signs in force after an answer that counts `answered` of them.
int held(int answered);
/// The bonus shown, in percent.
int bonusPercent(int signs, int percentPerSign);
/// A servant's power with the signs, floored: power × (signs × percent + 100) / 100.
Amount signedPower(Amount power, int signs, int percentPerSign);
/// The row's base price once for each sign in force and once for the new one.
Amount nextPrice(Amount basePrice, int signs);

} // namespace strengtheningSign
