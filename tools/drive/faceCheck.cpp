#include "drive/faceCheck.hpp"

#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "gamelib/hud/hotspot.hpp"

#include <fmt/format.h>

namespace drive {

std::vector<std::string> findHiddenFaces()
{
    // Buildings' plates may lie on them; a plate may not lie on a person's face, whoever's plate it is, and no one's
    // bubble but his own comes so near it that it seems to.
    std::vector<const hud::Hotspot*> owners, people;
    forEachShown(*stage().root(), [&](DisplayObject& object) {
        if (const auto* spot = dynamic_cast<const hud::Hotspot*>(&object)) {
            owners.push_back(spot);
            if (spot->isPerson())
                people.push_back(spot);
        }
    });
    std::vector<std::string> faults;
    for (const hud::Hotspot* owner : owners) {
        const auto plate = owner->shownPlate();
        const auto bubble = owner->shownBubble();
        for (const hud::Hotspot* figure : people) {
            const auto face = figure->faceOnStage();
            if (!face)
                continue;
            if (plate && figure->headOnStage()->overlaps(*plate))
                faults.push_back(fmt::format("plate of #{} hides the face of #{}", owner->name(), figure->name()));
            if (bubble && figure != owner && bubble->overlaps(*face))
                faults.push_back(fmt::format("bubble of #{} hides the face of #{}", owner->name(), figure->name()));
        }
    }
    return faults;
}

} // namespace drive
