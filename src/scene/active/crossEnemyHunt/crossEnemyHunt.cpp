/*
 * Registers the screen of the hunt across servers and its event, whose open state is worked out
 * from the phases at each call.
 */
#include "gamelib/eventKit/eventPhase.hpp"
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/active/crossEnemyHunt/areaRootDemonView.hpp"

void registerCrossEnemyHunt(Features& features)
{
    features.screen<areaRootDemon::AreaRootDemonView>(enemyHunt::crossHunt.scene);
    eventRegistry().add(Event::crossEnemyHunt,
                        {.isOpen = [] { return eventKit::EventPhase(enemyHunt::crossHunt.group.phases).getIsOpen(); }});
}
