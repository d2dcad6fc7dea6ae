// The player's own outfits of each kind, with what they add, leading to their detail.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "scene/map/outfitHall/lingyangeViewModel.hpp"

namespace outfitHall {

class LingyangeView;

class MyOutfits : public WindowPopup {
public:
    MyOutfits(LingyangeViewModel& model, LingyangeView& hall);

private:
    void showType(SkinType type);

    LingyangeViewModel& model;
    LingyangeView& hall;
    Handle<Group> page;
};

/// The fragments that pay for outfits, over the exchange's list.
class FragmentExchange : public WindowPopup {
public:
    explicit FragmentExchange(LingyangeViewModel& model);

private:
    void showType(SkinType type, float scrolledTo = 0);
    void tick();
    void exchange(const Exchange& offer, Handle<Group> card);
    void celebrate(const Exchange& offer);

    LingyangeViewModel& model;
    SkinType shown = SkinType::servant;
    Seconds refreshAt = 0;
    bool isAsking = false;
    Handle<Group> page;
    Handle<Text> countdown;
    Handle<gUI::RowView> cards;
};

} // namespace outfitHall
