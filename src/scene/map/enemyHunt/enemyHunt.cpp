#include "gamelib/eventKit/eventPhase.hpp"
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/map/enemyHunt/rootDemonView.hpp"

void registerEnemyHunt(Features& features)
{
    features.screen<rootDemon::RootDemonView>(enemyHunt::localHunt.scene);
    eventRegistry().add(Event::enemyHunt,
                        {.isOpen = [] { return eventKit::EventPhase(enemyHunt::localHunt.group.phases).getIsOpen(); }});
}
