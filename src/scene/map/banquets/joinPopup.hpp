// Taking a free seat: a gift of gold or of an item, or sabotage; and the host's thanks for a gift.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/map/banquets/feastViewModel.hpp"

namespace banquets {

class FeastHall;

class JoinPopup : public WindowPopup {
public:
    JoinPopup(FeastViewModel& model, FeastHall& hall, int seat);

private:
    void addPanel(const FeastJoinRow& way, float y);
    void join(const FeastJoinRow& way);
    void seated(int joinType, const Seated& result);

    FeastViewModel& model;
    FeastHall& hall;
    int seat;
};

} // namespace banquets
