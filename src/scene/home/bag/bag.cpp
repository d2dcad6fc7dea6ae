/*
 * Registers the bag screen under its route name, with its backdrop.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/home/bag/propsView.hpp"

void registerBag(Features& features)
{
    features.screen<bag::PropsView>("home.propsView", {}, {std::string(bag::PropsView::backdrop)});
}
