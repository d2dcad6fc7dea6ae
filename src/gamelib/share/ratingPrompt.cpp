/*
 * Opens the store's page when the occasion is switched on, the platform offers the operation and
 * no occasion is stored yet. Both public functions only translate their argument into an occasion
 * number for offerRating.
 */
#include "gamelib/share/ratingPrompt.hpp"

#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "engine/platform/nativeBridge.hpp"

namespace gUI {
namespace {

/// The occasions on which the page was opened.
constexpr StoredKey tEva{Shelf::data, "tEva"};
constexpr int lastOccasion = 8;

bool wasAskedBefore()
{
    // A mark under any of the eight numbers counts, so an earlier occasion rules out all later
    // ones.
    const Value& memo = storageData().get(tEva);
    for (int occasion = 1; occasion <= lastOccasion; ++occasion)
        if (memo[std::to_string(occasion)].flagOr())
            return true;
    return false;
}

void offerRating(int occasion)
{
    const std::vector<int>& switches = runtimeData().isOpenPinFen;
    // Occasions count from 1 and the list from 0: occasion 4 reads entry 3. An occasion beyond the
    // list's end counts as switched off.
    const bool isOn =
        occasion >= 1 && occasion <= std::ssize(switches) && switches[static_cast<std::size_t>(occasion - 1)] != 0;
    if (!isOn || occasion > lastOccasion || wasAskedBefore() ||
        !nativeBridge().has(NativeBridge::Operation::showGoToMarket))
        return;
    // Stored and saved before the page opens, so the mark is kept even if the player does not come
    // back to the game.
    storageData().set(tEva, {{std::to_string(occasion), true}});
    storageData().saveStroage();
    nativeBridge().showGoToMarket();
}

} // namespace

void isGameEvaluate(RatingOccasion occasion)
{
    offerRating(static_cast<int>(occasion));
}

void isGameEvaluateOffice(int officeLV)
{
    // Offices 2 to 6 are moved past the three other occasions: office 3 becomes 5.
    offerRating(officeLV >= 2 && officeLV <= 6 ? officeLV + 2 : officeLV);
}

} // namespace gUI
