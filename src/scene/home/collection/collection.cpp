/*
 * Registers the collection screen with the features as "home.producingView".
 */
#include "gamelib/navigation/features.hpp"
#include "scene/home/collection/producingView.hpp"

void registerCollection(Features& features)
{
    features.screen<collection::ProducingView>("home.producingView");
}
