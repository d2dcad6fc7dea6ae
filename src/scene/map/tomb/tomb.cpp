/*
 * Registers one tomb view twice, for the local and the cross-server event, each with its own setup
 * but the same entry step and pictures.
 */
#include "gamelib/eventPanels/twins.hpp"
#include "gamelib/tomb/tombView.hpp"

void registerTomb(Features& features)
{
    eventPanels::registerTwin<tomb::TombView>(features, tomb::localTomb, Event::tomb, tomb::prepareEntry,
                                              tomb::entryPictures());
    eventPanels::registerTwin<tomb::TombView>(features, tomb::crossTomb, Event::crossTomb, tomb::prepareEntry,
                                              tomb::entryPictures());
}
