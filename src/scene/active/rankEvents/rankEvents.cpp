/*
 * Registers a list screen for each family under its twin's scene name, and an event whose openness
 * is worked out from the schedule whenever it is asked, so it follows the clock.
 */
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/active/rankEvents/rankEventsView.hpp"
#include "scene/active/rankEvents/twins.hpp"

void registerRankEvents(Features& features)
{
    using namespace rankEvents;
    features.screen<RankViewOf<Family::personal>>(personalTwin.scene, {}, {std::string(personalTwin.listBackdrop)});
    features.screen<RankViewOf<Family::alliance>>(allianceTwin.scene, {}, {std::string(allianceTwin.listBackdrop)});
    eventRegistry().add(Event::rankEvents, {.isOpen = [] { return getIsOpen(Family::personal); }});
    eventRegistry().add(Event::allianceRankEvents, {.isOpen = [] { return getIsOpen(Family::alliance); }});
}
