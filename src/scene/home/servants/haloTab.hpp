// A servant's halos: the fixed one, named "fixedHalo", and those that can be raised, named "halo" and their id.
#pragma once

#include "rules/award.hpp"
#include "scene/home/servants/traitList.hpp"

namespace servants {

class DetailFrame;

class HaloTab : public TraitList {
public:
    explicit HaloTab(DetailFrame& frame);

private:
    void refreshHalo();
    Trait describe(int haloID);
    void raise(int haloID, const AwardEntry& cost);
    void celebrate(int haloID);

    DetailFrame& frame;
};

} // namespace servants
