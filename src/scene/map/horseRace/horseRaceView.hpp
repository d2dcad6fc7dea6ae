// The horse race's screen: the player's squad or the ways to get one, the event's dates and countdown, and the way
// to the race, the shop and the rewards. Back does nothing here; the close button returns to the hub.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/map/horseRace/horseRaceViewModel.hpp"

namespace horseRace {

class SquadArea;

class HorseRaceView : public ViewOf<HorseRaceViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "assets/image/scene/horseRace/bg/bg.jpg";

    /// The no-squad view, or the squad view.
    void isExistTroops();
    /// Builds the squad view anew; `teamName` right after the player created the squad.
    void existTroopsFunction(std::optional<std::string> teamName = {});
    void refreshRedImg();
    /// Opens the race; its result rebuilds the squad view.
    void openRace();

private:
    void create() override;
    void createBottomPanel(Handle<Group> parent);
    /// The bottom line, by the phase of now.
    void refreshActivityType();

    Handle<SquadArea> squadArea;
    Handle<Group> rewardsButton;
    Handle<Group> countdownLine;
};

} // namespace horseRace
