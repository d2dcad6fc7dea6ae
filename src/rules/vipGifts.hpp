// Who joins the household with the welfare gifts: a servant with the first-recharge gift, and a servant, a wife or
// both with the gift of each VIP level.
#pragma once

#include "rules/holdings.hpp"

#include <string_view>

namespace vipGifts {

constexpr int firstRechargeServant = 24;
constexpr int lowestLevel = 2, highestLevel = 16;

/// How the gift's page shows it: a servant, a wife, the two side by side, or the poster with both.
enum class Kind { servant = 3, wife = 4, pair = 5, poster = 6 };

struct Unlock {
    int vipLV = 0;
    Kind kind{};
    int id = 0;
    /// The wife of a pair or a poster.
    int otherID = 0;

    bool hasWife() const { return kind != Kind::servant; }
    int wifeID() const { return kind == Kind::wife ? id : otherID; }
};

/// Null for a level without a gift.
const Unlock* unlockOf(int vipLV);
/// The entries that unlock them: the servant first.
Awards unlockAwards(const Unlock& unlock);

/// A gift with a wife waits for this office, and tells the player so below it.
constexpr int wifeGiftOffice = 2;
constexpr std::string_view wifeGiftRefusal = "Выдаётся с должности «Ст. чиновник IX ранга»";
bool mayClaim(const Unlock& unlock, int officeLV);
/// The unlocks of servants and wives among `unlocks` that bring someone new: who is owned already is not given again.
Awards newcomers(const Awards& unlocks, const Holdings& holdings);

} // namespace vipGifts
