// Which servants have fought today in one kind of fight. Each has one sortie, and one more after a restore.
#pragma once

#include "util/value.hpp"

#include <functional>

struct StoredKey;

namespace battle {

struct SortieRow {
    int servantID = 0;
    int timesUsed = 0;
    /// Off again after a restore.
    bool usedFlag = false;

    static SortieRow from(const Value& row);
};

enum class SortieStatus { free, usedOnce, usedUp };

struct SortieOrder {
    /// What the servants are ranked by, from a servant's id; the fight value with the state's bonus by default.
    std::function<Amount(int)> key;
    bool isAscending = false;
    /// Equal keys by id in the same direction as the keys, rather than by id ascending whatever the direction.
    bool tiesFollowDirection = false;

    /// In the direction that the picker has stored under `memo`.
    static SortieOrder stored(const StoredKey& memo, std::function<Amount(int)> key = {});
    /// By a servant's value for a landmark's attribute code, equal values by id in the same direction.
    static SortieOrder byAttribute(const StoredKey& memo, int prope);
};

/// The lists of servants are ids of those who are owned and not in exile.
class SortieList {
public:
    static SortieList from(const Value& rows);

    SortieStatus getServantStatus(int servantID) const;
    /// The free, then those used once, then those used twice.
    std::vector<int> getServantOrder(const SortieOrder& order) const;
    std::vector<int> getNotCombat(const SortieOrder& order) const;
    /// The free, with the weakest of those whose key reaches `toCover` first, the rest in the order's direction.
    std::vector<int> getNotCombat(const SortieOrder& order, Amount toCover) const;
    /// The first of these, or 0.
    int defaultChoice(const SortieOrder& order) const;

    void recordSortie(int servantID);
    void restore(int servantID);
    void clear() { rows.clear(); }

private:
    /// How often a servant whose last sortie stands has fought: 1 or 2. Otherwise 0.
    int isBattle(int servantID) const;

    std::vector<SortieRow> rows;
};

} // namespace battle
