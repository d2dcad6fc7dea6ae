/*
 * Holds a list in which the seat with id n lies at index n - 1, and the lookups and writes by id
 * rely on that. mapSeats checks it for a whole answer before the list is swapped in, and
 * reqAddSeat keeps it by appending a free row with the next id. The terms given at construction
 * supply the command, the price lookup and the ownership test.
 */
#include "gamelib/seats/seatsViewModel.hpp"

#include "data/serverData.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"

namespace seats {

TimedSeatRow TimedSeatRow::from(const Value& row)
{
    return {.seatID = row.at(1).int32(), .occupantID = row.at(2).int32(), .endsAt = row.at(3).int32()};
}

Seconds TimedSeatRow::left() const
{
    return endsAt - timelib::getCurTime();
}

bool isOwnServant(int servantID)
{
    return userModel().servants.contains(servantID);
}

bool isOwnWife(int wifeID)
{
    return userModel().wives.contains(wifeID);
}

int SeatsViewModel::occupiedCount() const
{
    return seatCount() - static_cast<int>(std::ranges::count_if(rows, &TimedSeatRow::isFree));
}

const TimedSeatRow& SeatsViewModel::seat(int seatID) const
{
    if (seatID < 1 || seatID > seatCount())
        throw BadAnswer("no such seat");
    return rows[seatID - 1];
}

bool SeatsViewModel::isSeated(int occupantID) const
{
    return std::ranges::count(rows, occupantID, &TimedSeatRow::occupantID) > 0;
}

std::optional<Amount> SeatsViewModel::nextSeatPrice() const
{
    return terms.priceOf(serverData().tables(), seatCount() + 1);
}

void SeatsViewModel::reqAddSeat(Amount useGold, Callback<> onComplete)
{
    call({{"cmd", terms.buyCmd}}, [=, this](const Value& answer) {
        // The balance comes from the answer, while the logged spending is the price that the
        // caller passed. Both the gold and the new row are settled before the completion runs.
        settleGold(answer[terms.goldField].at(1).integer(), useGold);
        rows.push_back({.seatID = seatCount() + 1});
        onComplete();
    });
}

void SeatsViewModel::mapSeats(const Value& list)
{
    auto sent = list.map(TimedSeatRow::from);
    if (sent.size() < rows.size())
        throw BadAnswer("seats are missing");
    for (int position = 0; const TimedSeatRow& row : sent) {
        // ++position runs first, so the price is asked for the position just reached. Ids 1, 3
        // fail at the second row, where 3 is not 2.
        const bool isKnown = row.seatID == ++position && terms.priceOf(serverData().tables(), position);
        if (!isKnown || !(row.isFree() || terms.isOwned(row.occupantID)))
            throw BadAnswer("unknown seat or occupant");
    }
    // Reached only when each row has passed, so a BadAnswer leaves the old list whole.
    rows = std::move(sent);
}

void SeatsViewModel::settleGold(Amount balance, Amount useGold)
{
    userModel().setTotal(AwardEntry::resource(Resource::gold, balance));
    logServerUtil().logGoldUse(useGold);
}

} // namespace seats
