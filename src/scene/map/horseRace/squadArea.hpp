// The upper part of the horse race's screen: the three ways to a squad, or the squad with its members, its buttons
// and the horse's rest.
#pragma once

#include "engine/display/group.hpp"
#include "scene/map/horseRace/horseRaceViewModel.hpp"

namespace horseRace {

class HorseRaceView;

class SquadArea : public Group {
public:
    static constexpr Rect area{20, 130, 730, 900};
    /// In the area's place until a squad is sent.
    static constexpr std::string_view emptyFrame = "assets/image/scene/horseRace/other/frameEmpty.png";

    SquadArea(HorseRaceView& view, HorseRaceViewModel& model);

    void showNoSquad();
    void showSquad(const std::optional<std::string>& teamName);

private:
    void addMember(Handle<Group> row, int index, bool isForming, const std::optional<std::string>& teamName);
    void addButtons(Handle<Group> parent, bool isForming, bool isOver);
    void addRest(Handle<Group> parent, Handle<DisplayObject> mainButton);
    void start();
    /// Runs `action` unless the event is over, which it toasts.
    bool isEventRunning() const;

    HorseRaceView& view;
    HorseRaceViewModel& model;
};

} // namespace horseRace
