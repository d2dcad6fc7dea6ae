// Brings a resource folder up to date with an art folder.
#pragma once

#include "bake/data.hpp"

namespace bake {

struct Folders {
    Path art;
    Path resources;
    /// May be shared by checkouts that bake at the same time.
    Path cache;
};

struct Outcome {
    int baked = 0;
    int fromCache = 0;
    int unchanged = 0;
    int removed = 0;
    std::vector<std::string> errors;
};

/// Bakes all that it can. Of the files in the resource folder it removes only those that it once put there.
Outcome bakeAll(const Folders& folders);

} // namespace bake
