/*
 * Registers the affairs screen under its route name, together with its backdrop.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/home/affairs/affairsView.hpp"

void registerAffairs(Features& features)
{
    features.screen<affairs::AffairsView>("home.affairsView", {}, {std::string(affairs::AffairsView::backdrop)});
}
