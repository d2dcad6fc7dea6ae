// The windows in which servants are chosen for study: for one seat, and for all free seats at once.
#pragma once

#include "gamelib/servantList/servantListWindow.hpp"
#include "gamelib/widgets/labels.hpp"
#include "scene/map/college/collegeViewModel.hpp"

namespace college {

class StudentList : public gUI::ServantListWindow {
protected:
    /// The head tells what a study on that seat brings.
    StudentList(const CollegeViewModel& model, int seatID, const gUI::ServantListOptions& options);

    /// `addControls` is not called for those who are seated.
    void showStudents(Controls addControls);

    const CollegeViewModel& model;
};

/// Each free servant has the button "send".
class SeatPicker : public StudentList {
public:
    SeatPicker(const CollegeViewModel& model, int seatID, Callback<int /*servantID*/> onSend);
};

/// Each free servant has a box, "tick"; the foot has "confirm".
class OneKeyPicker : public StudentList {
public:
    /// `onConfirm` gets the servants in the order of their selection.
    OneKeyPicker(const CollegeViewModel& model, Callback<const std::vector<int>&> onConfirm);

private:
    bool isSelected(int servantID) const { return std::ranges::count(selection, servantID) > 0; }
    void toggle(int servantID);
    void refreshResidueSeat();

    std::vector<int> selection;
    Handle<gUI::ValueLine> taken;
};

} // namespace college
