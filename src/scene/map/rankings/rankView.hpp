// The rankings screen: two door panels, the upper opening on the rankings of the own server, the lower on those
// across servers.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/map/rankings/doorPanel.hpp"
#include "scene/map/rankings/rankPopup.hpp"
#include "scene/map/rankings/rankViewModel.hpp"

namespace rankings {

class RankView : public ViewOf<RankViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "assets/image/scene/rank/bg.jpg";

private:
    void create() override;

    void openLocal();
    void openCross();

    /// At midnight: a ranking that is open renews its tab with the day's worship.
    void renew();

    Handle<DoorPanel> localDoors;
    Handle<DoorPanel> crossDoors;
    Handle<RankPopup> localPopup;
    Handle<RankPopup> crossPopup;
};

} // namespace rankings
