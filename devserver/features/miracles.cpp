/*
 * Serves the control `miracle`: it raises a flag that makes the next roll a success and is cleared
 * by that roll.
 */
#include "devserver/features/miracles.hpp"

#include "devserver/core/registry.hpp"

namespace server {

void registerMiracles(Registry& registry)
{
    registry.control("miracle",
                     [](Context& context, const Arguments&) { context.today<MiraclesToday>().isNextCertain = true; });
}

} // namespace server
