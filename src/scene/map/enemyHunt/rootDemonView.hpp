// The enemy hunt of one server.
#pragma once

#include "gamelib/enemyHunt/huntView.hpp"

namespace rootDemon {

class RootDemonViewModel : public enemyHunt::HuntModel {
public:
    RootDemonViewModel() : HuntModel(enemyHunt::localHunt) {}
};

class RootDemonView : public enemyHunt::HuntView {
public:
    using Model = RootDemonViewModel;
};

} // namespace rootDemon
