// The capital's arithmetic that the client and the server both follow: enthusiasm that comes back by the hour, what a
// resource point produces and how long its collection runs, and the key under which a held point is remembered.
#pragma once

#include "rules/tables/rows/capitalRows.hpp"
#include "util/value.hpp"

class TableSet;

namespace capital {

enum class Kind { residence = 0, culture = 1, politics = 2, trade = 3 };
constexpr int levelCount = 7;
constexpr Seconds secondsPerHour = 3600;

/// The hourly enthusiasm and its limit, of a residence level or of a player without one.
struct EnergyRates {
    Amount perHour = 0;
    Amount limit = 0;

    bool operator==(const EnergyRates&) const = default;
};
/// `houseLevel` -1 is no residence; a level the table lacks counts as none too.
EnergyRates residenceRates(const TableSet& tables, int houseLevel, EnergyRates withoutResidence);

struct Enthusiasm {
    Amount energy = 0;
    /// The game time of the last hourly step; always a whole number of hours after what the server sent.
    Seconds lastSettlement = 0;

    bool operator==(const Enthusiasm&) const = default;
};
/// Credits the whole hours since the last step, up to the limit; at or above it the energy stays as it is, but the
/// step still moves on.
Enthusiasm recover(Enthusiasm enthusiasm, EnergyRates rates, Seconds now);

/// The point table's row of an institute's level, from 0; null when the table lacks it.
const ResConfigRow* pointRow(const TableSet& tables, int institute, int level);

/// The units of a whole collection.
Amount allUnits(const ResConfigRow& row);
/// The units still to be produced: all of them while the point has no end, none once the end has passed.
Amount surplusUnits(const ResConfigRow& row, Seconds end, Seconds now);
/// The units produced since the last collection. Production stops at the collection's end (0 for none).
Amount awaitingUnits(const ResConfigRow& row, Seconds start, Seconds last, Seconds end, Seconds now);
/// The seconds into the unit being produced, and the seconds of a unit.
std::pair<Seconds, Seconds> unitProgress(const ResConfigRow& row, Seconds start, Seconds now);

/// The institute, the level and the position written one after the other: 1, 3 and 5 give 135.
std::int64_t holdingKey(int institute, int level, int position);

} // namespace capital
