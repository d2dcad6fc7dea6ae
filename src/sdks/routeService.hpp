// The route service, which lists the game servers and the global switches. Screens ask `sdk().requestRouteData`.
#pragma once

#include "data/routeData.hpp"
#include "util/lifetime.hpp"

/// One request. After a failure the player chooses between another try and leaving the game.
void callRoute(Callback<const RouteData&> onAnswer);
