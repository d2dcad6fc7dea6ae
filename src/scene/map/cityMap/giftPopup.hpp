// What the windows of the update's and the sharing's rewards have in common: somebody speaks above a list of rewards.
#pragma once

#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/map/cityMap/mapViewModel.hpp"

namespace cityMap {

class GiftPopup : public WindowPopup {
protected:
    struct Options {
        std::string name;
        std::string title;
        /// The picture across the top, whose left third shows the speaker.
        std::string path;
        std::string speech;
        /// Unless empty, between the picture and the rewards.
        std::string notice;
        Awards rewards;
    };
    GiftPopup(MapViewModel& model, const Options& options);

    static void showAwardPopup(const Awards& awards);

    MapViewModel& model;
    /// Empty without rewards.
    Handle<gUI::AwardGrid> grid;
    /// The place of the button, about its origin.
    Handle<Group> action;
};

} // namespace cityMap
