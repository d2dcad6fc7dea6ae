// A wife's own state. What follows from it and the tables is in wifeRules.hpp.
#pragma once

#include "rules/wardrobe.hpp"

#include <vector>

struct Wife : Wardrobe {
    int wifeID = 0;
    Amount favor = 1;
    Amount charm = 1;
    /// Spent on her skills.
    Amount exp = 0;
    /// Her title among the wives.
    int place = 1;
    /// In the order of the skills of her row.
    std::vector<int> skillLevels;

    /// Positions count from 1, as in the tables. A skill that was never raised stands at level 1.
    int skillLV(int position) const
    {
        return position >= 1 && position <= std::ssize(skillLevels) ? skillLevels[position - 1] : 1;
    }

    bool operator==(const Wife&) const = default;
};
