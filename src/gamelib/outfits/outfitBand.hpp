// The row of looks that slides past: a tap on a neighbour or a swipe brings it to the centre.
#pragma once

#include "engine/display/group.hpp"

namespace outfits {

class OutfitViewModel;

/// Its slots beside the centre are named "previous" and "next".
class OutfitBand : public Container {
public:
    static constexpr Size size{710, 324};

    /// `onMoved` runs when a slide has ended.
    OutfitBand(OutfitViewModel& model, Callback<> onMoved);

    void refresh();

private:
    Handle<Group> addSlot(int offset);
    bool followTouch(const Touch& touch);
    void slide(int offset);

    OutfitViewModel& model;
    Callback<> onMoved;
    Handle<Group> slots;
    /// Where the touch began, until it has made its one step.
    std::optional<float> touchStart;
};

} // namespace outfits
