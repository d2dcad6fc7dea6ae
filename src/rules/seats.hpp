// The timed seats of the college, the exile and the laundry: their tables, found by the seat's id, and their prices.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSet.hpp"

struct CollegeSeatRow {
    static constexpr std::string_view table = "collegeSeat";

    Amount gold = 0;
    Seconds seconds = 0;
    /// What a study brings. Its servant awards name nobody: they go to whoever sits there.
    Awards rewardFormat;

    static CollegeSeatRow from(const TableRecord& row)
    {
        return {.gold = row["gold"].integer(),
                .seconds = row["seconds"].integer(),
                .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};

struct SeatPriceRow {
    Amount gold = 0;
};

struct ExileSeatRow : SeatPriceRow {
    static constexpr std::string_view table = "exileSeatConsumeConfig";

    static ExileSeatRow from(const TableRecord& row) { return {{row["gold"].integer()}}; }
};

struct WifeSeatRow : SeatPriceRow {
    static constexpr std::string_view table = "wifeSeatConsumeConfig";

    static WifeSeatRow from(const TableRecord& row) { return {{row["gold"].integer()}}; }
};

/// In gold; nothing for a seat beyond the last.
template <class Row>
std::optional<Amount> seatPrice(const TableSet& tables, int seatID)
{
    const auto table = tables.table<Row>();
    const Row* row = table.find(seatID);
    return row ? std::optional(row->gold) : std::nullopt;
}
using SeatPrice = std::optional<Amount> (*)(const TableSet& tables, int seatID);

/// Every begun day that is left of an exile costs the full daily price.
constexpr Amount recallPrice(Seconds left, Amount goldPerDay)
{
    constexpr Seconds day = 86400;
    return left > 0 && goldPerDay > 0 ? (left + day - 1) / day * goldPerDay : 0;
}
