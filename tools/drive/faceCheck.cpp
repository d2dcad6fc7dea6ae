#include "drive/faceCheck.hpp"

#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "gamelib/hud/hotspot.hpp"

#include <fmt/format.h>

namespace drive {

std::vector<std::string> findHiddenFaces()
{
    // Buildings' plates may lie on them; a plate may not lie on a person's face, whoever's plate it is.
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
        if (!plate)
            continue;
        for (const hud::Hotspot* figure : people)
            if (const auto head = figure->headOnStage(); head && head->overlaps(*plate))
                faults.push_back(fmt::format("plate of #{} hides the face of #{}", owner->name(), figure->name()));
    }
    return faults;
}

} // namespace drive
