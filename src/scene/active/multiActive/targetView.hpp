// The target of a universal event: its picture by the hour, the slot of the item in use, the use and its
// animation, the top ranks and the ticker of what players have won.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "scene/active/multiActive/multiActiveViewModel.hpp"
#include "ui/button.hpp"

namespace multiActive {

class MultiActiveView;

class TargetView : public Popup {
public:
    TargetView(MultiActiveView& screen, MultiActiveViewModel& model, std::optional<int> shopPropID);

private:
    void drawTarget();
    /// The slot takes the given item, else the one chosen in the bag, else the first held.
    void refreshSlot(std::optional<int> propID = {});
    void tapSlot();
    void use();
    void playUse(int propID);
    /// After the result, or after the kill text.
    void restore();
    void showRanks(RankKind kind);
    void refreshNotice();
    const AllpowerfulRow& config() const;

    MultiActiveView& screen;
    MultiActiveViewModel& model;
    const int activeID;
    std::optional<int> shopPropID;
    Handle<Group> target;
    Handle<Group> imgRole;
    Handle<Group> slot;
    Handle<ui::Button> btnUse;
    Handle<Group> ranks;
    Handle<Group> ticker;
    Handle<Group> tickerStrip;
    float tickerEnd = 0;
    Timer tmr;
    std::optional<int> slotItem;
    bool isSlotRefreshed = false;
    RankKind shownRanks = RankKind::personal;
};

} // namespace multiActive
