// The alliance's landmarks: what a servant's build adds, and who may claim a standing landmark's reward. The client
// shows and orders by these, and the server builds and refuses by them.
#pragma once

#include "rules/allianceRules.hpp"
#include "rules/attribute.hpp"

namespace landmarkRules {

/// The landmark's attribute code that stands for the sum of the four attributes.
constexpr int allAttributes = 0;

/// A servant's value for a landmark's attribute code; any code but 1 to 4 takes the sum.
Amount builderValue(const Attributes& attributes, int prope);
/// "Мощь" to "Харизма", or "Общие" for the sum.
std::string_view indexChangePrope(int prope);

/// Only the head and the deputies claim the alliance's reward of a landmark.
constexpr bool mayClaim(int position)
{
    return position <= static_cast<int>(allianceRules::Position::deputy);
}

} // namespace landmarkRules
