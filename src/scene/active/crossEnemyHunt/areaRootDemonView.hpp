// The enemy hunt across servers.
#pragma once

#include "gamelib/enemyHunt/huntView.hpp"

namespace areaRootDemon {

class AreaRootDemonViewModel : public enemyHunt::HuntModel {
public:
    AreaRootDemonViewModel() : HuntModel(enemyHunt::crossHunt) {}
};

class AreaRootDemonView : public enemyHunt::HuntView {
public:
    using Model = AreaRootDemonViewModel;
};

} // namespace areaRootDemon
