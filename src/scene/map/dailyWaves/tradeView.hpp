// The trade links' screen: the route map under the player's intellect and coins.
#pragma once

#include "gamelib/awards/resourcePlate.hpp"
#include "scene/map/dailyWaves/grindView.hpp"
#include "scene/map/dailyWaves/routeMap.hpp"

namespace dailyWaves {

class TradeView : public GrindView {
public:
    using Model = TradeViewModel;

private:
    void create() override;
    void playOneKey(const Outcome& outcome) override;

    /// All but the map.
    void refresh();
    void tradeWith(const TradeLevelRow& post);
    void playContest(const TradeLevelRow& post, Amount myLastMoney, const Outcome& outcome);

    Handle<RouteMap> map;
    Handle<gUI::AmountPlate> brains;
    Handle<gUI::ResourcePlate> coins;
    Handle<Group> oneKeyButton;
    /// The post's window, and then the contest in its place.
    Handle<Popup> dealing;
};

} // namespace dailyWaves
