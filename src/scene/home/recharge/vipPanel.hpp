// The head of the recharge screen: the player's gold, VIP level and way to the next one.
#pragma once

#include "gamelib/awards/resourcePlate.hpp"
#include "gamelib/widgets/progressBar.hpp"

namespace recharge {

/// Named "vipPanel"; its origin is its middle. It shows the record as it was until `catchUp`.
class VipPanel : public Group {
public:
    static constexpr Size size{710, 220};

    VipPanel();

    /// Counts the gold up and moves the bar, holding the player meanwhile.
    void catchUp(Callback<> onComplete);

private:
    void refreshTopMsg();

    Handle<gUI::ResourcePlate> gold;
    Handle<Group> standing;
    Handle<gUI::ProgressBar> bar;
    int shownLevel = 0;
};

} // namespace recharge
