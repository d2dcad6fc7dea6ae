/*
 * Registers LingyangeView as the screen "map.lingyangeView" and passes its backdrop along with it.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/map/outfitHall/lingyangeView.hpp"

void registerOutfitHall(Features& features)
{
    features.screen<outfitHall::LingyangeView>("map.lingyangeView", {},
                                               {std::string(outfitHall::LingyangeView::backdrop)});
}
