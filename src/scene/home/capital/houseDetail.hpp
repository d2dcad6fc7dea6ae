// A building's detail: its holder and what it gives, and the one action on it, "Грабёж". On a residence the plunder
// is sent from here and shown as a confrontation; on a point the dispatch panel opens.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "scene/home/capital/battlefieldView.hpp"

namespace capital {

class HouseDetail : public Popup {
public:
    HouseDetail(BattlefieldView& view, BuildingRef building);

    /// Builds the content again from the model.
    void refresh();

private:
    BattlefieldViewModel& model() const { return view.model(); }
    void addHolder(Handle<Group> box, float top);
    void addResidence(Handle<Group> box, float top);
    void addPoint(Handle<Group> box, float top);
    /// Why the player may not plunder the residence; empty when he may.
    std::string plunderGate() const;
    void plunderResidence();
    void sendPlunder();
    void plunderPoint();
    /// More of an item, or the reason there can be none: the slider, the item's dialog or a toast. The offer goes
    /// when the capital renews and the item is no longer `isNeeded`.
    void offerItem(int propID, int cap, std::string_view purpose, std::string_view none,
                   std::function<bool()> isNeeded);

    BattlefieldView& view;
    BuildingRef building;
    Handle<Group> body;
};

} // namespace capital
