/*
 * Makes the numbered calls in steps, each step booking the next through the group and sharing one
 * work record with it.
 */
#include "ui/delayToFunc.hpp"

namespace gFunc {
namespace {

void runStep(const std::shared_ptr<const SpreadWork>& work, int first)
{
    const int end = first + std::max(1, work->doTimes);
    // The group is checked before each call, since the previous one may have removed it.
    for (int count = first; count < end && work->group; ++count) {
        // With 4 calls, 2 a step, this is reached in the third step.
        if (count > work->totalTimes)
            return tryCall(work->onComplete);
        tryCall(work->delayFunc, count);
    }
    if (work->group)
        work->group->after(work->time, [work, end] { runStep(work, end); });
}

} // namespace

void delayToFunc(SpreadWork work)
{
    runStep(std::make_shared<const SpreadWork>(std::move(work)), 1);
}

} // namespace gFunc
