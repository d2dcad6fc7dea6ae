// A plate with one of the player's resources.
#pragma once

#include "gamelib/widgets/labels.hpp"
#include "rules/award.hpp"

namespace gUI {

struct ResourcePlateOptions {
    Handle<Group> parent;
    Resource resource = Resource::money;
    /// Otherwise it changes only at `catchUp`, as when an effect is still carrying the gain to it.
    bool followsRecord = true;
    float width = 220;
    float x = 0, y = 0;
    Callback<> onPlus;
};

/// Gold is written in full where it fits, the others shortened. It is named "money", "food", "soldier" or "gold".
class ResourcePlate : public AmountPlate {
public:
    explicit ResourcePlate(const ResourcePlateOptions& options);

    /// Counts from what it shows to what the player holds.
    void catchUp(Millis time = 500);

private:
    void show(Amount amount);

    Resource resource;
    Amount shown = 0;
    Timer counting;
};

Handle<ResourcePlate> createResourcePlate(const ResourcePlateOptions& options);

} // namespace gUI
