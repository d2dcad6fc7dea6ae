// The college: servants study on seats for the experience of books and skills.
#include "rules/commands/college.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/features/miracles.hpp"
#include "devserver/features/seats.hpp"
#include "rules/unlocks.hpp"

namespace server {
namespace {

struct College {
    Seats seats;

    SAVED(seats)
};

// The context is const, but the seats are not: changes through this reference alter the saved
// state.
Seats& seatsOf(const Context& context)
{
    return context.state<College>().seats;
}

// Seat ids count from 1 and the vector from 0. The id must already lie within the seats owned,
// since nothing here checks it: `namedSeatID` and `sendAll` see to that.
void seatServant(const Context& context, int seatID, int servantID)
{
    Seats& seats = seatsOf(context);
    const Role& role = context.role();
    require(role.servants.contains(servantID) && !role.exileServants.contains(servantID), "Этот советник недоступен");
    require(!seats.holds(servantID), "Этот советник уже учится");
    require(seats.all[seatID - 1].occupantID == 0, "Место занято");
    // The end is fixed now, from the duration in this seat's own row.
    seats.all[seatID - 1] = {servantID, context.now() + context.table<CollegeSeatRow>().at(seatID).seconds};
    context.count(Deed::studyInCollege);
}

// The occupant is tested first because a free seat is never over, whatever its end time holds.
bool isOver(const Context& context, const Seat& seat)
{
    return seat.occupantID != 0 && seat.endsAt <= context.now();
}

/// [seat id, awards, miracle mark]
Value collect(const Context& context, int seatID)
{
    Seat& seat = seatsOf(context).all[seatID - 1];
    require(isOver(context, seat), "Обучение ещё не завершено");
    const int multiple = rollMiracle(context, MiracleTrigger::college);
    Awards reward = scaled(context.table<CollegeSeatRow>().at(seatID).rewardFormat, multiple);
    // Servant awards go to whoever sat here, so the id from the table is replaced in this local
    // copy. It must happen before the seat is cleared below, which would leave no occupant to
    // name.
    for (AwardEntry& award : reward)
        if (award.kind == AwardKind::servant)
            award.id = seat.occupantID;
    seat = {};
    return Value::list(seatID, context.grant(reward), Value::list(multiple > 1 ? 1 : 0));
}

int namedSeatID(const Request& request)
{
    return request.integer("seatID", 1, seatsOf(request).count());
}

// Both one-key commands pass through here, so neither works before enough seats are owned.
Seats& seatsForOneKey(const Context& context)
{
    require(seatsOf(context).count() >= unlock::autoStudySeats, "Автообучение ещё не открыто");
    return seatsOf(context);
}

Value enter(Request& request)
{
    return {{"info", seatsOf(request).rows()}};
}

void send(Request& request)
{
    seatServant(request, namedSeatID(request), request.integer("servantID"));
}

Value addSeat(Request& request)
{
    seatsOf(request).buy(request, seatPrice<CollegeSeatRow>);
    return {{"info", Value::list(request.role().gold)}};
}

Value collectOne(Request& request)
{
    const Value lesson = collect(request, namedSeatID(request));
    // `at` counts from 1: the third element of the lesson is the miracle mark, the second the
    // awards.
    return {{"info", lesson.at(3)}, {"reward", lesson.at(2)}};
}

Value collectAll(Request& request)
{
    Value lessons = Value::list();
    // `++seatID` runs for each seat, free or not, so the id keeps step with the seat. `collect`
    // overwrites seats during the loop but adds or removes none, so the iteration stays valid.
    for (int seatID = 0; const Seat& seat : seatsForOneKey(request).all)
        if (++seatID; isOver(request, seat))
            lessons.push(collect(request, seatID));
    return {{"info", lessons}};
}

Value sendAll(Request& request)
{
    const auto& seats = seatsForOneKey(request).all;
    for (const int servantID : request.integers("servantList")) {
        // Searched anew for each servant, since `seatServant` has just filled a seat in this same
        // vector. With seats holding 5, 0, 0 and the list 7, 8, the servants get seats 2 and 3.
        // One named twice is refused there as already studying.
        const auto free = std::ranges::find(seats, 0, &Seat::occupantID);
        require(free != seats.end(), "Свободных мест нет");
        seatServant(request, static_cast<int>(free - seats.begin()) + 1, servantID);
    }
    return enter(request);
}

/// One study is over and one is under way.
void seedVeteran(Context& context)
{
    auto& seats = seatsOf(context).all;
    // Written directly, without the checks and the deed count of `seatServant`. The resize then
    // adds free seats up to the number that opens the one-key commands.
    seats = {{1, context.now() - secondsPerHour}, {2, context.now() + secondsPerHour}};
    seats.resize(unlock::autoStudySeats);
}

} // namespace

void registerCollege(Registry& registry)
{
    registry.on(college::enter, enter);
    registry.on(college::send, send);
    registry.on(college::addSeat, addSeat);
    registry.on(college::collectOne, collectOne);
    registry.on(college::collectAll, collectAll);
    registry.on(college::sendAll, sendAll);
    registry.onSeed(Seed::veteran, seedVeteran);
}

} // namespace server
