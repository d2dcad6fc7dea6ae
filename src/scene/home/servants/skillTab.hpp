// A servant's duel skills, which his skill experience raises. The rows are named "skill" and their id.
#pragma once

#include "scene/home/servants/traitList.hpp"

namespace servants {

class DetailFrame;

class SkillTab : public TraitList {
public:
    explicit SkillTab(DetailFrame& frame);

private:
    void refreshSkill();
    Trait describe(int skillID, int level);
    void raise(int skillID);

    DetailFrame& frame;
};

} // namespace servants
