/*
 * Registers the in-laws' screen by name, along with its backdrop picture.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/home/inLaws/qinJiaView.hpp"

void registerInLaws(Features& features)
{
    features.screen<inLaws::QinJiaView>("home.qinJiaView", {}, {std::string(inLaws::QinJiaView::backdrop)});
}
