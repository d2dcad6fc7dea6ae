// Spreads work, such as building a long list, over frames.
#pragma once

#include "engine/display/displayObject.hpp"

namespace gFunc {

struct SpreadWork {
    /// The work stops, without `onComplete`, when this is removed.
    Handle<DisplayObject> group;
    int totalTimes = 0;
    /// Calls in a step. The first step runs at once.
    int doTimes = 1;
    /// Between steps.
    Millis time = 1;
    /// With 1, 2, 3 and so on.
    Callback<int> delayFunc;
    /// In the first step that finds no more to do.
    Callback<> onComplete;
};

void delayToFunc(SpreadWork work);

} // namespace gFunc
