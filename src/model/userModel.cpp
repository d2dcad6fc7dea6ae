/*
 * Writes the player record and decides when its listeners hear of it. Changes run inside `edit`,
 * whose nested calls are counted, and `closeEdit` emits `changed` when the outermost one ends.
 * Awards and recounted totals both go through `applyAward`.
 */
#include "model/userModel.hpp"

#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "model/timelib.hpp"
#include "rules/awarding.hpp"
#include "rules/tables/rows/wifeRow.hpp"
#include "rules/wifeRules.hpp"

void UserModel::init() const
{
    // Replacing the lifetime ends the old visit before any field is cleared.
    presentVisit = std::make_unique<Lifetime>();
    // Assigns only the `PlayerRecord` part, so the signals and `buryPoint` survive.
    static_cast<PlayerRecord&>(instance()) = {};
    // A memo may ask for another as it goes.
    std::exchange(memos, {}).clear();
    wasReset.emit();
}

void UserModel::setGuid(std::string account) const
{
    edit([&](PlayerRecord& record) { record.guid = std::move(account); });
    storageData().bindAccount(guid);
}

void UserModel::closeEdit() const
{
    if (--openEdits == 0)
        changed.emit();
}

void UserModel::award(const Awards& awards) const
{
    edit([&](PlayerRecord& record) {
        const Seconds now = timelib::getCurTime();
        for (const AwardEntry& entry : awards) {
            // A grown count is the sign that this entry brought a new servant, not one already
            // owned.
            const std::size_t servantsBefore = servants.size();
            applyAward(serverData().tables(), record, entry, now);
            if (servants.size() > servantsBefore) {
                record.unLockServantList.push_back(entry.id);
                record.needShowServantRed.push_back(entry.id);
            }
        }
        awarded.emit(awards);
    });
}

void UserModel::setTotal(const AwardEntry& total) const
{
    edit([&](PlayerRecord& record) {
        if (total.kind == AwardKind::item) {
            // Unlike an award, a recount leaves the item's lifetime alone.
            record.props[total.id].number = total.amount;
        } else {
            AwardEntry difference = total;
            // Turns the total into a change: 500 against 420 held applies 80, and a lower total
            // applies a negative amount.
            difference.amount -= getCurNumber(total);
            applyAward(serverData().tables(), record, difference, timelib::getCurTime());
        }
    });
}

void UserModel::initUnlockWife(const std::vector<int>& wifeIDs) const
{
    edit([&](PlayerRecord& record) {
        const TableSet& tables = serverData().tables();
        std::erase_if(record.wives, [&](const auto& owned) { return std::ranges::count(wifeIDs, owned.first) == 0; });
        for (const int wifeID : wifeIDs)
            if (!wives.contains(wifeID) && tables.find<WifeRow>(wifeID))
                record.wives.emplace(wifeID, newWife(tables, wifeID));
    });
}
