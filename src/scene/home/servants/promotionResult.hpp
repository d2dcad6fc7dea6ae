// The celebration of a servant's new title: his card, what has risen, and the new badge stamped over the old.
#pragma once

#include "gamelib/navigation/popup.hpp"

struct Servant;
struct ServantHonorRow;

namespace servants {

/// Named "promoted".
class PromotionResult : public Popup {
public:
    /// `shield` is let go once the badge has been stamped.
    PromotionResult(const Servant& servant, const Guard& shield);

    void dismiss() override;

private:
    void addChanges(int servantID, const ServantHonorRow& former, const ServantHonorRow& present);
    void changeBadge(int honorID, const Guard& shield);

    int fanfareChannel = 0;
};

} // namespace servants
