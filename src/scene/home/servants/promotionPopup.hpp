// The offer of a servant's next title, with what it costs.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"

struct ServantHonorRow;

namespace servants {

class DetailFrame;

/// Named "promotion", with the button "confirm". The servant must have a next title.
class PromotionPopup : public WindowPopup {
public:
    explicit PromotionPopup(DetailFrame& frame);

private:
    void addTitles(const ServantHonorRow& present, const ServantHonorRow& next);
    void addCosts(const ServantHonorRow& next);
    void promote();

    DetailFrame& frame;
};

} // namespace servants
