// The cabinet's main screen: the emperor's tasks, which pass through their phases together.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "scene/map/cabinet/cabinetViewModel.hpp"

namespace cabinet {

class CabinetView : public ViewOf<CabinetViewModel> {
    void create() override;

    void addIntro(Handle<Group> parent);
    void refresh();
    void followPhase();
    void press(int eventID);

    /// As at entry: a later answer may already tell those of the next day's tasks.
    TimeInfo times;
    Phase phase = Phase::notBegun;
    Handle<gUI::RowView> list;
};

} // namespace cabinet
