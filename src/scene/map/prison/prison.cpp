/*
 * Registers the prisoner view under "map.prisonerView", with its backdrop as the picture.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/map/prison/prisonerView.hpp"

void registerPrison(Features& features)
{
    features.screen<prison::PrisonerView>("map.prisonerView", {}, {std::string(prison::PrisonerView::backdrop)});
}
