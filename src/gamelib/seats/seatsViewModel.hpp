// The seats of a screen on which servants or wives sit out a countdown, and the purchase of one more.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/seats.hpp"

namespace seats {

struct TimedSeatRow {
    /// Its position, from 1.
    int seatID = 0;
    /// A servant or a wife; 0 while it is free.
    int occupantID = 0;
    Seconds endsAt = 0;

    static TimedSeatRow from(const Value& row);

    bool isFree() const { return occupantID == 0; }
    Seconds left() const;
    bool isOver() const { return !isFree() && left() <= 0; }
};

bool isOwnServant(int servantID);
bool isOwnWife(int wifeID);

struct SeatTerms {
    std::string_view buyCmd;
    /// The field of the purchase's answer that begins with the gold that is left.
    std::string_view goldField;
    SeatPrice priceOf;
    bool (*isOwned)(int occupantID);
};

class SeatsViewModel : public ViewModel {
public:
    explicit SeatsViewModel(const SeatTerms& terms) : terms(terms) {}

    const std::vector<TimedSeatRow>& seats() const { return rows; }
    int seatCount() const { return static_cast<int>(rows.size()); }
    int occupiedCount() const;
    /// Throws BadAnswer when there is no such seat.
    const TimedSeatRow& seat(int seatID) const;
    bool isSeated(int occupantID) const;
    /// Nothing once the last seat has been bought.
    std::optional<Amount> nextSeatPrice() const;

    void reqAddSeat(Amount useGold, Callback<> onComplete);

protected:
    /// Takes an answer's whole list. Seats are never taken away, so a shorter one is malformed.
    void mapSeats(const Value& list);
    void occupy(int seatID, int occupantID, Seconds endsAt) { rows.at(seatID - 1) = {seatID, occupantID, endsAt}; }
    void vacate(int seatID) { occupy(seatID, 0, 0); }
    /// Takes the balance that an answer names, and reports the spending.
    static void settleGold(Amount balance, Amount useGold);

private:
    SeatTerms terms;
    std::vector<TimedSeatRow> rows;
};

} // namespace seats
