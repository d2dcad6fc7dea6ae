// The checked lookup of an heir whom an answer names.
#pragma once

#include "model/userModel.hpp"

namespace family {

/// Throws `BadAnswer` unless the id is that of one of `heirs`.
inline Heir& knownHeir(const Value& childID, std::map<int, Heir>& heirs = userModel().childs)
{
    const auto found = heirs.find(childID.int32());
    if (found == heirs.end())
        throw BadAnswer("an unknown heir");
    return found->second;
}

} // namespace family
