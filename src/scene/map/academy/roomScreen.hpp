// One study room: its creator and three desks, its rate and countdown, and its log. It lies over the main view.
#pragma once

#include "engine/lists/scrollView.hpp"
#include "gamelib/navigation/popup.hpp"
#include "scene/map/academy/academyViewModel.hpp"
#include "scene/map/academy/desk.hpp"

namespace academy {

class RoomScreen : public Popup {
public:
    /// `teamID` is 0 for a room that the player has just created. `onStudyOver` runs once the study has ended and the
    /// academy has been entered anew.
    RoomScreen(AcademyViewModel& model, int teamID, Callback<> onStudyOver);

private:
    void addHeader();
    void addDesk(int number);
    /// Redraws the desks, and the log.
    void refresh();
    void refDown();
    void leave();
    void announceEnd();

    /// Tells the player so when he is not.
    bool isRested() const;
    void sitDown(int desk);
    void rob(int desk, const AcademySeatRow& holder);
    void showOutcome(int desk, const AcademySeatRow& holder, const RobOutcome& outcome);
    void offerProtection(int desk);
    void protect(int desk);
    /// Blocks the player until the callback that it gives has redrawn the room.
    Callback<> redrawAfterAnimation();

    AcademyViewModel& model;
    int teamID;
    Callback<> onStudyOver;
    Handle<Group> content;
    std::array<Handle<Desk>, deskCount> desks;
    Handle<ScrollView> notices;
    /// From an answer until its dispute or animation has been played, the desks show the room as it was.
    bool isPlaying = false;
    Guard shield;
};

} // namespace academy
