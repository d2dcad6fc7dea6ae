#include "engine/render/renderer.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/map/dailyWaves/taofaView.hpp"
#include "scene/map/dailyWaves/tradeView.hpp"

void registerDailyWaves(Features& features)
{
    features.screen<dailyWaves::TaofaView>("map.taofaView");
    features.screen<dailyWaves::TradeView>("map.tradeView", [] {
        renderer().prepareAhead(
            std::array<std::string, 2>{"assets/image/scene/trade/river.jpg", "assets/image/scene/trade/estuary.jpg"});
    });
}
