// The shop's popup: its tabs, each built anew when chosen so that it shows the present counts.
#pragma once

#include "gamelib/eventKit/shopViewModel.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/commonBox.hpp"

namespace eventKit {

class ShopPopup : public Popup {
public:
    explicit ShopPopup(std::shared_ptr<ShopViewModel> model);

    static constexpr float width = 690, height = 1040;
    /// Below the tabs, in the box's content.
    static constexpr float pageTop = 80;

private:
    void show(ShopTab tab);
    void buildShop(Handle<Group> page);
    void buildStorehouse(Handle<Group> page);
    void buildExchange(Handle<Group> page);
    /// Its height.
    float addRechargeTier(Handle<Group> list, const eventShop::Offer& offer, float top);
    /// Runs the refreshers of the gold shown and of every card's count of items in stock.
    void refreshStock();

    std::shared_ptr<ShopViewModel> model;
    ShopTab shownTab = ShopTab::shop;
    Handle<gUI::CommonBox> box;
    Handle<Group> page;
    std::vector<Callback<>> stockRefreshers;
};

} // namespace eventKit
