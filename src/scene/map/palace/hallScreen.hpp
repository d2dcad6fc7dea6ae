// The hall of one court title: its holders in turn, the daily bow, and the comments that run over it.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "scene/map/palace/barrage.hpp"
#include "scene/map/palace/palaceViewModel.hpp"
#include "ui/button.hpp"

namespace palace {

class HallScreen : public Popup {
public:
    HallScreen(PalaceViewModel& model, int honorID);

private:
    void show(std::size_t index);
    void turn(int step);
    void addHolder(const PalaceHolderRow& row);
    void refreshName();
    void addBowPanel();
    void bow();
    void refreshWelfare();
    void openCard(const PalaceHolderRow& row);
    void fetchComments();

    PalaceViewModel& model;
    int honorID;
    std::vector<PalaceHolderRow> holders;
    std::size_t shown = 0;
    HolderShown holder;
    Amount popularity = 0;

    /// Beneath the controls and the comments.
    Handle<Group> stand;
    Handle<Group> figure;
    Handle<Group> nameLine;
    Handle<ui::Button> bowButton;
    Handle<Image> bowStamp;
    Handle<Text> welfareText;
    Handle<Barrage> barrage;
};

} // namespace palace
