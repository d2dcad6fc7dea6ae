/*
 * Registers the race's screen with its pictures, and the event's two checks, open and red. Each
 * check builds a new EventPhase when asked, so its answer isn't fixed at registration.
 */
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/map/horseRace/horseRaceView.hpp"
#include "scene/map/horseRace/squadArea.hpp"

void registerHorseRace(Features& features)
{
    features.screen<horseRace::HorseRaceView>(
        "map.horseRaceView", {},
        {std::string(horseRace::HorseRaceView::backdrop), std::string(horseRace::SquadArea::emptyFrame)});
    const auto phase = [] { return eventKit::EventPhase(eventPhase::horseRacePhases); };
    eventRegistry().add(Event::horseRace, {.isOpen = [phase] { return phase().getIsOpen(); },
                                           .isRed = [phase] { return phase().getComputetime(); }});
}
