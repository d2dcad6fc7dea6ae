// The college screen: the desks, and the buttons that fill and collect them all at once.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "gamelib/navigation/view.hpp"
#include "gamelib/seats/seatBoard.hpp"
#include "scene/map/college/collegeViewModel.hpp"

namespace college {

/// The folder of the board's pictures.
inline constexpr std::string_view boardArt = "college";

class CollegeView : public ViewOf<CollegeViewModel> {
    void create() override;

    void addFoot(Handle<Group> parent);
    void refreshOneKey();
    void pickStudent(int seatID);
    void pickStudents();
    void collect(int seatID);
    void collectAll();
    void showLesson(const Lesson& lesson, Millis delay);

    Handle<seats::SeatBoard> board;
    Handle<Popup> picker;
    Handle<DisplayObject> collectButton;
    Handle<DisplayObject> dispatchButton;
    Handle<DisplayObject> hint;
};

} // namespace college
