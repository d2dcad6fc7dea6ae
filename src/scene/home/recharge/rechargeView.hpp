// The recharge screen: gold for money on one tab, the VIP levels on the other, under the player's own standing.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/home/recharge/productCard.hpp"
#include "scene/home/recharge/rechargeViewModel.hpp"
#include "scene/home/recharge/vipPanel.hpp"

namespace recharge {

class RechargeView : public ViewOf<RechargeViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "assets/image/recharge/bg.jpg";

private:
    void create() override;
    void leave() override;

    void showTab(int tab);
    void addProducts();
    void buy(int productID);
    void celebrate(const Receipt& receipt);

    Handle<VipPanel> vipPanel;
    Handle<Group> page;
    /// Empty on the other tab.
    std::vector<Handle<ProductCard>> cards;
};

} // namespace recharge
