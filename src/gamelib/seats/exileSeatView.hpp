// The screen that the exile and the laundry share: the seats, the rules, and the ways out and back.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "gamelib/seats/exilePopups.hpp"
#include "gamelib/seats/exileSeatTile.hpp"
#include "gamelib/seats/seatBoard.hpp"

namespace seats {

/// A screen derives from it, and names its own `Model`.
class ExileSeatView : public ViewOf<ExileSeatViewModel> {
protected:
    explicit ExileSeatView(const ExileLook& look) : look(look) {}

    virtual Handle<ExileSeatTile> createTile(Handle<Group> parent, int seatID) = 0;
    /// What the question before an exile says.
    virtual std::vector<ui::TextOptions> conditions() const = 0;
    virtual Handle<RecallPopup> showRecalled(int occupantID, Amount price) = 0;

private:
    void create() override;

    void addRules(Handle<Group> parent);
    void pickCandidate(Handle<ExileSeatTile> tile, int seatID);
    void confirmExile(int seatID, int occupantID);
    void offerRecall(Handle<ExileSeatTile> tile, int seatID);
    void refreshSeat(int seatID);

    const ExileLook& look;
    Handle<SeatBoard> board;
    Handle<Popup> list;
    Handle<Popup> confirmation;
};

} // namespace seats
