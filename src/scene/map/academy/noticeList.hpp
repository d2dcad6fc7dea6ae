// The log of a study room: who came, who was pushed out, who put on a protective suit.
#pragma once

#include "engine/lists/scrollView.hpp"
#include "scene/map/academy/rows.hpp"

namespace academy {

/// Named "notices".
Handle<ScrollView> createNoticeList(Handle<Group> parent, Rect area, const std::vector<AcademyNoticeRow>& notices);

} // namespace academy
