#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/hud/welfareEntry.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/active/welfare/activeView.hpp"

void registerWelfare(Features& features)
{
    features.screen<welfare::ActiveView>(welfareSceneName);
    eventRegistry().vipGifts = {.isOpenVipIcon = welfare::isOpenVipIcon, .getVipAward = welfare::getVipAward};
}
