// The card that opens when the player taps another's name, portrait or chat message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace gUI {

/// The chat message from which a card is opened. The card then offers to report it and to block its sender.
struct CardMessage {
    std::string msgText;
    std::string sendTime;
    /// In an event's channel nobody can be blocked, and every message can be reported, even the player's own.
    bool isReportOnly = false;
};

/// Asks for the card and shows it, named "playerCard", on the answer. `areaType` is that player's server; by default
/// the own.
void playerInfo(std::int64_t userID, std::optional<int> areaType = {}, const CardMessage& message = {});

} // namespace gUI
