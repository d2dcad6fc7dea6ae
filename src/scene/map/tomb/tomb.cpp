#include "gamelib/eventKit/eventPhase.hpp"
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/map/tomb/imperialView.hpp"

void registerTomb(Features& features)
{
    features.screen<imperial::ImperialView>(tomb::localTomb.scene);
    eventRegistry().add(Event::tomb,
                        {.isOpen = [] { return eventKit::EventPhase(tomb::localTomb.group.phases).getIsOpen(); }});
}
