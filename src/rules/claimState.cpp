/*
 * Looks at the claim before the progress, which then no longer matters.
 */
#include "rules/claimState.hpp"

namespace claims {

State stateOf(Amount progress, Amount goal, bool isClaimed)
{
    if (isClaimed)
        return State::claimed;
    return progress >= goal ? State::ready : State::unmet;
}

} // namespace claims
