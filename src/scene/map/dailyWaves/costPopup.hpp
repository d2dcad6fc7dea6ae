// The window in which the player chooses how far a quick battle, or an instant trade, shall go.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/slider.hpp"
#include "scene/map/dailyWaves/grindViewModel.hpp"

namespace dailyWaves {

class CostPopup : public WindowPopup {
public:
    /// `costs` is not empty. The window stays open when `onStart` is called.
    CostPopup(const GrindViewModel& model, std::vector<Amount> costs,
              Callback<int /*lastStage*/, Amount /*cost*/> onStart);

private:
    int lastIndex() const { return static_cast<int>(costs.size()) - 1; }
    void step(int by);
    void choose(int index);

    const GrindViewModel& model;
    std::vector<Amount> costs;
    int chosen = 0;
    Handle<gUI::Slider> slider;
    Handle<gUI::Plate> marker;
    Handle<Text> costLine;
};

} // namespace dailyWaves
