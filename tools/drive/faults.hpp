// An unreliable line: one answer in fifty is refused, dropped, delayed or mangled.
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
