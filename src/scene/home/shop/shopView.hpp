// The gift shop: the player's gold over the counter, and a tab each for single items and packages.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/home/shop/shopViewModel.hpp"

namespace shop {

class ShopView : public ViewOf<ShopViewModel> {
    void create() override;

    void showTab(int tab);
    void addSingles();
    void addPackages();
    void addCountdown(Seconds endsAt);

    Handle<Group> page;
    int shownTab = 0;
};

} // namespace shop
