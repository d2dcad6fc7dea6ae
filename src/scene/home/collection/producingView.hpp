// The collection screen: the player's resources, the three productions, and the button that collects them all.
#pragma once

#include "gamelib/awards/resourcePlate.hpp"
#include "gamelib/navigation/view.hpp"
#include "scene/home/collection/productionCard.hpp"

namespace collection {

class ProducingView : public ViewOf<ProducingViewModel> {
    void create() override;
    void leave() override;
    void hide() override;

    void addOneKey(Handle<Group> parent);
    void refresh();

    void collect(const Production& production);
    void collectAll();
    void offerRestore(const Production& production);
    void playCollect(const Production& production, const Yield& yield);

    PerProduction<Handle<gUI::ResourcePlate>> plates;
    PerProduction<Handle<ProductionCard>> cards;
    int voiceChannel = 0;
};

} // namespace collection
