// One recipe with its materials. Under the switch `isOpenOneComplex` the player also chooses how many times to make it.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/slider.hpp"
#include "scene/home/bag/propsViewModel.hpp"

namespace bag {

/// Named "synthesis", with "limit", "count" and "make". It stays open from one synthesis to the next.
class SynthesisPopup : public WindowPopup {
public:
    SynthesisPopup(PropsViewModel& model, RecipeRow recipe);

private:
    Handle<Group> addProduct();
    Handle<Group> addMaterials();
    void refresh();
    void synthesise();

    PropsViewModel& model;
    RecipeRow recipe;
    /// One for each material.
    std::vector<Handle<Text>> amounts;
    // Each is empty where it does not apply.
    Handle<gUI::ValueLine> limit;
    Handle<gUI::CountPicker> picker;
    Handle<ui::Button> button;
};

} // namespace bag
