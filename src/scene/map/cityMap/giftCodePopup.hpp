// Exchanges gift codes for their rewards; it stays open for the next code.
#pragma once

#include "engine/text/textField.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/map/cityMap/mapViewModel.hpp"

namespace cityMap {

class GiftCodePopup : public WindowPopup {
public:
    explicit GiftCodePopup(MapViewModel& model);

    void dismiss() override;

private:
    void exchange();
    void celebrate(const Awards& awards);

    MapViewModel& model;
    Handle<TextField> field;
};

} // namespace cityMap
