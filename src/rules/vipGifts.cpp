/*
 * Looks up whom a VIP level's gift unlocks, decides whether the office allows it, and turns the
 * unlock into awards. The entry from unlockOf can be handed to mayClaim and unlockAwards, and
 * those awards to newcomers, which drops whoever is already owned.
 */
#include "rules/vipGifts.hpp"

#include <algorithm>
#include <iterator>

namespace vipGifts {
namespace {

// clang-format off
constexpr Unlock unlocks[] = {
    {2, Kind::wife, 16},      {3, Kind::servant, 22},   {4, Kind::wife, 17},      {5, Kind::servant, 46},
    {6, Kind::wife, 18},      {7, Kind::servant, 47},   {8, Kind::wife, 19},      {9, Kind::pair, 48, 24},
    {10, Kind::pair, 49, 26}, {11, Kind::poster, 60, 31}, {12, Kind::poster, 61, 32}, {13, Kind::poster, 62, 33},
    {14, Kind::poster, 63, 38}, {15, Kind::poster, 64, 39}, {16, Kind::poster, 79, 40},
};
// clang-format on

} // namespace

const Unlock* unlockOf(int vipLV)
{
    // The pointer leads into the constant table and stays valid; levels such as 1 or 17 give null.
    const auto* found = std::ranges::find(unlocks, vipLV, &Unlock::vipLV);
    return found == std::end(unlocks) ? nullptr : found;
}

Awards unlockAwards(const Unlock& unlock)
{
    switch (unlock.kind) {
    case Kind::servant: return {AwardEntry::servant(unlock.id, ServantSub::unlock)};
    case Kind::wife: return {AwardEntry::wife(unlock.id, WifeSub::unlock)};
    // Both kinds share the return below: level 9 gives servant 48, then wife 24.
    case Kind::pair:
    case Kind::poster: break;
    }
    return {AwardEntry::servant(unlock.id, ServantSub::unlock), AwardEntry::wife(unlock.otherID, WifeSub::unlock)};
}

bool mayClaim(const Unlock& unlock, int officeLV)
{
    return !unlock.hasWife() || officeLV >= wifeGiftOffice;
}

// Anything that is not a servant entry is looked up among the wives, by its id.
Awards newcomers(const Awards& unlocks, const Holdings& holdings)
{
    Awards unowned;
    for (const AwardEntry& entry : unlocks)
        if (entry.kind == AwardKind::servant ? !holdings.servants.contains(entry.id)
                                             : !holdings.wives.contains(entry.id))
            unowned.push_back(entry);
    return unowned;
}

} // namespace vipGifts
