// The window in which up to five servants are chosen and sent to a seat of a task.
#pragma once

#include "gamelib/servantList/servantListWindow.hpp"
#include "scene/map/cabinet/cabinetViewModel.hpp"

namespace cabinet {

class DispatchPicker : public gUI::ServantListWindow {
public:
    /// `onAnswered` runs after the picker has gone, with whether the servants took the seat.
    DispatchPicker(CabinetViewModel& model, const CabinetRow& task, int seatID, Callback<bool> onAnswered);

private:
    void drawChoice();
    void addControls(Handle<gUI::ServantLine> line, int servantID);
    void toggle(int servantID);
    void confirm();
    void send();

    CabinetViewModel& model;
    const CabinetRow task;
    Dispatch choice;
    Callback<bool> onAnswered;
};

} // namespace cabinet
