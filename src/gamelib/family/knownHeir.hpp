// The checked lookup of an heir whom an answer names.
#pragma once

#include "model/userModel.hpp"

namespace family {

/// Throws `BadAnswer` unless the id is that of one of `heirs`.
template <class Heirs = const std::map<int, Heir>>
auto& knownHeir(const Value& childID, Heirs& heirs = userModel().childs)
{
    const auto found = heirs.find(childID.int32());
    if (found == heirs.end())
        throw BadAnswer("an unknown heir");
    return found->second;
}

} // namespace family
