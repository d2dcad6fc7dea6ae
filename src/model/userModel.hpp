// The player record from role login to the next server choice, with its signals and the screens' memos.
// What follows from the record and the tables is in the headers beside this one.
#pragma once

#include "model/playerRecord.hpp"
#include "util/service.hpp"
#include "util/signal.hpp"

#include <concepts>
#include <typeindex>

class UserModel : public Service<UserModel>, public PlayerRecord {
public:
    /// The record and the memos are back at their defaults.
    Signal<> wasReset;
    /// The record has changed: once at the end of each edit, however many changes it made.
    Signal<> changed;
    /// As an award is applied, with its entries; costs have negative amounts. `changed` follows when the edit ends.
    Signal<const Awards&> awarded;
    /// The role is in the game. Features take their own fields from the answer here, and throw on none of them.
    Signal<const Value&> loginMapped;

    /// The funnel points already sent: account id → server id → point ids. It outlives every reset.
    Value buryPoint = Value::record();

    /// Forgets the role and the account.
    void init();
    /// Binds the record and the stored preferences to an account.
    void setGuid(std::string account);
    /// Ends at the next reset. An answer that arrives after it belongs to another role.
    Owner visit() const { return *presentVisit; }

    /// A feature's own state between visits to its screens: made on first use, forgotten at a reset.
    template <class Memo>
    Memo& sceneData()
    {
        std::shared_ptr<void>& memo = memos[typeid(Memo)];
        if (!memo)
            memo = std::make_shared<Memo>();
        return *static_cast<Memo*>(memo.get());
    }

    /// Runs `change`, which edits the record, and then emits `changed` once. Edits and the operations below that
    /// `change` makes join this one, so an answer that changes several things is one signal. What `change` did
    /// before it threw stays in the record, so `changed` is emitted then too.
    template <std::invocable Change>
    void edit(Change&& change)
    {
        ++openEdits;
        try {
            std::forward<Change>(change)();
        } catch (...) {
            closeEdit();
            throw;
        }
        closeEdit();
    }

    /// Applies what the server has granted.
    void award(const Awards& awards);
    void award(const AwardEntry& entry) { award(Awards{entry}); }
    /// Applies what the server has taken; costs have positive amounts.
    void reduce(const Awards& costs) { award(scaled(costs, -1)); }
    void reduce(const AwardEntry& cost) { award(cost.times(-1)); }
    /// Takes an answer's new total of a resource (soldiers to experience) or an item.
    void setTotal(const AwardEntry& total);

    /// Makes exactly these wives the player's; those already owned keep their state.
    void initUnlockWife(const std::vector<int>& wifeIDs);

private:
    void closeEdit();

    /// Edits under way, one within another; the outermost emits `changed` as it ends.
    int openEdits = 0;
    std::unique_ptr<Lifetime> presentVisit = std::make_unique<Lifetime>();
    std::map<std::type_index, std::shared_ptr<void>> memos;
};

inline UserModel& userModel()
{
    return UserModel::instance();
}

template <class Memo>
Memo& sceneData()
{
    return userModel().sceneData<Memo>();
}
