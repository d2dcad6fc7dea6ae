// How a line of the alliance's record reads: who did it, and what.
#pragma once

#include "gamelib/widgets/recordStrip.hpp"
#include "scene/map/alliance/rows.hpp"

namespace alliance {

gUI::Record describe(const NoticeRecord& record);
gUI::Records describe(const std::vector<NoticeRecord>& records);

} // namespace alliance
