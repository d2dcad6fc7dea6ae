// What the host of a banquet is shown: who has come since he last looked, and the result once it is settled.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "scene/map/banquets/feastViewModel.hpp"

namespace banquets {

class FeastHall;

class ArrivalSummary : public Popup {
public:
    ArrivalSummary(FeastViewModel& model, FeastHall& hall);
};

class ResultPopup : public Popup {
public:
    ResultPopup(FeastViewModel& model, FeastHall& hall);

private:
    void confirm(Amount score);

    FeastHall& hall;
};

} // namespace banquets
