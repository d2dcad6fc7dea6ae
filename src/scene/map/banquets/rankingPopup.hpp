// The players of the server by their banquet scores.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/labels.hpp"
#include "scene/map/banquets/feastViewModel.hpp"

namespace banquets {

class RankingPopup : public WindowPopup {
public:
    explicit RankingPopup(const FeastViewModel& model);
};

} // namespace banquets
