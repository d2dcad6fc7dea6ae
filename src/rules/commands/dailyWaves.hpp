// The commands of the expedition and the trade, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace dailyWaves {

constexpr WireCommand enterExpedition{.code = "100300", .answer = "info list"};
constexpr WireCommand fightEnemy{.code = "100301", .request = "enemyId?"};
constexpr WireCommand listCostsExpedition{.code = "100302", .answer = "info"};
constexpr WireCommand winManyExpedition{.code = "100303", .request = "levelNum?"};
constexpr WireCommand rankExpedition{.code = "100304"};
constexpr WireCommand enterTrade{.code = "100400", .answer = "info"};
constexpr WireCommand tradeWithPost{.code = "100401", .request = "tradeID?", .answer = "info pkInfo"};
constexpr WireCommand listCostsTrade{.code = "100402", .answer = "info"};
constexpr WireCommand winManyTrade{.code = "100403", .request = "levelNum?"};
constexpr WireCommand rankTrade{.code = "100404"};

} // namespace dailyWaves
