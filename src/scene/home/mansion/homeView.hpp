// The mansion: the hub in which every visit to the game begins.
#pragma once

#include "gamelib/hud/panorama.hpp"
#include "gamelib/navigation/view.hpp"
#include "scene/home/mansion/homeViewModel.hpp"

namespace mansion {

class HomeView : public ViewOf<HomeViewModel> {
public:
    /// Offers to return to the server choice.
    void leave() override;

private:
    void create() override;
    int level() const override { return backLevel::mansion; }

    void addPanorama();
    /// Below the icons of the event column that they would meet.
    void placeArrowsBelow(std::vector<Rect> icons);
    void addResident(const ResidentSpot& spot);
    /// Each resident steps forward from his place as far as his head must to stand below the icons.
    void standBelow(const std::vector<Rect>& icons);
    void addHud();
    void addUnlockIcon();
    /// Where the residents in sight stand on the stage.
    std::vector<Rect> residentAreas() const;
    void visit(const ResidentSpot& spot);
    /// The eunuchs and all bubbles.
    void refreshHome();

    /// The stories of newcomers to the household, then the notice, then the tutorial and the prompts.
    void welcome();
    void showNoticeOrPrompts();

    Handle<hud::Panorama> panorama;
    std::map<Resident, Handle<hud::Hotspot>> hotspots;
};

} // namespace mansion
