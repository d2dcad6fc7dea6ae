/*
 * Builds picture paths from an attribute's number, and lays star images out in a centred grid.
 */
#include "gamelib/figures/bookIcon.hpp"

#include "gamelib/widgets/marks.hpp"
#include "ui/layout.hpp"

#include <fmt/format.h>

namespace figures {

std::string bookIconPath(Attribute specialty, BookSize size)
{
    return fmt::format("assets/image/{}/{}.png", size == BookSize::small ? "book/icon" : "servant/ability",
                       static_cast<int>(specialty));
}

Handle<Image> createBookIcon(Handle<Group> parent, Attribute specialty, BookSize size)
{
    return newImage(parent, bookIconPath(specialty, size));
}

Handle<Group> createStars(Handle<Group> parent, int count, float starSize)
{
    constexpr int starsInRow = 7;
    const auto group = newGroup(parent);
    layout::Objects stars;
    for (int index = 0; index < count; ++index)
        stars.push_back(newImageRect(group, gUI::mark::star, {starSize, starSize}));
    // The clamp keeps the columns between 1 and 7: three stars get three columns, ten get seven
    // and a second row of three, and a count of zero still asks for one column over an empty list.
    layout::grid(stars, {.columns = std::clamp(count, 1, starsInRow), .gap = 0, .anchor = anchor::center});
    return group;
}

} // namespace figures
