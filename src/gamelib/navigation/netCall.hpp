// The line's call that a screen's call options make, for the shared requests that take such options too.
#pragma once

#include "gamelib/navigation/viewModel.hpp"

/// The call of `data` as `options` ask; its callbacks keep alive what they capture themselves.
NetCall netCallOf(Value data, Callback<const Value&> ackFunc, CallOptions options);
