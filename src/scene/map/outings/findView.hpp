// The town outings: the panorama, and below it luck, stamina and the button that sets out.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/labels.hpp"
#include "scene/map/outings/findViewModel.hpp"
#include "scene/map/outings/luckFlowers.hpp"
#include "scene/map/outings/reliefPopup.hpp"
#include "scene/map/outings/town.hpp"

namespace outings {

class FindView : public ViewOf<FindViewModel> {
    void create() override;

    void addLuck(Handle<Group> panel);
    void addActions(Handle<Group> panel);
    void addQuickSwitch(Handle<Group> panel);
    void refresh();

    void goOut();
    void showOuting(const Outing& outing);
    void showQuickOuting(const std::vector<Outing>& outings);
    void offerRestore();
    void restore();

    Handle<Town> town;
    Handle<ReliefPopup> relief;
    /// Darkens the town under the lines of a quick outing.
    Handle<DisplayObject> cover;
    Handle<LuckFlowers> flowers;
    Handle<gUI::ValueLine> stamina;
    Handle<DisplayObject> walkButton;
    Handle<DisplayObject> restoreButton;
    int quickRuns = 0;
};

} // namespace outings
