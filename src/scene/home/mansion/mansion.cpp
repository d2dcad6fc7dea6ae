/*
 * Registers `HomeView` as the screen behind `homeSceneName`.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/home/mansion/homeView.hpp"

void registerMansion(Features& features)
{
    features.screen<mansion::HomeView>(homeSceneName);
}
