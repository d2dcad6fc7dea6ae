/*
 * Turns a character's picture toward the middle of the stage. facingOf looks the id up in fixed
 * tables, and getDirectionRole mirrors the figure when it would otherwise look away.
 */
#include "scene/map/ring/facing.hpp"

#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/figures/servantFigure.hpp"

#include <algorithm>
#include <array>

namespace ring {
namespace {

// The spans only refer to the constant arrays below and own nothing.
struct Facing {
    std::span<const int> front, left, right;
};

// Together the three adviser lists hold each id from 1 to 80 once, and the wife lists each id from
// 1 to 41. A new character needs an entry in one of them to be mirrored.
constexpr std::array adviserFront{1, 36, 41, 57};
constexpr std::array adviserLeft{2,  3,  5,  6,  7,  9,  10, 11, 12, 14, 15, 16, 19, 21, 22, 25, 28, 32, 33,
                                 37, 39, 43, 44, 47, 53, 54, 55, 60, 61, 62, 68, 69, 70, 71, 72, 75, 76};
constexpr std::array adviserRight{4,  8,  13, 17, 18, 20, 23, 24, 26, 27, 29, 30, 31, 34, 35, 38, 40, 42, 45, 46,
                                  48, 49, 50, 51, 52, 56, 58, 59, 63, 64, 65, 66, 67, 73, 74, 77, 78, 79, 80};
constexpr std::array wifeFront{1, 12, 19};
constexpr std::array wifeLeft{3, 4, 6, 8, 11, 13, 14, 15, 18, 20, 22, 23, 24, 25, 26, 28, 30, 33, 37, 38, 41};
constexpr std::array wifeRight{2, 5, 7, 9, 10, 16, 17, 21, 27, 29, 31, 32, 34, 35, 36, 39, 40};

const std::array facings{Facing{adviserFront, adviserLeft, adviserRight}, Facing{wifeFront, wifeLeft, wifeRight}};

bool holds(std::span<const int> ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

// Any kind other than 2 is looked up among the advisers.
std::optional<Stand> facingOf(int kind, int id)
{
    const Facing& facing = facings[kind == 2 ? 1 : 0];
    if (holds(facing.front, id))
        return Stand::centre;
    if (holds(facing.left, id))
        return Stand::left;
    if (holds(facing.right, id))
        return Stand::right;
    return std::nullopt;
}

Handle<Group> getDirectionRole(const DirectionRole& options)
{
    const auto holder = newGroup(options.parent, options.x, options.y);
    const Handle<Image> figure = options.kind == 2
                                     ? figures::wife::createFullBody(holder, {options.id, options.skinID})
                                     : figures::servant::createFullBody(holder, {options.id, options.skinID});
    // Adviser 2 looks left, so he is mirrored on the left side and unchanged on the right. An id
    // without an entry compares unequal and stays as drawn.
    const bool isMirrored =
        options.directionNow != Stand::centre && facingOf(options.kind, options.id) == options.directionNow;
    figure->setScale(isMirrored ? -options.scaleX : options.scaleX, options.scaleY);
    return holder;
}

} // namespace ring
