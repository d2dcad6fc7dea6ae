// The tomb excavation across servers.
#pragma once

#include "gamelib/tomb/tombView.hpp"

namespace areaImperial {

class AreaImperialViewModel : public tomb::TombModel {
public:
    AreaImperialViewModel() : TombModel(tomb::crossTomb) {}
};

class AreaImperialView : public tomb::TombView {
public:
    using Model = AreaImperialViewModel;
};

} // namespace areaImperial
