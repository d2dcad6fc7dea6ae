// The items that both sides name in code: the client offers and spends them, the server takes and grants them.
#pragma once

namespace Item {

/// Adds affairs to the day's stock.
constexpr int affairsOrder = 21;
/// Sends a servant who has fought once more into the same fight.
constexpr int restoreOrder = 71;
/// Adds collections of coins, provisions or soldiers.
constexpr int taxToken = 72;
/// Adds a plunder of a residence in the capital.
constexpr int raidOrder = 1179;
/// Adds enthusiasm in the capital, `warDrumEnergy` each.
constexpr int warDrum = 1180;
constexpr long long warDrumEnergy = 200;
/// Carries one line to the chat across servers.
constexpr int horn = 129;

} // namespace Item
