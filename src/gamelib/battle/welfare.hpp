// The fight bonus that a player's state grants to single servants, as the `welfare` of an answer reports it.
#pragma once

#include "util/lifetime.hpp"
#include "util/value.hpp"

namespace welfare {

/// For an entry answer, whose field is the list itself. Without the field no bonus is left.
void takeList(const Value& answer);

/// For the answer to a servant's fight, before anything else of it. When the bonuses have changed, the fight did not
/// take place: they are taken, and the server's message is given, for `showChange`.
[[nodiscard]] std::optional<std::string> takeChange(const Value& answer);

/// In place of the fight. `onConfirmed` redraws the servant with his new fight value.
void showChange(const std::string& message, const Callback<>& onConfirmed);

} // namespace welfare
