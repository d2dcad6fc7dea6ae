// The contest, while it runs and while it settles: the two characters taunting each other, a support button for
// each side, the two sides' supporters and the time left. It hands over to the final standings when it is over.
#pragma once

#include "engine/display/image.hpp"
#include "engine/text/text.hpp"
#include "gamelib/navigation/popup.hpp"
#include "scene/map/ring/ringViewModel.hpp"

namespace ring {

class RingView;

class ContestScreen : public Popup {
public:
    ContestScreen(RingViewModel& model, RingView& view);

    void dismiss() override;

private:
    void addSide(int team);
    void taunt(int team);
    void support(int team);
    void refreshLists();
    void addList(int team);
    void addOwnRow(Handle<Group> row, int team);
    void showBacked();
    void tick();

    RingViewModel& model;
    RingView& view;
    Handle<Group> lists;
    Handle<Group> bubbles;
    std::array<Handle<DisplayObject>, 2> supportButtons;
    std::array<Handle<Image>, 2> sideMarks;
    Handle<Text> phaseText;
    Timer phaseTimer;
    Timer glowTimer;
    bool hasHandedOver = false;
};

} // namespace ring
