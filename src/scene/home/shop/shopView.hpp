// The gift shop: the player's gold over the counter, and a tab each for single items and packages.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/home/shop/shopViewModel.hpp"

namespace shop {

class ShopView : public ViewOf<ShopViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "assets/image/shop/bg.jpg";

private:
    void create() override;

    void showTab(int tab);
    void addSingles();
    void addPackages();
    void addCountdown(Seconds endsAt);

    Handle<Group> page;
    int shownTab = 0;
};

} // namespace shop
