// The points shop of the banquets: offers for banquet points, and their paid renewal.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/labels.hpp"
#include "scene/map/banquets/feastViewModel.hpp"

namespace banquets {

class ShopPopup : public WindowPopup {
public:
    explicit ShopPopup(FeastViewModel& model);

private:
    void refresh();
    void addOffer(Handle<Group> cell, const ExchangeRow& offer);
    void exchange(const ExchangeRow& offer, Handle<Group> cell);
    void renew();

    FeastViewModel& model;
    Handle<gUI::ValueLine> points;
    Handle<Group> grid;
    Handle<Text> renewals;
};

} // namespace banquets
