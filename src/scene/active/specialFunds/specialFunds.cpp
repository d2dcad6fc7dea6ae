/*
 * Registers the special funds screen with its backdrop image and adds the funds' event, whose open
 * state comes from getIsOpen().
 */
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/active/specialFunds/specialFundsView.hpp"

void registerSpecialFunds(Features& features)
{
    features.screen<specialFunds::SpecialFundsView>("active.specialFundsView", {},
                                                    {std::string(specialFunds::SpecialFundsView::backdrop)});
    eventRegistry().add(Event::specialFunds, {.isOpen = specialFunds::getIsOpen});
}
