// The part of the holdings that a client knows after its login, and after the screens it has entered.
#pragma once

#include "rules/holdings.hpp"

/// The fields that the login tells, with those that begin with one of `alsoTold`.
inline Value holdingsTold(const Holdings& holdings, std::initializer_list<std::string_view> alsoTold = {})
{
    const Value all = holdingsOf(holdings);
    Value told = Value::record();
    for (const auto& [name, number] : all.fields())
        if (isInLoginHoldings(name) ||
            std::ranges::any_of(alsoTold, [&](auto start) { return name.starts_with(start); }))
            told.set(name, number);
    return told;
}
