// The tomb excavation of one server.
#pragma once

#include "gamelib/tomb/tombView.hpp"

namespace imperial {

class ImperialViewModel : public tomb::TombModel {
public:
    ImperialViewModel() : TombModel(tomb::localTomb) {}
};

class ImperialView : public tomb::TombView {
public:
    using Model = ImperialViewModel;
};

} // namespace imperial
