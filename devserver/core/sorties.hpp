// Which servants have fought today in one kind of fight. Each has one sortie, and one more after a restore.
#pragma once

#include "devserver/core/context.hpp"

namespace server {

/// Keep it in a state of `today`.
struct Sorties {
    std::map<int, int> timesUsed;
    std::set<int> restored;

    /// Refuses a servant who is not there or has no sortie left.
    const Servant& send(const Role& role, int servantID)
    {
        require(role.servants.contains(servantID) && !role.exileServants.contains(servantID), "Нет такого советника");
        require(timesUsed[servantID]++ == 0 || restored.erase(servantID) > 0, "Советник уже сражался сегодня");
        return role.servants.at(servantID);
    }

    void restore(int servantID)
    {
        require(timesUsed[servantID] == 1 && restored.insert(servantID).second, "Этого советника нельзя вернуть");
    }

    Value rows() const
    {
        return Value::listOf(timesUsed, [this](const auto& used) {
            return Value::list(used.first, used.second, restored.contains(used.first) ? 0 : 1);
        });
    }

    SAVED(timesUsed, restored)
};

} // namespace server
