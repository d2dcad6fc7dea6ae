/*
 * Exchanges the exile's commands with the server and brings the local state in line before
 * reporting back. The command and field names, and the set that holds the exiled, come from the
 * ExileTerms, so one code serves several screens.
 */
#include "gamelib/seats/exileSeatViewModel.hpp"

#include "model/userModel.hpp"

namespace seats {

ExileConfig ExileConfig::from(const Value& row)
{
    // The columns are read by position, and column 0 is not used: a row of 7, 3, 50, 10 gives 3
    // days, 50 gold per day and 10 kept.
    return {.days = row.at(1).int32(), .goldPerDay = row.at(2).int32(), .kept = row.at(3).int32()};
}

void ExileSeatViewModel::reqEnter(Callback<> onEntered)
{
    call({{"cmd", terms.enterCmd}}, [=, this](const Value& answer) {
        exileConfig = ExileConfig::from(answer[terms.configField]);
        mapSeats(answer[terms.seatsField]);
        onEntered();
    });
}

void ExileSeatViewModel::reqExile(int seatID, int occupantID, Callback<> onComplete)
{
    Value request{{"cmd", terms.exileCmd}, {"seatID", seatID}};
    request.set(terms.occupantField, occupantID);
    call(std::move(request), [=, this](const Value& answer) {
        // Seats and the set of the exiled are both updated before onComplete, which may read
        // either.
        mapSeats(answer[terms.seatsField]);
        userModel().edit([&](PlayerRecord& record) { (record.*terms.exiled).insert(occupantID); });
        onComplete();
    });
}

void ExileSeatViewModel::reqRecall(int seatID, Amount useGold, Callback<> onComplete)
{
    call({{"cmd", terms.recallCmd}, {"seatID", seatID}}, [=, this](const Value& answer) {
        const Amount balance = terms.goldAfterRecall(answer);
        // Must precede vacate, as the occupant's ID is still read from the seat here.
        userModel().edit([&](PlayerRecord& record) { (record.*terms.exiled).erase(seat(seatID).occupantID); });
        vacate(seatID);
        settleGold(balance, useGold);
        onComplete();
    });
}

} // namespace seats
