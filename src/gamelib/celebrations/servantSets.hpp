// The servant sets whose shared bonus is celebrated, by the id of their halo.
#pragma once

#include "gamelib/celebrations/celebration.hpp"

namespace celebration {

struct ServantSet {
    int tag = 0;
    std::string_view name;
    Theme theme;
    std::string_view bonusText = "Повышение всех характеристик";
    /// Percent for each level.
    int step = 5;
    /// For a set whose level is the number of its owned members: their type, and their run of ids.
    int servantType = 0;
    int firstMember = 0;
    int members = 0;
    /// Drawn from the set's own pictures, at fixed places, rather than in the outfits worn.
    bool hasOwnPictures = false;
};

// Null when there is none.
const ServantSet* findSet(int tag);
const ServantSet* findSetOfType(int servantType);

} // namespace celebration
