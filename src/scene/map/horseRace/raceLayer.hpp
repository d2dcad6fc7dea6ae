// A run of the horse race over its screen: the practice offer, the countdown, the galloping horse on its endless track,
// the swipes and item taps, and the result. The run itself is `race::RaceRun`; this only draws it.
#pragma once

#include "engine/display/group.hpp"
#include "engine/display/image.hpp"
#include "engine/effects/skeleton.hpp"
#include "engine/text/text.hpp"
#include "rules/raceRun.hpp"
#include "scene/map/horseRace/horseRaceViewModel.hpp"

namespace horseRace {

class HorseRaceView;
class RaceItemBar;

class RaceLayer : public Group {
public:
    RaceLayer(HorseRaceViewModel& model, HorseRaceView& view);

private:
    void offerPractice();
    void requestRun();
    void countDown(race::RaceSetup setup);
    void beginRun();
    void onFrame();
    void react(const race::StepEvents& events);
    void draw();
    void useItem(int position);
    void finish();
    void submit();
    /// With the server's count after a real run.
    void showResult(std::optional<Amount> counted = {});
    /// Removes the race after a pause, and rebuilds the squad view; no result was counted.
    void closeWithout();

    HorseRaceViewModel& model;
    HorseRaceView& view;
    std::optional<race::RaceRun> run;
    double startedAt = 0;
    Timer frames;
    std::string animation;

    Handle<Group> track;
    std::array<Handle<Image>, 2> tiles;
    Handle<Image> stone;
    Handle<Skeleton> horse;
    Handle<Text> score;
    Handle<Group> seconds;
    /// Beneath the item bar, which takes its own taps.
    Handle<Group> swipeLayer;
    Handle<RaceItemBar> items;
    std::optional<float> swipeFrom;
};

} // namespace horseRace
