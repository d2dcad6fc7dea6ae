// What the outfits of servants and those of wives differ in.
#pragma once

#include "engine/display/image.hpp"
#include "engine/text/text.hpp"
#include "rules/tables/rows/skinBaseRow.hpp"

namespace outfits {

/// Which permanent item is being spent: the first, or one for an upgrade.
enum class Spending { obtain, upgrade };

struct Kind {
    std::string (*nameOf)(int goalID);
    Handle<Image> (*createFullBody)(Handle<Group> parent, int goalID, int skinID);
    /// What the item will bring, for the question before it is spent; and what it has brought.
    std::string (*promise)(const SkinBaseRow& outfit, Spending spending);
    std::vector<TextRun> (*result)(const SkinBaseRow& outfit, Spending spending);

    std::string_view upgradeText;
    std::string_view nichePath;
    /// Between the slots, and the size of a side slot against the centre's.
    float pitch;
    float sideScale;
    /// An item whose count has fallen to 0 still opens the list of items.
    bool remembersSpentItems;
    int itemsLevel;
    int resultLevel;
};

const Kind& kindOf(SkinType skinType);

} // namespace outfits
