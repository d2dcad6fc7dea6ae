/*
 * Registers the limited goals screen together with its backdrop, and the event with getIsOpen as
 * its test for being open.
 */
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/active/limitedGoals/limitAwardView.hpp"

void registerLimitedGoals(Features& features)
{
    features.screen<limitedGoals::LimitAwardView>("active.limitAwardView", {},
                                                  {std::string(limitedGoals::LimitAwardView::backdrop)});
    eventRegistry().add(Event::limitedGoals, {.isOpen = limitedGoals::getIsOpen});
}
