/*
 * Registers the hub's screen with its backdrop, and an event that is open while the list of shown
 * events, fetched anew at each call, is not empty.
 */
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/events/schedules.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/active/crossRank/api.hpp"
#include "scene/active/crossRank/multiNewListRankView.hpp"

void registerCrossRank(Features& features)
{
    features.screen<crossRank::MultiNewListRankView>(crossRank::hubSceneName, {},
                                                     {std::string(crossRank::MultiNewListRankView::backdrop)});
    eventRegistry().add(Event::crossRankEvents, {.isOpen = [] { return !events::shownCrossRankEvents().empty(); }});
}
