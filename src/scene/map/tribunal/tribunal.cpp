/*
 * Registers the tribunal's hall as a screen, together with its backdrop picture.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/map/tribunal/yamenView.hpp"

void registerTribunal(Features& features)
{
    features.screen<tribunal::YamenView>("map.yamenView", {}, {tribunal::YamenView::backdrop()});
}
