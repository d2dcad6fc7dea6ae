/*
 * Registers the matchmaker's view under its scene name, together with the backdrop's path as an
 * owned string.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/home/matchmaker/api.hpp"
#include "scene/home/matchmaker/marriageView.hpp"

void registerMatchmaker(Features& features)
{
    features.screen<matchmaker::MarriageView>(matchmaker::sceneName, {},
                                              {std::string(matchmaker::MarriageView::backdrop)});
}
