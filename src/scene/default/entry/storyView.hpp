// The story screen: the opening film, and then the mansion.
#pragma once

#include "gamelib/navigation/view.hpp"

namespace entry {

class StoryView : public ViewOf<> {
    void create() override;
};

} // namespace entry
