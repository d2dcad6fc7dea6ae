// The alliance's rewards of the landmarks: one row each, where the head or a deputy claims a standing one's reward.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "scene/map/landmarks/famousBulidViewModel.hpp"

namespace landmarks {

class RewardsList : public WindowPopup {
public:
    /// `onLeft` redraws the panorama once the list has closed.
    RewardsList(FamousBulidViewModel& model, Callback<> onLeft);

private:
    void draw();
    void addRow(Handle<Group> row, const LandmarkState& state);
    void claim(Handle<Group> row, int famousId);

    FamousBulidViewModel& model;
    std::vector<LandmarkState> order;
    Handle<gUI::RowView> list;
};

} // namespace landmarks
