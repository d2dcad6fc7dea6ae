// The servants' exile and its twin, the wives' laundry.
#include "rules/commands/exile.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/features/seats.hpp"

namespace server {
namespace {

constexpr int veteranSeats = 3;

// Two independent seat lists; `Place::seats` says which one a handler works on.
struct Exiles {
    Seats servants;
    Seats wives;

    SAVED(servants, wives)
};

// Everything in which the two twins differ. The handlers below are written once and reach the
// right seats, exiled set and at-home list through the member pointers, so a new difference
// belongs here and not in a branch on the place.
struct Place {
    std::string_view enterCmd, exileCmd, recallCmd, buyCmd;
    std::string_view configField, seatsField, occupantField;
    int days;
    Amount goldPerDay;
    /// More than so many must be at home for one to be sent away.
    int kept;
    Seats Exiles::* seats;
    SeatPrice priceOf;
    std::set<int> Holdings::* exiled;
    std::vector<int> (Holdings::*atHome)() const;
    /// The answers to a recall and to a purchase.
    Value (*afterRecall)(Amount gold);
    Value (*afterPurchase)(Amount gold);
};

Value goldList(Amount gold)
{
    return {{"gold", Value::list(gold)}};
}

// With `kept` at 30, the 31st servant at home can be sent away, but with exactly 30 left nobody
// can.
constexpr Place exile{
    .enterCmd = exile::enterServantsExile.code,
    .exileCmd = exile::exileServant.code,
    .recallCmd = exile::recallServant.code,
    .buyCmd = exile::buyServantSeat.code,
    .configField = "exileConfig",
    .seatsField = "exileMessage",
    .occupantField = "servantID",
    .days = 30,
    .goldPerDay = 10,
    .kept = 30,
    .seats = &Exiles::servants,
    .priceOf = seatPrice<ExileSeatRow>,
    .exiled = &Holdings::exileServants,
    .atHome = &Holdings::getNotExileServants,
    .afterRecall = [](Amount gold) -> Value { return {{"restGold", gold}}; },
    .afterPurchase = [](Amount gold) -> Value { return {{"info", Value::list(gold)}}; },
};

// A shorter and dearer term than the servants': 7 days at 50 gold a day. At least 16 wives must be
// at home for one to leave.
constexpr Place laundry{
    .enterCmd = exile::enterLaundry.code,
    .exileCmd = exile::sendWifeAway.code,
    .recallCmd = exile::recallWife.code,
    .buyCmd = exile::buyWifeSeat.code,
    .configField = "exileWivesConfig",
    .seatsField = "exileWife",
    .occupantField = "wifeID",
    .days = 7,
    .goldPerDay = 50,
    .kept = 15,
    .seats = &Exiles::wives,
    .priceOf = seatPrice<WifeSeatRow>,
    .exiled = &Holdings::exileWifes,
    .atHome = &Holdings::getNotExileWives,
    .afterRecall = goldList,
    .afterPurchase = goldList,
};

Seats& seatsOf(const Context& context, const Place& place)
{
    return context.state<Exiles>().*place.seats;
}

Value enter(Request& request, const Place& place)
{
    Value answer = Value::record();
    // The client is told the very numbers that the handlers below reckon with, in this order.
    answer.set(place.configField, Value::list(place.days, place.goldPerDay, place.kept));
    answer.set(place.seatsField, seatsOf(request, place).rows());
    return answer;
}

Value sendAway(Request& request, const Place& place)
{
    const int occupantID = request.integer(place.occupantField);
    // A list taken before anything changes, so it still counts the one who is about to leave.
    const std::vector<int> atHome = (request.role().*place.atHome)();
    Seat& seat = seatsOf(request, place).named(request);
    require(seat.occupantID == 0, "Место занято");
    // Refuses an id that is not in the at-home list, so neither an unknown id nor one already away
    // can take a seat.
    require(std::ranges::count(atHome, occupantID) > 0);
    require(std::ssize(atHome) > place.kept, "Больше никого отослать нельзя");
    // The seat and the exiled set describe the same absence and must change together; `recall`
    // undoes both. A servant's seat ends 30 days from this second, not at a midnight.
    seat = {occupantID, request.now() + place.days * secondsPerDay};
    (request.role().*place.exiled).insert(occupantID);
    return enter(request, place);
}

Value recall(Request& request, const Place& place)
{
    Seat& seat = seatsOf(request, place).named(request);
    require(seat.occupantID != 0, "Место свободно");
    // The price needs `endsAt`, so it is paid before the seat is emptied. Below, `std::exchange`
    // clears the seat and hands back its former occupant, whose id then leaves the exiled set.
    request.pay(Resource::gold, recallPrice(seat.endsAt - request.now(), place.goldPerDay));
    (request.role().*place.exiled).erase(std::exchange(seat, {}).occupantID);
    return place.afterRecall(request.role().gold);
}

Value addSeat(Request& request, const Place& place)
{
    seatsOf(request, place).buy(request, place.priceOf);
    return place.afterPurchase(request.role().gold);
}

} // namespace

void registerExile(Registry& registry)
{
    for (const Place* place : {&exile, &laundry}) {
        const auto on = [&](std::string_view cmd, Value (*handler)(Request&, const Place&)) {
            // Copies the handler and the pointer to the place, because the registry keeps this
            // closure after the loop's variables are gone. The pointer stays valid, as both places
            // are constants of namespace scope.
            registry.on(cmd, [=](Request& request) { return handler(request, *place); });
        };
        on(place->enterCmd, enter);
        on(place->exileCmd, sendAway);
        on(place->recallCmd, recall);
        on(place->buyCmd, addSeat);
        // Sets the number of seats to exactly three in each place, the added ones empty.
        registry.onSeed(Seed::veteran, [=](Context& context) { seatsOf(context, *place).all.resize(veteranSeats); });
    }
}

} // namespace server
