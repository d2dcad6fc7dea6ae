// One banquet while it runs: its host, score and time left, the guests at their seats, and the free seats that a
// visitor may take.
#pragma once

#include "engine/lists/scrollView.hpp"
#include "engine/text/text.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "scene/map/banquets/feastViewModel.hpp"

namespace banquets {

class FeastView;

class FeastHall : public Popup {
public:
    FeastHall(FeastViewModel& model, FeastView& view);

    /// After a seat has been taken: everything again, the score with a pulse when asked.
    void refresh(bool isPulsed = false);
    /// Shows the score as it was before the summary's arrivals, and then rises to the whole.
    void riseToScore(Amount from);
    /// Shakes a seat, and then runs `then`.
    void shake(int seat, Callback<> then);
    void leave();

private:
    void refTop(bool isPulsed);
    void refDown();
    void refDesk();
    void addSeat(int seat);
    void scrollToSeat();
    void playIntro();

    FeastViewModel& model;
    FeastView& view;
    const FeastBaseRow* kind = nullptr;
    bool mayJoin = false;
    Handle<ScrollView> floor;
    Handle<Group> desks;
    Handle<Group> header;
    Handle<Text> txtValue;
    Handle<Group> guestList;
    std::map<int, Handle<Group>> seats;
};

} // namespace banquets
