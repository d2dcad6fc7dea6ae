// The landmarks' panorama over the alliance's screen: twelve landmarks to tap, the alliance's rewards and the rules.
#pragma once

#include "gamelib/hud/panorama.hpp"
#include "gamelib/navigation/view.hpp"
#include "scene/map/landmarks/famousBulidViewModel.hpp"

namespace landmarks {

class FamousBulidView : public ViewOf<FamousBulidViewModel> {
public:
    /// Asks for the landmarks again, and redraws their marks and the red dot.
    void refreshTip();

private:
    void create() override;
    void hide() override;

    void createMainView();
    void addFrame();
    void addIcons();
    void redrawIcons();
    void openPage(int famousId);
    void openBuildScreen(int famousId, bool isBuilt);

    Handle<hud::Panorama> panorama;
    Handle<Group> rewardsButton;
    std::map<int, Handle<DisplayObject>> builtMarks;
    Callback<> refreshExp;
};

} // namespace landmarks
