// The items that both sides name in code: the client offers and spends them, the server takes and grants them.
#pragma once

namespace Item {

/// Adds affairs to the day's stock.
constexpr int affairsOrder = 21;
/// Sends a servant who has fought once more into the same fight.
constexpr int restoreOrder = 71;
/// Adds collections of coins, provisions or soldiers.
constexpr int taxToken = 72;
/// Carries one line to the chat across servers.
constexpr int horn = 129;

} // namespace Item
