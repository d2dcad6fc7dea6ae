#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/active/war/warView.hpp"

void registerWar(Features& features)
{
    features.screen<war::WarView>("active.warView");
    eventRegistry().add(Event::allianceWar, {.isOpen = [] { return war::WarViewModel::getIsOpen(); }});
}
