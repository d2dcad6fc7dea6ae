/*
 * Keeps a row for each servant who has fought and derives from these rows who may still be sent
 * and in what order. The lists start from rankedCandidates, which sorts the player's servants by
 * the key of a SortieOrder, and are then grouped or filtered by the rows. recordSortie and restore
 * change the rows, so lists taken earlier do not show their effect.
 */
#include "gamelib/battle/sortieList.hpp"

#include "data/storageData.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/landmarkRules.hpp"

#include <algorithm>
#include <optional>

namespace battle {
namespace {

Amount keyOf(const SortieOrder& order, int servantID)
{
    return order.key ? order.key(servantID) : player::getServantFightValue(servantID);
}

// Each key is worked out once beforehand, not at every comparison of the sort. Descending order
// comes from negating the keys: 30 and 50 become -30 and -50, which puts 50 first.
std::vector<int> rankedCandidates(const SortieOrder& order)
{
    std::vector<int> ids = userModel().getNotExileServants();
    std::map<int, Amount> keys;
    for (const int id : ids)
        keys[id] = keyOf(order, id);
    const int tie = order.tiesFollowDirection && order.isAscending ? -1 : 1;
    std::ranges::sort(ids, {}, [&](int id) { return std::pair(order.isAscending ? keys[id] : -keys[id], tie * id); });
    return ids;
}

} // namespace

// A negative or missing count becomes 0, and the upper clamp leaves recordSortie ample room to add
// to it.
SortieRow SortieRow::from(const Value& row)
{
    return {.servantID = row.at(1).int32(),
            .timesUsed = std::clamp(row.at(2).int32Or(0), 0, INT16_MAX),
            .usedFlag = row.at(3).flagOr()};
}

SortieOrder SortieOrder::stored(const StoredKey& memo, std::function<Amount(int)> key)
{
    return {std::move(key), storageData().get(memo).flagOr()};
}

SortieOrder SortieOrder::byAttribute(const StoredKey& memo, int prope)
{
    // The stats are captured once, when the order is made, whereas the servant is looked up anew
    // at each call of the key.
    SortieOrder order = stored(memo, [stats = player::servantStats(), prope](int servantID) {
        return landmarkRules::builderValue(stats.getAttrs(userModel().servants.at(servantID)), prope);
    });
    order.tiesFollowDirection = true;
    return order;
}

SortieList SortieList::from(const Value& rows)
{
    SortieList list;
    list.rows = rows.map(SortieRow::from);
    return list;
}

SortieStatus SortieList::getServantStatus(int servantID) const
{
    const auto row = std::ranges::find(rows, servantID, &SortieRow::servantID);
    if (row == rows.end())
        return SortieStatus::free;
    // Comes before the flag, as a second sortie is final: a count of 1 is usedOnce with the flag
    // on and free with it off, but a count of 2 is usedUp either way.
    if (row->timesUsed > 1)
        return SortieStatus::usedUp;
    return row->usedFlag ? SortieStatus::usedOnce : SortieStatus::free;
}

int SortieList::isBattle(int servantID) const
{
    const auto row = std::ranges::find(rows, servantID, &SortieRow::servantID);
    return row != rows.end() && row->usedFlag && row->timesUsed <= 2 ? row->timesUsed : 0;
}

// Three passes over one ranking keep its order within each group. isBattle gives 0, 1 or 2 for
// everyone, so each servant is listed exactly once.
std::vector<int> SortieList::getServantOrder(const SortieOrder& order) const
{
    const std::vector<int> ranked = rankedCandidates(order);
    std::vector<int> ids;
    for (const int times : {0, 1, 2})
        std::ranges::copy_if(ranked, std::back_inserter(ids), [=, this](int id) { return isBattle(id) == times; });
    return ids;
}

std::vector<int> SortieList::getNotCombat(const SortieOrder& order) const
{
    std::vector<int> ids = rankedCandidates(order);
    for (const SortieRow& row : rows)
        if (row.usedFlag)
            std::erase(ids, row.servantID);
    return ids;
}

// Moves one servant to the front and leaves the rest as ranked: to cover 100, keys of 300, 150,
// 120 and 80 become 120, 300, 150, 80. Among equal keys the first in the order is taken, and when
// nobody reaches the amount the order stays as it was.
std::vector<int> SortieList::getNotCombat(const SortieOrder& order, Amount toCover) const
{
    std::vector<int> ids = getNotCombat(order);
    std::optional<std::pair<Amount, int>> weakest;
    for (const int id : ids)
        if (const Amount key = keyOf(order, id); key >= toCover && (!weakest || key < weakest->first))
            weakest = std::pair(key, id);
    if (weakest) {
        std::erase(ids, weakest->second);
        ids.insert(ids.begin(), weakest->second);
    }
    return ids;
}

int SortieList::defaultChoice(const SortieOrder& order) const
{
    const std::vector<int> ids = getNotCombat(order);
    return ids.empty() ? 0 : ids.front();
}

// A servant without a row gets one with a count of 0, which the lines below raise to 1.
void SortieList::recordSortie(int servantID)
{
    auto row = std::ranges::find(rows, servantID, &SortieRow::servantID);
    if (row == rows.end())
        row = rows.insert(row, {.servantID = servantID});
    ++row->timesUsed;
    row->usedFlag = true;
}

// Leaves the count alone, so that the next sortie makes it 2 and the servant is used up.
void SortieList::restore(int servantID)
{
    for (SortieRow& row : rows)
        if (row.servantID == servantID)
            row.usedFlag = false;
}

} // namespace battle
