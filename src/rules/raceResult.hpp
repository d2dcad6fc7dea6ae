// A run's result as the client writes it and the server reads it: the items used and the stones hit, each a text
// scrambled byte by byte, and the distance that the server counts for it.
#pragma once

#include "rules/raceRun.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace race {

/// The flag list always has so many slots; `ride` of the mansion's answer places each stone in one of them.
inline constexpr int flagSlots = 30;
using Decoys = std::array<int, flagSlots>;

struct ItemUse {
    int propID = 0;
    int uses = 0;

    bool operator==(const ItemUse&) const = default;
};

/// "488,0;489,2;490,0;491,1".
std::string itemUseText(const std::vector<ItemUse>& uses);
std::optional<std::vector<ItemUse>> readItemUses(std::string_view text);

/// A decoy from a draw of 1 to 10: never 2, which would read as a dodge.
inline int decoyOf(int draw)
{
    return draw == 2 ? 1 : draw;
}

/// The thirty slots in decimal, joined by ",". Stone k (from 1) writes its fate into slot `slots[k - 1]`, a later one
/// over an earlier; a stone whose slot is missing or outside the list leaves the decoy there.
std::string flagText(const std::vector<StoneFate>& fates, const std::vector<int>& slots, const Decoys& decoys);
/// The thirty numbers, or nothing when the text is not such a list.
std::optional<std::vector<int>> readFlags(std::string_view text);
/// The stones that the flags say were hit, of the first `stones` placed by `slots`; nothing when a slot holds neither
/// fate.
std::optional<int> hitsIn(const std::vector<int>& flags, const std::vector<int>& slots, int stones);

/// Each byte exclusive-ored with the key's first, times `factor`, in decimal, joined by ",".
std::string scramble(std::string_view text, std::string_view key, int factor);
std::optional<std::string> unscramble(std::string_view scrambled, std::string_view key, int factor);

/// The two fields of the result request, as the client sends them and the server reads them.
struct ScrambledResult {
    std::string propDic;
    std::string successList;
};
struct Scrambling {
    std::string_view key;
    int factor = 1;
};
struct PlainResult {
    std::vector<ItemUse> uses;
    std::vector<int> flags;
};
ScrambledResult writeResult(const std::vector<ItemUse>& uses, const std::vector<StoneFate>& fates,
                            const std::vector<int>& slots, const Decoys& decoys, Scrambling scrambling);
/// Nothing when either field is not what `writeResult` makes.
std::optional<PlainResult> readResult(const ScrambledResult& result, Scrambling scrambling);

/// What the server counts: the whole run at the initial speed, each item's bonus for all its seconds, less the hits;
/// never below 0.
std::int64_t countedMetres(const RaceSetup& setup, const std::vector<ItemUse>& uses, int hits);

} // namespace race
