// A wife's wardrobe: her figure in the chosen look, above the carousel of all her looks.
#pragma once

#include "scene/home/wives/decor.hpp"

namespace wives {

class OutfitPage : public StagePopup {
public:
    explicit OutfitPage(int wifeID);
};

} // namespace wives
