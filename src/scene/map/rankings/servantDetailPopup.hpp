// One servant of another player: his figure, attributes, and each book with the ability it gives.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/requests/servantDetail.hpp"

namespace rankings {

class ServantDetailPopup : public WindowPopup {
public:
    explicit ServantDetailPopup(const ServantDetailInfo& detail);

private:
    void addHeader(const ServantDetailInfo& detail);
    void addFigure(const ServantDetailInfo& detail);
    void addAttributes(const ServantDetailInfo& detail);
    void addBooks(const ServantDetailInfo& detail);
};

} // namespace rankings
