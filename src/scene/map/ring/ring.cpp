/*
 * Registers the arena's screen under "map.ringView" and lets RingViewModel::isOpen answer whether
 * each type is open.
 */
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/map/ring/ringView.hpp"

void registerRing(Features& features)
{
    features.screen<ring::RingView>("map.ringView");
    eventRegistry().add(Event::arena, {.isOpen = [](int openType) { return ring::RingViewModel::isOpen(openType); }});
}
