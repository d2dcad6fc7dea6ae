// The relief dialog, where luck is raised for coins, provisions or gold.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/labels.hpp"
#include "scene/map/outings/findViewModel.hpp"
#include "scene/map/outings/luckFlowers.hpp"

namespace outings {

struct Relief;

class ReliefPopup : public WindowPopup {
public:
    /// `listener` runs after every relief.
    ReliefPopup(FindViewModel& model, Callback<> listener);

    /// The luck and the costs, from the model.
    void refresh();

private:
    void addStanding();
    Handle<Group> addRelief(const Relief& relief);

    void offer(Resource resource);
    void relieve(Resource resource);
    void showGain(int gain);

    FindViewModel& model;
    Callback<> listener;
    Handle<Text> luckValue;
    Handle<LuckFlowers> flowers;
    std::map<Resource, Handle<gUI::ValueLine>> costs;
};

} // namespace outings
