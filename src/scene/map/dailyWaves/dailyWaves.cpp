#include "gamelib/navigation/features.hpp"
#include "scene/map/dailyWaves/taofaView.hpp"
#include "scene/map/dailyWaves/tradeView.hpp"

void registerDailyWaves(Features& features)
{
    features.screen<dailyWaves::TaofaView>("map.taofaView");
    features.screen<dailyWaves::TradeView>("map.tradeView");
}
