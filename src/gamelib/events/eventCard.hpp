// The head of a ranked event's card in a hub's list: its picture, its title and its dates, with the line of its
// present phase, which the hub fills. The card is 710 by 395 around its origin; its button stands at `buttonAt`.
#pragma once

#include "engine/display/group.hpp"
#include "engine/text/text.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"

#include <string_view>

namespace events {

constexpr Rect cardBounds = Rect::around({}, {710, 395});
constexpr Point cardButtonAt{cardBounds.right - 100, cardBounds.bottom - 52};

/// Draws the head on `card` and returns its status line, named "status".
Handle<Text> addCardHead(Handle<Group> card, const std::string& picture, std::string_view title,
                         const ActiveTimeDetail& schedule);

} // namespace events
