// Finds the room of a player by his number.
#pragma once

#include "engine/text/textField.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/map/academy/academyViewModel.hpp"

namespace academy {

class SearchPopup : public WindowPopup {
public:
    /// `onEnter` gets the id of the room that was found.
    SearchPopup(AcademyViewModel& model, Callback<int> onEnter);

private:
    void search();
    void showResult(const InquireInfo& found);

    AcademyViewModel& model;
    Callback<int> onEnter;
    Handle<TextField> field;
    Handle<Group> result;
    /// Stands where there is no result yet.
    Handle<DisplayObject> picture;
    gUI::AnswerToast refusal;
};

} // namespace academy
