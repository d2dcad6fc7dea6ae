// The banquets' street: the player's own banquet house, the houses of other hosts, the visits left and the doors to
// the messages, the points shop, the ranking and the search.
#pragma once

#include "engine/lists/scrollView.hpp"
#include "engine/text/text.hpp"
#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/labels.hpp"
#include "scene/map/banquets/feastViewModel.hpp"

namespace banquets {

class FeastView : public ViewOf<FeastViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "assets/image/scene/feast/street.jpg";

    /// Redraws what follows the own banquet and the visits.
    void refOpenFeast();
    /// Opens the banquet that the model holds.
    void openHall();

private:
    void create() override;

    void addOwnHouse();
    void addBubbles();
    void addBottomBar();
    void refreshHouse();
    void addHouse(const FeastSlotRow& row, Point at);
    void buyVisit();
    void startGuests();

    Handle<Text> ownBubble;
    Handle<gUI::ValueLine> subNum;
    Handle<Group> street;
    Handle<ScrollView> streetView;
    Handle<Group> walkers;
};

} // namespace banquets
