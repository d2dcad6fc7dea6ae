/*
 * Registers the hub's screen together with its two backdrop images, and fills the event registry's
 * `vipGifts` with this module's functions, so that callers can reach them through the registry.
 */
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/hud/welfareEntry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/active/welfare/activeView.hpp"
#include "scene/active/welfare/pages.hpp"

void registerWelfare(Features& features)
{
    features.screen<welfare::ActiveView>(
        welfareSceneName, {},
        {welfare::art(welfare::ActiveView::backdrop), welfare::art(welfare::ActiveView::signBackdrop)});
    eventRegistry().vipGifts = {.isOpenVipIcon = welfare::isOpenVipIcon, .getVipAward = welfare::getVipAward};
}
