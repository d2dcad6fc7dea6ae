// The shops of the timed events: purchases within each row's limit while the event allows them, and exchanges of
// event points at a price that rises with every exchange of the row.
#include "rules/eventShop.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/features/eventPoints.hpp"
#include "rules/commands/horseRace.hpp"
#include "rules/eventPhase.hpp"
#include "rules/tables/rows/eventShopRows.hpp"

namespace server {
namespace {

/// One round of one event.
struct Round {
    Seconds round = 0;
    Amount points = 0;
    // Purchases counted by `buyID`, and in the map below exchanges by `exchangeID`; both start
    // empty with each new round, so the rows' limits hold per round.
    std::map<int, int> bought;
    std::map<int, int> exchanged;

    SAVED(round, points, bought, exchanged)
};

// Events of different groups keep separate points and counts, so earning in one never feeds the
// shop of another.
struct EventRounds {
    /// By group of `activeTime`.
    std::map<int, Round> byGroup;

    SAVED(byGroup)
};

// May give null, and both users test for it: `roundOf` falls back to a start of 0, while the
// purchase handler refuses.
const ActiveTimeDetail* scheduleOf(const Context& context, const eventPhase::PhaseOptions& phases)
{
    return eventPhase::scheduleOf(context.tables().find<ActiveTimeRow>(phases.group), phases);
}

/// The present round; a new one begins empty.
Round& roundOf(const Context& context, int group)
{
    // The first access creates the group's entry. This is a reference into the saved state, so
    // what callers change through it stays.
    Round& round = context.state<EventRounds>().byGroup[group];
    const ActiveTimeDetail* schedule = scheduleOf(context, {.group = group});
    const Seconds start = schedule ? schedule->aStart : 0;
    // Any difference in the start resets the round, not just a later one. With a start of 1000 and
    // 40 points stored, a schedule that now starts at 2000 leaves start 2000, no points and no
    // counts. Reading the points is enough to trigger this, so code must reach a round through
    // here and not through `byGroup`.
    if (round.round != start)
        round = {.round = start};
    return round;
}

// Gives [id, times] pairs in ascending id. A pair with 0 times is possible, since looking up a
// count with `[]` creates it.
Value countsOf(const std::map<int, int>& counts)
{
    Value list = Value::list();
    for (const auto& [id, times] : counts)
        list.push(Value::list(id, times));
    return list;
}

/// The commands and tables of one event's shop.
struct ShopEvent {
    eventPhase::PhaseOptions phases;
    WireCommand enter, buy, exchange;
};

// The row types choose the tables that the ids of a request are looked up in. The handlers outlive
// this call, and `event` may be a temporary, so they capture copies and never the reference.
template <class OfferRow, class ExchangeRow>
void registerShop(Registry& registry, const ShopEvent& event)
{
    const int group = event.phases.group;
    registry.on(event.enter, [group](Request& request) {
        const Round& round = roundOf(request, group);
        return Value{{"info", Value::list(round.points, request.role().gold)},
                     {"buy", countsOf(round.bought)},
                     {"exchange", countsOf(round.exchanged)}};
    });
    // Takes the whole phase options, not just the group, because buying also depends on the hours
    // of the day.
    registry.on(event.buy, [phases = event.phases](Request& request) {
        const OfferRow& offer = required(request.tables().find<OfferRow>(request.integer("buyID")));
        const ActiveTimeDetail* schedule = scheduleOf(request, phases);
        refuseUnless(schedule != nullptr, "Событие завершено");
        const auto daily = eventPhase::getTimeStatus(*schedule, request.now(), phases).state;
        // Buying is open before the day's hours as well as during them; any other state of the day
        // is refused. Exchanges have no such check.
        refuseUnless(daily == eventPhase::Daily::beforeHours || daily == eventPhase::Daily::inHours,
                     "Можно приобрести только во время события");
        refuseUnless(offer.buyType == eventShop::BuyType::here, "Этот товар продаётся в другом месте");
        Round& round = roundOf(request, phases.group);
        refuseUnless(!eventShop::isSoldOut(offer.limitTimes, round.bought[offer.buyID]), "Достигнут лимит покупок");
        // The refusal names gold bars when the price is in gold, and coins for every other
        // resource.
        refuseUnless(request.held(offer.price) >= offer.price.amount, offer.price.id == static_cast<int>(Resource::gold)
                                                                          ? "Не хватает золотых слитков"
                                                                          : "Не хватает монет");
        request.pay(offer.price);
        ++round.bought[offer.buyID];
        // Granted in a statement of its own, so that the gold answered below is read after both
        // the payment and the reward.
        const Value granted = request.grant(offer.rewardFormat);
        return Value{{"info", Value::list(request.role().gold, granted)}};
    });
    registry.on(event.exchange, [group](Request& request) {
        const ExchangeRow& row = required(request.tables().find<ExchangeRow>(request.integer("exchangeID")));
        Round& round = roundOf(request, group);
        // A reference, because `exchangeFor` raises the count itself. The price is worked out
        // before that, from the exchanges already made: the first one is priced with 0, the third
        // with 2.
        int& times = round.exchanged[row.exchangeID];
        return exchangeFor(request, round.points, times, row.limitTimes, eventShop::exchangePrice(row.integral, times),
                           row.reward);
    });
}

constexpr int racePointsOfVeteran = 500;

} // namespace

Amount eventPoints(const Context& context, int group)
{
    return roundOf(context, group).points;
}

void earnEventPoints(const Context& context, int group, Amount points)
{
    roundOf(context, group).points += points;
}

// Check and subtraction work on the same held amount: of 500 points, spending 200 leaves 300, and
// a further 400 is refused with nothing taken.
void spendEventPoints(const Context& context, int group, Amount points)
{
    Amount& held = roundOf(context, group).points;
    refuseUnless(held >= points, "Не хватает монет лавки");
    held -= points;
}

void registerEventShop(Registry& registry)
{
    registerShop<RideShopRow, RideExchangeRow>(registry, {.phases = eventPhase::horseRacePhases,
                                                          .enter = ::horseRace::enterShop,
                                                          .buy = ::horseRace::buyInShop,
                                                          .exchange = ::horseRace::exchangeInShop});
    // Adds to what the present round holds, so a veteran whose round is still empty starts with
    // 500 points.
    registry.onSeed(Seed::veteran, [](Context& context) {
        earnEventPoints(context, eventPhase::horseRacePhases.group, racePointsOfVeteran);
    });
    registry.figure("horseRacePoints", [](const Context& context, const Arguments&) {
        return eventPoints(context, eventPhase::horseRacePhases.group);
    });
}

} // namespace server
