// The stocks of collections, and the requests that take and refill them.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "model/stateBonus.hpp"
#include "scene/home/collection/production.hpp"

namespace collection {

struct ProducingRow {
    int left = 0;
    /// The game time from which the running cool-down counts.
    Seconds stamp = 0;
    // These come only with the answer to a collection.
    int miracles = 0;
    Amount gained = 0;
    Amount foodSpent = 0;

    static ProducingRow from(const Value& row);
    static ProducingRow fromOneKey(const Value& row);
};

/// What a collection brought, cut into the portions in which it is shown.
struct Yield {
    std::vector<Amount> portions;
    int miracles = 0;
};

/// Portions of `each` and what is left over; a single one when `each` is 0.
std::vector<Amount> portionsOf(Amount gained, Amount each);

class ProducingViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    void reqProgress(const Production& production, Callback<const Yield&> onComplete);
    void reqOneKey(Callback<const PerProduction<Yield>&> onComplete);
    /// `onReread` runs once the collections have been read again, after the use lost its answer on the line.
    void reqRestore(const Production& production, int tokens, Callback<> onComplete, Callback<> onReread);

    // Why the server would refuse; empty when it would not.
    std::string_view obstacleTo(const Production& production) const;
    std::string_view obstacleToOneKey() const;

    int left(const Production& production) const { return producing[production.row].left; }
    /// Seconds until the next collection comes back.
    Seconds getProducingCool(const Production& production) const;
    /// Gives back every collection whose time has come, as the server counts them.
    void regenerate(const Production& production);

    const StateBonus& stateBonus() const;
    /// Of one collection, with the state's bonus.
    Amount yieldOf(const Production& production) const;
    Amount foodPerLevy() const;

private:
    void reread(Callback<> onRead);
    void credit(const Production& production, const ProducingRow& row);

    PerProduction<ProducingRow> producing;
};

} // namespace collection
