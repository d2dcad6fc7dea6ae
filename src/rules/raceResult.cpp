/*
 * Turns a run's item uses and stone fates into two scrambled texts and back, and counts the
 * distance they are worth. Writing goes from lists to plain text to scrambled numbers; reading
 * undoes these steps in reverse and gives nothing as soon as one piece does not fit. hitsIn then
 * takes the hits out of the flags, using the same slots that placed them, and countedMetres turns
 * uses and hits into metres.
 */
#include "rules/raceResult.hpp"

#include "util/scrambler.hpp"
#include "util/tablelib.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace race {
namespace {

// Text with n separators gives n + 1 pieces, empty ones included, so an empty text gives one empty
// piece. The pieces are views and must not outlive the text.
std::vector<std::string_view> pieces(std::string_view text, char separator)
{
    std::vector<std::string_view> result;
    for (std::size_t start = 0;;) {
        const auto end = text.find(separator, start);
        result.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return result;
        start = end + 1;
    }
}

// The whole text must be one decimal int: "12a", " 12", "+12" and a number too large for int all
// give nothing, while "-12" is read.
std::optional<int> numberIn(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return {};
    return number;
}

} // namespace

std::string itemUseText(const std::vector<ItemUse>& uses)
{
    std::string text;
    for (const ItemUse& use : uses)
        text += (text.empty() ? "" : ";") + std::to_string(use.propID) + "," + std::to_string(use.uses);
    return text;
}

std::optional<std::vector<ItemUse>> readItemUses(std::string_view text)
{
    std::vector<ItemUse> uses;
    for (const std::string_view pair : pieces(text, ';')) {
        const auto both = pieces(pair, ',');
        if (both.size() != 2)
            return {};
        const auto propID = numberIn(both[0]), count = numberIn(both[1]);
        // A negative count is refused here because countedMetres would subtract metres for it.
        if (!propID || !count || *count < 0)
            return {};
        uses.push_back({*propID, *count});
    }
    return uses;
}

std::string flagText(const std::vector<StoneFate>& fates, const std::vector<int>& slots, const Decoys& decoys)
{
    Decoys flags = decoys;
    for (std::size_t stone = 0; stone < fates.size() && stone < slots.size(); ++stone)
        if (slots[stone] >= 0 && slots[stone] < flagSlots)
            flags[slots[stone]] = static_cast<int>(fates[stone]);
    std::string text;
    for (const int flag : flags)
        text += (text.empty() ? "" : ",") + std::to_string(flag);
    return text;
}

std::optional<std::vector<int>> readFlags(std::string_view text)
{
    std::vector<int> flags;
    for (const std::string_view piece : pieces(text, ','))
        if (const auto flag = numberIn(piece))
            flags.push_back(*flag);
        else
            return {};
    // The count must be exact, since hitsIn finds a stone by its position in the list.
    return flags.size() == flagSlots ? std::optional(flags) : std::nullopt;
}

// Stones that share a slot count once, as the slot keeps only the last fate written. With slots 4,
// 4, 7 and flags 1 in slot 4 and 2 in slot 7, three stones give one hit. Slots that belong to no
// stone are not looked at, so a decoy of 1 there adds nothing.
std::optional<int> hitsIn(const std::vector<int>& flags, const std::vector<int>& slots, int stones)
{
    std::vector<int> read;
    for (int stone = 0; stone < stones && stone < std::ssize(slots); ++stone) {
        const int slot = slots[stone];
        if (slot < 0 || slot >= std::ssize(flags) || std::ranges::count(read, slot) > 0)
            continue;
        // One impossible flag voids the whole answer instead of passing for a dodge.
        if (flags[slot] != static_cast<int>(StoneFate::hit) && flags[slot] != static_cast<int>(StoneFate::dodged))
            return {};
        read.push_back(slot);
    }
    return static_cast<int>(
        std::ranges::count_if(read, [&](int slot) { return flags[slot] == static_cast<int>(StoneFate::hit); }));
}

std::string scramble(std::string_view text, std::string_view key, int factor)
{
    return tablelib::tableToConcat(showSomeTip(std::string(text), key), factor);
}

std::optional<std::string> unscramble(std::string_view scrambled, std::string_view key, int factor)
{
    std::string bytes;
    // An empty text stands for no bytes. Without this test, pieces would give one empty piece and
    // numberIn would refuse it.
    if (!scrambled.empty())
        for (const std::string_view piece : pieces(scrambled, ',')) {
            const auto number = numberIn(piece);
            // The factor is tested before it divides, so 0 cannot reach the remainder. With factor
            // 3, "195" gives byte 65, "196" is refused as no multiple, and "768" is refused
            // because 256 is no byte.
            if (!number || factor <= 0 || *number % factor != 0 || *number / factor > 255 || *number < 0)
                return {};
            bytes.push_back(static_cast<char>(*number / factor));
        }
    // The same call as in scramble, because a second exclusive-or with the same key restores the
    // text.
    return showSomeTip(std::move(bytes), key);
}

ScrambledResult writeResult(const std::vector<ItemUse>& uses, const std::vector<StoneFate>& fates,
                            const std::vector<int>& slots, const Decoys& decoys, Scrambling scrambling)
{
    return {scramble(itemUseText(uses), scrambling.key, scrambling.factor),
            scramble(flagText(fates, slots, decoys), scrambling.key, scrambling.factor)};
}

std::optional<PlainResult> readResult(const ScrambledResult& result, Scrambling scrambling)
{
    const auto uses = unscramble(result.propDic, scrambling.key, scrambling.factor);
    const auto flags = unscramble(result.successList, scrambling.key, scrambling.factor);
    // Both fields must survive each stage, so a caller never gets the uses without the flags.
    if (!uses || !flags)
        return {};
    auto readUses = readItemUses(*uses);
    auto readFlagList = readFlags(*flags);
    if (!readUses || !readFlagList)
        return {};
    return PlainResult{std::move(*readUses), std::move(*readFlagList)};
}

std::int64_t countedMetres(const RaceSetup& setup, const std::vector<ItemUse>& uses, int hits)
{
    double metres = setup.length * setup.initialSpeed;
    for (const ItemUse& use : uses)
        for (const RaceItem& item : setup.items)
            if (item.propID == use.propID)
                metres += use.uses * item.speed * item.validSecond;
    // Rounding up comes before the penalty, which is multiplied in 64 bits. A length of 60 at
    // speed 10, plus one use of 5 a second for 4 seconds, makes 620; two hits at 50 leave 520.
    return std::max<std::int64_t>(static_cast<std::int64_t>(std::ceil(metres)) - std::int64_t{hits} * setup.penalty, 0);
}

} // namespace race
