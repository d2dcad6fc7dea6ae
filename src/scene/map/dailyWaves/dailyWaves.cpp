#include "engine/render/renderer.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/map/dailyWaves/taofaView.hpp"
#include "scene/map/dailyWaves/tradeView.hpp"

void registerDailyWaves(Features& features)
{
    features.screen<dailyWaves::TaofaView>("map.taofaView", {}, {std::string(dailyWaves::TaofaView::backdrop)});
    // The river, or the estuary once the rivals have all been met.
    const std::vector<std::string> waters{"assets/image/scene/trade/river.jpg", "assets/image/scene/trade/estuary.jpg"};
    features.screen<dailyWaves::TradeView>("map.tradeView", [waters] { renderer().prepareAhead(waters); }, waters);
}
