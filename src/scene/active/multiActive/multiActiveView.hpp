// A universal event's main screen: its picture, dates and hours, the countdown to today's hours, the way to the
// target, and the buttons to the packs, the points exchange and the rank rewards.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/active/multiActive/multiActiveViewModel.hpp"
#include "ui/button.hpp"

namespace multiActive {

class MultiActiveView : public ViewOf<MultiActiveViewModel> {
public:
    /// Asks for the claims again and shows the rewards button's dot by them.
    void refreshRedImg();
    /// The target view, with the item chosen in the bag when it comes from there.
    void activeView(std::optional<int> shopPropID = {});
    /// The item popup; the bag's choice opens the target view.
    void openItems(int tab);

private:
    void create() override;
    void createMainView(int activeID);
    void showPhase();

    int activeID = 0;
    Handle<Group> content;
    Handle<ui::Button> enterButton;
    Handle<Group> countdownPlate;
    Handle<ui::Button> rewardsButton;
};

} // namespace multiActive
