/*
 * Registers CountryView as the screen opened under countrySceneName.
 */
#include "gamelib/hud/countryEntry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/active/state/countryView.hpp"

void registerState(Features& features)
{
    features.screen<state::CountryView>(countrySceneName);
}
