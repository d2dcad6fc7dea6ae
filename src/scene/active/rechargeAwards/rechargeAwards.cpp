/*
 * Registers the recharge rewards screen together with its backdrop, and the event, which counts as
 * open while the rebate or the day's tiers are.
 */
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/active/rechargeAwards/rechargeAwardView.hpp"

void registerRechargeAwards(Features& features)
{
    features.screen<rechargeAwards::RechargeAwardView>("active.rechargeAwardView", {},
                                                       {std::string(rechargeAwards::RechargeAwardView::backdrop)});
    eventRegistry().add(Event::rechargeAwards, {.isOpen = rechargeAwards::getIsOpen});
}
