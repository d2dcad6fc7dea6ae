// The tomb's entry screen, for both twins: the day's phase with its countdown, the dates and hours, the servers and
// the pass across servers, and the ways into the grid, the shop and the rank rewards.
#pragma once

#include "engine/text/text.hpp"
#include "gamelib/navigation/view.hpp"
#include "gamelib/tomb/tombModel.hpp"

namespace tomb {

class TombView : public ViewOf<TombModel> {
public:
    void leave() override;
    /// Asks for the award list again and lights the rewards button's dot when a reward waits.
    void refreshRedImg();
    /// Opens the grid on the plots already fetched.
    void openGrid();

protected:
    void create() override;
    int level() const override;

private:
    void addEntranceView(Handle<Group> content);
    void addDetails(Handle<Group> content);
    void addStory(Handle<Group> content, float y);
    /// Shows the phase, and the enter button while today's hours run.
    void refreshActivityType();
    void enter();
    void openRewards();

    Handle<Group> phasePlate;
    Handle<Text> phaseLine;
    Handle<DisplayObject> enterButton;
    Handle<Group> rewardsButton;
    Timer phaseTimer;
    Guard blocker;
};

/// The entry's vault, its window on the entrance and its panel.
std::vector<std::string> entryPictures();
/// Has the renderer ready the entry's pictures from the caller's next frames.
void prepareEntry();

} // namespace tomb
