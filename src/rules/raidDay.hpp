// The raid's day: the army's window, then that of its commander, each set in whole hours of the game day. What the
// city map, the raid's screens and the server all read of the clock is this one table.
#pragma once

#include "rules/tables/rows/raidRow.hpp"
#include "util/value.hpp"

#include <span>
#include <string_view>

namespace raidDay {

/// What the server refuses with, and the screens say, once a window has ended.
constexpr std::string_view armyOver = "Атака монгольского войска закончилась";
constexpr std::string_view bossOver = "Событие «Карательный поход на Хорзана» уже завершилось";

/// The game time at which the day of `now` ends: the next multiple of a day, the following one at an exact multiple.
Seconds dayEnd(Seconds now);

/// The six moments of one raid day.
struct RaidDayTable {
    Seconds dayEnd = 0;
    /// One second after the day began.
    Seconds dayStart = 0;
    Seconds armyStart = 0;
    Seconds armyEnd = 0;
    Seconds bossStart = 0;
    Seconds bossEnd = 0;

    bool operator==(const RaidDayTable&) const = default;
};

/// The day of `now`, from the army's window and the boss's, in that order. A missing window stays at the day's end.
RaidDayTable dayTable(Seconds now, std::span<const RaidRow> windows);

/// Whether a window runs at `now`, both bounds excluded.
bool isRunning(const RaidDayTable& day, Seconds now);

/// Where one window stands.
enum class Phase { before = 1, running = 2, after = 3 };
Phase armyPhase(const RaidDayTable& day, Seconds now);
Phase bossPhase(const RaidDayTable& day, Seconds now);

} // namespace raidDay
