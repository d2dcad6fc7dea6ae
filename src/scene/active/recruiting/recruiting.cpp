/*
 * Registers the recruiting screen and its event, which counts as open for an openType while
 * getOpenAcctive() finds at least one offer for it.
 */
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/active/recruiting/recruitingView.hpp"

void registerRecruiting(Features& features)
{
    features.screen<recruiting::RecruitingView>("active.recruitingView");
    eventRegistry().add(Event::recruiting,
                        {.isOpen = [](int openType) { return !recruiting::getOpenAcctive(openType).empty(); },
                         .isRed = recruiting::getIsAddRed});
}
