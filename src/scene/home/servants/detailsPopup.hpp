// Where each of a servant's attributes comes from, and his story.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"

struct Servant;

namespace servants {

/// Named "breakdown".
class DetailsPopup : public WindowPopup {
public:
    explicit DetailsPopup(const Servant& servant);
};

} // namespace servants
