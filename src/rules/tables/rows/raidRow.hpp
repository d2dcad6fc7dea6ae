// The raid's two daily windows: that of the army, then that of its leader.
#pragma once

#include "rules/tables/rows/eventShopRows.hpp"
#include "rules/tables/tableSchema.hpp"
#include "util/numlib.hpp"

struct RaidRow {
    static constexpr std::string_view table = "raid";

    /// Whole hours of the game day, 0 to 24.
    int pStart = 0;
    int pEnd = 0;

    static RaidRow from(const TableRecord& row)
    {
        return {.pStart = row["pStart"].int32(), .pEnd = row["pEnd"].int32()};
    }
};

/// One wave of the army, by its number from 1; the rows are the waves of a day.
struct LegionRow {
    static constexpr std::string_view table = "legion";

    /// The wave's full health.
    Amount power = 0;
    SharedText name;

    static LegionRow from(const TableRecord& row)
    {
        return {.power = row["power"].integer(), .name = row["name"].sharedText()};
    }
};

/// What raid points buy, by `sort` from 1: one reward, at a price that grows by `mutiple` with every exchange made.
struct RaidExchangeRow : eventShop::Exchange {
    static constexpr std::string_view table = "raidExchange";

    /// The price of a row that names none.
    static constexpr Amount defaultPrice = 100;

    double mutiple = 0;

    /// The price of the next exchange after so many, floored at each rise.
    Amount priceAfter(int exchanged) const
    {
        return numlib::sumNeedPoint({.needIntegral = integral, .hadExhange = exchanged, .mutiple = mutiple});
    }

    static RaidExchangeRow from(const TableRecord& row)
    {
        return {{.exchangeID = row["sort"].int32(),
                 .reward = AwardEntry::from(row["rewardFormat"]),
                 .integral = row["needIntegral"].integerOr(defaultPrice),
                 .limitTimes = row["maxTimes"].int32()},
                row["mutiple"].numberOr(0)};
    }
};
