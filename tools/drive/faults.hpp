// An unreliable line: one answer in fifty is refused, dropped, cut short, delayed or mangled. A dropped or cut answer
// may come after the server has acted.
#pragma once

#include "devserver/server.hpp"
#include "util/random.hpp"

namespace drive {

struct Fault {
    server::Interception interception;
    double delayMillis = 0;
};

/// Mostly nothing.
Fault drawFault(Random& random);

} // namespace drive
