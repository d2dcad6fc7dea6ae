/*
 * Reads books, halos and skill levels from positions 1 and 2 of their pairs, and finds a servant's
 * books and halos by id.
 */
#include "rules/servant.hpp"

#include <algorithm>

namespace {

// Yields the first match as a pointer into the vector, which adding or removing elements may
// invalidate.
template <class Range, class Projection>
auto* findBy(Range& range, Projection projection, int id)
{
    const auto found = std::ranges::find(range, id, projection);
    return found == range.end() ? nullptr : &*found;
}

} // namespace

Book Book::from(const Value& pair)
{
    return {.bookID = pair.at(1).int32(), .bookLV = pair.at(2).int32()};
}

Halo Halo::from(const Value& pair)
{
    return {.haloID = pair.at(1).int32(), .haloLV = pair.at(2).int32()};
}

void Servant::initSkills(const Value& pairs)
{
    // Filled aside and then moved in, so old skills are replaced, not merged; a repeated id keeps
    // its last level.
    std::map<int, int> levels;
    for (const Value& pair : pairs.items())
        levels[pair.at(1).int32()] = pair.at(2).int32();
    skills = std::move(levels);
}

Book* Servant::findBook(int bookID)
{
    return findBy(books, &Book::bookID, bookID);
}

const Book* Servant::findBook(int bookID) const
{
    return findBy(books, &Book::bookID, bookID);
}

Halo* Servant::findHalo(int haloID)
{
    return findBy(halos, &Halo::haloID, haloID);
}

const Halo* Servant::findHalo(int haloID) const
{
    return findBy(halos, &Halo::haloID, haloID);
}
