// The tables of the tribunal's series of duels: the streak targets and their rewards, and the prices of the buffs.
// Both sides read them through these functions: the client to show and allow, the server to charge and reward.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

class TableSet;

struct YamenComboRow {
    static constexpr std::string_view table = "yamenCombo";

    int levelID = 0;
    /// Rival servants to beat in one series.
    int WinTimes = 0;

    static YamenComboRow from(const TableRecord& row)
    {
        return {.levelID = row["levelID"].int32(), .WinTimes = row["WinTimes"].int32()};
    }
};

/// The pool of a streak's card draw.
struct YamenComboRewardRow {
    static constexpr std::string_view table = "yamenCombo_reward";

    int levelID = 0;
    Awards rewardFormat;

    static YamenComboRewardRow from(const TableRecord& row)
    {
        return {.levelID = row["levelID"].int32(), .rewardFormat = awardsFrom(row["rewardFormat"])};
    }
};

/// Priced in gold while `star` is 0, else in stars.
struct BuffPrice {
    /// 1 attack, 2 skill, 3 health.
    int buffType = 0;
    /// The tier, 1 to 3.
    int levelID = 0;
    Amount gold = 0;
    Amount star = 0;

    bool isInStars() const { return star != 0; }
    static BuffPrice from(const TableRecord& row)
    {
        return {.buffType = row["buffType"].int32(),
                .levelID = row["levelID"].int32(),
                .gold = row["gold"].integer(),
                .star = row["star"].integer()};
    }
};

/// The prices of every duel after the first of a series.
struct YamenBuffRow : BuffPrice {
    static constexpr std::string_view table = "yamenBuff";
    static YamenBuffRow from(const TableRecord& row) { return {BuffPrice::from(row)}; }
};
/// The prices before the first rival servant of a series is beaten.
struct YamenBuffFirstRow : BuffPrice {
    static constexpr std::string_view table = "yamenBuff_first";
    static YamenBuffFirstRow from(const TableRecord& row) { return {BuffPrice::from(row)}; }
};

namespace servantDuel {

enum class BuffKind { attack = 1, skill, health };
constexpr int buffTiers = 3;

/// The rows of that offer, in table order; the first decides the price.
std::vector<BuffPrice> buffPrices(const TableSet& tables, bool isFirstDuel, int buffType, int tier);
/// Whether the first of them can be paid with that gold and those stars.
bool canPay(const std::vector<BuffPrice>& prices, Amount gold, Amount stars);

/// Every target, ascending.
std::vector<int> winTimes(const TableSet& tables);
/// The `ceil(streak / 3)`-th target, or that of the table's last row beyond them.
int getCurNeedWinNum(const TableSet& tables, int streak);
/// The pool of the last row whose target is `streak`; empty when none is.
Awards comboPool(const TableSet& tables, int streak);

} // namespace servantDuel
