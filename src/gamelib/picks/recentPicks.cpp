/*
 * Keeps short lists of picks in device storage, each a record from user id to entries, so that
 * roles sharing a device don't mix. Every call reads storage afresh.
 */
#include "gamelib/picks/recentPicks.hpp"

#include "data/storageData.hpp"
#include "model/userModel.hpp"

#include <algorithm>

namespace {

std::string ownKey()
{
    return std::to_string(userModel().userID);
}

/// An entry is a bare id or an [id, name].
RecentPick pickFrom(const Value& entry)
{
    // List positions count from 1; unreadable ids become 0, which all() drops.
    if (entry.isList())
        return {entry.at(1).integerOr(0), entry.at(2).textOr()};
    return {.id = entry.integerOr(0)};
}

Value entryOf(const RecentPick& pick)
{
    return pick.name ? Value::list(pick.id, *pick.name) : Value(pick.id);
}

} // namespace

std::vector<RecentPick> RecentPicks::all() const
{
    auto picks = storageData().get({Shelf::recentPicks, listName})[ownKey()].map(pickFrom);
    // The file can hold anything.
    std::erase_if(picks, [](const RecentPick& pick) { return pick.id <= 0; });
    return picks;
}

bool RecentPicks::holds(std::int64_t id) const
{
    return std::ranges::count(all(), id, &RecentPick::id) > 0;
}

// Rebuilds the list around the new pick. With cap 3 and 5, 8, 2 stored, picking 8 gives 8, 5, 2,
// and picking 9 gives 9, 5, 8.
void RecentPicks::savaStorageDataNumber(const RecentPick& pick, int cap) const
{
    std::vector picks{pick};
    for (const RecentPick& older : all())
        if (older.id != pick.id && std::ssize(picks) < cap)
            picks.push_back(older);
    storageData().edit({Shelf::recentPicks, listName}).set(ownKey(), Value::listOf(picks, entryOf));
}

void RecentPicks::forgetEndedContest(std::string_view endTimes, Seconds contestEnd, Seconds now) const
{
    Value& ends = storageData().edit({Shelf::recentPicks, endTimes});
    if (!ends.isRecord())
        ends = Value::record();
    const Value& stored = ends[ownKey()];
    // A stored end that is no number is mended with this contest's.
    if (stored.isNumber() && stored.integer() > now)
        return;
    // Without a numeric end, nothing proves the list outdated, so it stays.
    if (stored.isNumber())
        storageData().set({Shelf::recentPicks, listName}, Value::record());
    ends.set(ownKey(), contestEnd);
}
