// What the war pays: the bands of the final's and of the qualifiers' rankings, each with the own alliance's place, its
// ranking and the claim of its reward, and the exchange of the event's points.
#pragma once

#include "gamelib/eventKit/shopViewModel.hpp"
#include "gamelib/navigation/popup.hpp"
#include "scene/active/war/warViewModel.hpp"

namespace gUI {
class TabBar;
}
namespace ui {
class Button;
}
class Text;

namespace war {

/// After `listRanking` has answered; other popups open on `layer`. `onClose` runs once it has gone.
class WarAwardPopup : public Popup {
public:
    WarAwardPopup(WarViewModel& model, Handle<Group> layer, Callback<> onClose);

private:
    void show(int tab);
    void buildBands(int kind);
    void buildBar(int kind);
    void buildExchange();
    /// The exchange's shelves, from the counts that `exchangeModel` holds.
    void drawExchange();
    /// The status of the claim of that kind, once a second until it can no longer change.
    /// The first status, and then one a second.
    void refreshTypeFun(int kind);
    void refreshStateChange(int kind);
    void claim(int kind);
    void refreshRedFun(int tab);
    void openRanking(int kind);

    WarViewModel& model;
    Handle<Group> layer;
    Handle<gUI::TabBar> tabs;
    Handle<Group> page;
    Handle<Group> bar;
    Handle<ui::Button> claimButton;
    Handle<Text> status, timeLeft;
    std::shared_ptr<eventKit::ShopViewModel> exchangeModel;
    /// The award flags of the entry, as they were when the popup opened.
    bool isQualifierWaiting = false, isFinalWaiting = false;
};

/// A ranking of the war (1 qualifiers, "warRanking"; 2 final, "warFinalRanking"), with the own alliance below it; a row
/// opens its battle record.
class WarRankingPopup : public Popup {
public:
    WarRankingPopup(WarViewModel& model, Handle<Group> layer, int kind);
};

/// Opens on the final's tab.
Handle<WarAwardPopup> createWarAwardView(WarViewModel& model, Handle<Group> layer, Callback<> onClose);

} // namespace war
