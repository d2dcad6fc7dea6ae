// What the player last picked on a screen, newest first, remembered on the device for each role.
#pragma once

#include "util/value.hpp"

struct RecentPick {
    /// A servant's id or a player's number; two picks are the same when this is.
    std::int64_t id = 0;
    /// Only the lists of chased players keep one.
    std::optional<std::string> name;
};

/// One list of the memo. A feature declares its own: `constexpr RecentPicks proposalTargets{"lianYin"};`
struct RecentPicks {
    static constexpr int usualCap = 10;

    std::string_view listName;

    /// Those of the logged-in role.
    std::vector<RecentPick> all() const;
    bool holds(std::int64_t id) const;
    /// Puts the pick at the front and forgets the oldest beyond `cap`. It reaches the disk with the next save.
    void savaStorageDataNumber(const RecentPick& pick, int cap = usualCap) const;
    /// For a list kept for one contest at a time: `endTimes` holds, for each role, the end of the contest for which
    /// it was kept. Once that has passed, the list is emptied for every role, and the end of `contestEnd` is kept.
    void forgetEndedContest(std::string_view endTimes, Seconds contestEnd, Seconds now) const;
};
