// The hunt's entry screen, for both twins: its story, dates and hours, the day's phase with its countdown, and the way
// into the search hub.
#pragma once

#include "engine/text/text.hpp"
#include "gamelib/enemyHunt/huntModel.hpp"
#include "gamelib/navigation/view.hpp"

namespace enemyHunt {

class HuntView : public ViewOf<HuntModel> {
public:
    void leave() override;
    /// What the screen's panels share.
    HuntModel& hunt() const { return model(); }
    /// Asks for the award list again and lights the rewards button's dot when a reward waits.
    void refreshRedImg();

protected:
    void create() override;
    int level() const override;

private:
    void addDetails(Handle<Group> content);
    /// Across servers: the group's servers and whether the player holds the pass.
    void refreshPhase();
    void enter();

    Handle<Group> phasePlate;
    Handle<Text> phaseLine;
    Handle<DisplayObject> goButton;
    Handle<Group> rewardsButton;
};

/// The entry's backdrop, its view of the enemy and its panel.
std::vector<std::string> entryPictures();
/// Has the renderer ready the entry's pictures from the caller's next frames.
void prepareEntry();

} // namespace enemyHunt
