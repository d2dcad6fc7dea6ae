#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/navigation/features.hpp"
#include "scene/home/recharge/rechargeView.hpp"

void registerRecharge(Features& features)
{
    features.screen<recharge::RechargeView>(rechargeSceneName);
}
