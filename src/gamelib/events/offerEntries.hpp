// The icons of the event column that are no event's screen: offers, and pages outside the game.
#pragma once

#include "gamelib/events/eventColumn.hpp"

namespace events {

Icon communityIcon(std::string name, std::string url);
std::optional<Icon> forumIcon();
std::optional<Icon> seasonalPageIcon();
/// Also makes its page the target of the deep link "WY".
std::optional<Icon> webActivityIcon();

/// The first-recharge gift, or that of the lowest VIP level that has not been claimed.
std::optional<Icon> vipGiftIcon(Handle<EventColumn> column);
/// The month card, or the year card while that one runs.
std::optional<Icon> cardIcon(Handle<EventColumn> column);
std::optional<Icon> sevenDaysIcon(Handle<EventColumn> column);

} // namespace events
