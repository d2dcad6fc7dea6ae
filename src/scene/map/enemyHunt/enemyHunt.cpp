/*
 * Registers two hunts over one view class, HuntView: the local and the cross hunt differ in
 * descriptor and event, and share their entry preparation and pictures.
 */
#include "gamelib/enemyHunt/huntView.hpp"
#include "gamelib/eventPanels/twins.hpp"

void registerEnemyHunt(Features& features)
{
    eventPanels::registerTwin<enemyHunt::HuntView>(features, enemyHunt::localHunt, Event::enemyHunt,
                                                   enemyHunt::prepareEntry, enemyHunt::entryPictures());
    eventPanels::registerTwin<enemyHunt::HuntView>(features, enemyHunt::crossHunt, Event::crossEnemyHunt,
                                                   enemyHunt::prepareEntry, enemyHunt::entryPictures());
}
