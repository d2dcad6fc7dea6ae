// The player record from role login to the next server choice, with its signals and the screens' memos.
// What follows from the record and the tables is in the headers beside this one.
#pragma once

#include "model/playerRecord.hpp"
#include "util/service.hpp"
#include "util/signal.hpp"

#include <concepts>
#include <typeindex>

/// The record is read through `userModel()`, which is const, and written only inside `edit`, which hands it out
/// writable and tells every screen when it ends: a change that no screen hears of does not compile.
class UserModel : public Service<UserModel>, public PlayerRecord {
public:
    /// The record and the memos are back at their defaults.
    mutable Signal<> wasReset;
    /// The record has changed: once at the end of each edit, however many changes it made.
    mutable Signal<> changed;
    /// As an award is applied, with its entries; costs have negative amounts. `changed` follows when the edit ends.
    mutable Signal<const Awards&> awarded;
    /// The role is in the game. Features take their own fields from the answer here, and throw on none of them.
    mutable Signal<const Value&> loginMapped;

    /// The funnel points already sent: account id → server id → point ids. It outlives every reset, and is no part of
    /// the record.
    mutable Value buryPoint = Value::record();

    /// Forgets the role and the account.
    void init() const;
    /// Binds the record and the stored preferences to an account.
    void setGuid(std::string account) const;
    /// Ends at the next reset. An answer that arrives after it belongs to another role.
    Owner visit() const { return *presentVisit; }

    /// A feature's own state between visits to its screens: made on first use, forgotten at a reset.
    template <class Memo>
    Memo& sceneData() const
    {
        std::shared_ptr<void>& memo = memos[typeid(Memo)];
        if (!memo)
            memo = std::make_shared<Memo>();
        return *static_cast<Memo*>(memo.get());
    }

    /// Runs `change` with the record to write, and then emits `changed` once. Edits and the operations below that
    /// `change` makes join this one, so an answer that changes several things is one signal; a `change` that only
    /// makes such operations takes no record. What `change` did before it threw stays in the record, so `changed` is
    /// emitted then too.
    template <class Change>
        requires std::invocable<Change, PlayerRecord&> || std::invocable<Change>
    void edit(Change&& change) const
    {
        ++openEdits;
        try {
            if constexpr (std::invocable<Change, PlayerRecord&>)
                std::forward<Change>(change)(static_cast<PlayerRecord&>(instance()));
            else
                std::forward<Change>(change)();
        } catch (...) {
            closeEdit();
            throw;
        }
        closeEdit();
    }

    /// Applies what the server has granted.
    void award(const Awards& awards) const;
    void award(const AwardEntry& entry) const { award(Awards{entry}); }
    /// Applies what the server has taken; costs have positive amounts.
    void reduce(const Awards& costs) const { award(scaled(costs, -1)); }
    void reduce(const AwardEntry& cost) const { award(cost.times(-1)); }
    /// Takes an answer's new total of a resource (soldiers to experience) or an item.
    void setTotal(const AwardEntry& total) const;

    /// Sets the game time at which the uptime was 0. Screens follow the clock by their own timers, so this alone of
    /// the record's changes tells none of them.
    void setClock(Seconds serverTime) const { instance().serverTime = serverTime; }
    /// Takes the order of the requests that an answer brings back. Only the next request reads it, so this too tells
    /// no screen: every answer brings a new one.
    void setRequestOrder(std::int64_t order, std::int64_t crossOrder) const
    {
        instance().hmVer = order;
        instance().hmVer_RC = crossOrder;
    }

    /// Makes exactly these wives the player's; those already owned keep their state.
    void initUnlockWife(const std::vector<int>& wifeIDs) const;

private:
    void closeEdit() const;

    /// Edits under way, one within another; the outermost emits `changed` as it ends.
    mutable int openEdits = 0;
    mutable std::unique_ptr<Lifetime> presentVisit = std::make_unique<Lifetime>();
    mutable std::map<std::type_index, std::shared_ptr<void>> memos;
};

inline const UserModel& userModel()
{
    return UserModel::instance();
}

template <class Memo>
Memo& sceneData()
{
    return userModel().sceneData<Memo>();
}
