/*
 * Registers FeastView as the screen "map.feastView" and names its backdrop.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/map/banquets/feastView.hpp"

void registerBanquets(Features& features)
{
    features.screen<banquets::FeastView>("map.feastView", {}, {std::string(banquets::FeastView::backdrop)});
}
