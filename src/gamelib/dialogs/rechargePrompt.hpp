// The way to the recharge screen, and the question that offers it to a player who is short of gold.
#pragma once

#include "gamelib/navigation/popup.hpp"

constexpr std::string_view rechargeSceneName = "home.rechargeView";

namespace gUI {

Handle<Popup> gotoRecharge();
/// Only a toast while the route has payments closed.
void gotoRechargeScene();

} // namespace gUI
