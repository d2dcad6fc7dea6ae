/*
 * Registers the screen of the cross-server tomb and its event, whose openness is worked out from
 * the group's phases whenever isOpen is called.
 */
#include "gamelib/eventKit/eventPhase.hpp"
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/active/crossTomb/areaImperialView.hpp"

void registerCrossTomb(Features& features)
{
    features.screen<areaImperial::AreaImperialView>(tomb::crossTomb.scene);
    eventRegistry().add(Event::crossTomb,
                        {.isOpen = [] { return eventKit::EventPhase(tomb::crossTomb.group.phases).getIsOpen(); }});
}
