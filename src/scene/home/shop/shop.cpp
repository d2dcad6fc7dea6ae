/*
 * Registers the shop's screen and names its backdrop along with it.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/home/shop/shopView.hpp"

void registerShop(Features& features)
{
    features.screen<shop::ShopView>("home.shopView", {}, {std::string(shop::ShopView::backdrop)});
}
