// The small window that names an award and describes it.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "rules/award.hpp"

namespace gUI {

/// For a resource, an item, a servant, a wife or an outfit item; any other kind opens nothing. It is named "detail".
Handle<Popup> createAwardDetail(const AwardEntry& award);

} // namespace gUI
