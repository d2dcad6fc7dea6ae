// Finding a banquet by its host's player number, and visiting it.
#pragma once

#include "engine/text/textField.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/map/banquets/feastViewModel.hpp"

namespace banquets {

class FeastView;

class SearchPopup : public WindowPopup {
public:
    SearchPopup(FeastViewModel& model, FeastView& view);

private:
    void search();
    void showFound();
    void visit();

    FeastViewModel& model;
    FeastView& view;
    Handle<TextField> field;
    Handle<Group> result;
    Handle<ui::Button> visitButton;
    // The number of the host whose search was answered last, or 0 before the first answer.
    std::int64_t searched = 0;
    // The banquet's opening time plus the duration of its kind.
    Seconds endsAt = 0;
    // Set when no seat is left or the time is over; visit() then sends no request.
    bool isFull = false;
    gUI::AnswerToast refusal;
};

} // namespace banquets
