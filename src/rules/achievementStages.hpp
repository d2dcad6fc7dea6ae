// When the next stage of an achievement may be claimed, as the archive shows it and the server grants it: stages are
// claimed one at a time, in order, each once the count reaches its target.
#pragma once

#include "rules/tables/rows/achieveRow.hpp"

namespace achievementStages {

/// Whether `progress` reaches the target of the stage after the `claimed` ones; never once all are claimed.
bool isNextDue(const std::vector<AchieveStage>& stages, int claimed, Amount progress);

} // namespace achievementStages
