// The synthesis tab: a card for each recipe, which glows while it can be made.
#pragma once

#include "engine/display/group.hpp"
#include "scene/home/bag/propsViewModel.hpp"

namespace bag {

/// A card is named "recipe" with its id, and has the button "make".
class SynthesisPage : public Group {
public:
    /// The popups become children of `screen`.
    SynthesisPage(Handle<Group> screen, PropsViewModel& model, Rect area);

private:
    void addCard(Handle<Group> row, const RecipeRow& recipe, float x);

    Handle<Group> screen;
    PropsViewModel& model;
    std::vector<RecipeRow> recipes;
};

} // namespace bag
