// What the seat hall and the ranking share: a full page over the list of tasks, and the dais on which one presides.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "scene/map/cabinet/cabinetViewModel.hpp"

namespace cabinet {

class HallPage : public Popup {
protected:
    static constexpr float daisHeight = 560;

    HallPage(std::string name, CabinetViewModel& model, const CabinetRow& task);

    /// At the top of `parent`, as wide as the stage.
    void addDais(Handle<Group> parent, const std::string& speech) const;

    CabinetViewModel& model;
    const CabinetRow task;
    /// In stage coordinates, beneath the title bar.
    Handle<Group> content;
};

} // namespace cabinet
