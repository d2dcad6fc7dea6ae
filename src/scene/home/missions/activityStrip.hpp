// The day's activity points, their bar and the five chests along it.
#pragma once

#include "gamelib/widgets/progressBar.hpp"
#include "scene/home/missions/missionViewModel.hpp"

namespace missions {

/// How far the bar is filled, from 0 to 100. The chests stand evenly, though their goals do not.
float activityFill(const std::vector<MissionActiveRow>& chests, Amount points);

/// Named "activity", with "points" and "chest1" to "chest5".
class ActivityStrip : public Group {
public:
    static constexpr Size size{710, 210};

    explicit ActivityStrip(MissionViewModel& model);

    /// Runs the bar up to the present points, and then shows them and the chests that they have reached.
    void scrollToActive();

private:
    void refresh();
    void addChest(std::size_t index);
    void tapChest(const MissionActiveRow& chest);

    MissionViewModel& model;
    std::vector<MissionActiveRow> chests;
    Handle<gUI::ProgressBar> bar;
    Handle<Text> points;
    Handle<Group> shelf;
};

} // namespace missions
