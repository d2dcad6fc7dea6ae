// Outings in the town: luck and its reliefs, stamina, and the wives who are won by meeting them.
#include "rules/commands/outings.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/core/stock.hpp"
#include "rules/outingRules.hpp"
#include "rules/tables/rows/findTypeRow.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "rules/unlocks.hpp"

namespace server {
namespace {

using namespace outings;

// Walks through the town, each spending stamina and luck and drawing one event: a wife, a gain, a
// loss or nothing. Higher luck makes the good events likelier, and reliefs paid with money, food
// or gold raise it again. Town keeps the stocks, settings and courtships, while Reliefs counts the
// day's reliefs. A walk request stores its settings, tops luck up by them, walks, and then reports
// the stocks as the walk left them.
constexpr int meetingsToWed = 5;
/// Only the first few who are still free are met, so that weddings come at a steady pace.
constexpr std::size_t courtedAtOnce = 2;
constexpr Amount gainPerOffice = 1500;
constexpr Amount lossPerOffice = 500;

struct Town {
    Stock luck;
    Stock power;
    // Automatic relief goes on while luck is below this mark, and only with the resources that
    // autoType admits.
    int autoLuck = defaultAutoLuck;
    AutoType autoType = AutoType::off;
    /// How often each wife who is still free has been met.
    std::map<int, int> meetings;
    // Fixed by the controls.
    std::vector<EventKind> nextEvents;
    // Zero leaves the choice to chance. Another id waits for the next wife event, which uses it
    // once and resets it.
    int nextWife = 0;

    SAVED(luck, power, autoLuck, autoType, meetings, nextEvents, nextWife)
};

// Reliefs by money and by food share dTimes, so each makes the next dearer for both; lTimes counts
// those by gold against the free ones of the VIP level.
struct Reliefs {
    int dTimes = 0;
    int lTimes = 0;

    SAVED(dTimes, lTimes)
};

const VipRow& vipOf(const Context& context)
{
    return context.tables().row<VipRow>(context.role().vipLV);
}

// Both stocks are brought up to the present before anyone reads them, so counts should be taken
// through here. The stamina cap follows the VIP level. The result refers to the stored state, and
// changes to it last.
Town& townOf(const Context& context)
{
    Town& town = context.state<Town>();
    town.luck.refresh(ordinaryLuck, luckCoolTime, context.now());
    town.power.refresh(vipOf(context).physical, physicsCoolTime, context.now());
    return town;
}

Value infoOf(const Context& context)
{
    const Town& town = townOf(context);
    const Reliefs& reliefs = context.today<Reliefs>();
    return Value::list(Value::list(town.luck.count, town.luck.tick), Value::list(town.power.count, town.power.tick),
                       Value::list(reliefs.dTimes, reliefs.lTimes),
                       Value::list(context.role().food, context.role().money),
                       Value::list(town.autoLuck, town.autoType));
}

// The order of the scenes matters, because drawWife courts the first free wives in it.
std::vector<int> wivesInTown(const Context& context)
{
    std::vector<int> wifeIDs;
    for (const FindScene& scene : context.tables().row<FindTypeRow>(static_cast<int>(EventKind::wife)).scenes)
        wifeIDs.push_back(scene.name);
    return wifeIDs;
}

void relieve(const Context& context, Resource resource)
{
    int& luck = townOf(context).luck.count;
    Reliefs& reliefs = context.today<Reliefs>();
    // Only gold lifts luck above the ordinary limit, up to the highest one.
    const int limit = resource == Resource::gold ? highestLuck : ordinaryLuck;
    require(luck < limit, "Удача уже максимальная");
    // The price follows from the count before this relief. With 2 free gold reliefs, the counts 0
    // and 1 cost nothing and the third relief pays, at a price taken from the luck before it
    // rises.
    if (resource != Resource::gold)
        context.pay(resource, reliefPrice(reliefs.dTimes++));
    else if (reliefs.lTimes++ >= vipOf(context).freeLuck)
        context.pay(resource, goldReliefPrice(context.tables(), luck).value());
    // The cap cuts the last relief short, so one bought just below the limit brings less than its
    // full luck.
    luck = std::min(luck + luckOfRelief(resource), limit);
}

/// Relieves by itself for as long as the player's settings and means allow.
void topUp(const Context& context)
{
    // This refers to the same town that relieve changes, so the loop sees luck rise and ends at
    // the player's mark.
    const Town& town = townOf(context);
    // Money goes first, and food takes over, if allowed, once money no longer covers the price.
    // The price is read anew on each pass because every relief raises the count behind it.
    for (const Resource resource : {Resource::money, Resource::food})
        while (paysWith(town.autoType, resource) && town.luck.count < town.autoLuck &&
               context.held(AwardEntry::resource(resource, 0)) >= reliefPrice(context.today<Reliefs>().dTimes))
            relieve(context, resource);
}

// Events fixed by the control come first, one for each walk and in their given order; chance
// decides only when none is left.
EventKind drawEvent(const Context& context, Town& town)
{
    if (!town.nextEvents.empty()) {
        const EventKind fixed = town.nextEvents.front();
        town.nextEvents.erase(town.nextEvents.begin());
        return fixed;
    }
    Random& random = context.random();
    // At luck 50 the chance of a good event is 0.25 + 0.35 = 0.6, halved into 30% wife and 30%
    // gain; the other 40% splits into 24% loss and 16% nothing.
    if (random.chance(0.25 + 0.007 * town.luck.count))
        return random.chance(0.5) ? EventKind::wife : EventKind::gain;
    return random.chance(0.6) ? EventKind::loss : EventKind::nothing;
}

int drawWife(const Context& context)
{
    std::vector<int> married;
    std::vector<int> courted;
    for (const int wifeID : wivesInTown(context))
        if (context.role().wives.contains(wifeID))
            married.push_back(wifeID);
        else if (courted.size() < courtedAtOnce)
            courted.push_back(wifeID);
    // With nobody left to court, a married wife is met. With both kinds present she is met in 30%
    // of cases, and with none married the courted are the only choice.
    const bool isMarried = courted.empty() || (!married.empty() && context.random().chance(0.3));
    return context.random().pick(isMarried ? married : courted);
}

/// [wife id, whether she is willing]
Value meetWife(const Context& context, Town& town)
{
    const int wifeID = town.nextWife != 0 ? std::exchange(town.nextWife, 0) : drawWife(context);
    const bool isMarried = context.role().wives.contains(wifeID);
    // Married wives skip the count, so they get no entry in meetings. A free one is unwilling at
    // meetings 1 to 4 and is won at the fifth.
    if (!isMarried && ++town.meetings[wifeID] < meetingsToWed)
        return Value::list(wifeID, 0);
    town.meetings.erase(wifeID);
    context.grant(AwardEntry::wife(wifeID, isMarried ? WifeSub::favor : WifeSub::unlock));
    return Value::list(wifeID, 1);
}

// At office level 4 and a factor of 2, a gain makes 1500 * 4 * 2 = 12000 and a loss 4000. The
// amount is positive for losses too; walk turns the sign.
AwardEntry drawGoods(const Context& context, Amount perOffice)
{
    constexpr Resource goods[] = {Resource::soldier, Resource::money, Resource::food};
    const Resource resource = context.random().pick(goods);
    return AwardEntry::resource(resource, perOffice * context.role().officeLV * context.random().between(1, 3));
}

/// [kind, payload]
Value walk(const Context& context, Town& town)
{
    town.power.spend(vipOf(context).physical, context.now(), "Не хватает сил");
    // Luck is checked before the draw, so that a walk it cannot pay for uses up no fixed event.
    require(town.luck.count >= luckPerOuting, "Не хватает удачи");
    const EventKind kind = drawEvent(context, town);
    // Spent only after the draw, so the odds rest on the luck that the player set out with.
    town.luck.spend(ordinaryLuck, context.now(), "Не хватает удачи", luckPerOuting);
    context.count(Deed::outing);

    if (kind == EventKind::wife)
        return Value::list(kind, meetWife(context, town));
    if (kind == EventKind::gain)
        return Value::list(kind, context.grant(drawGoods(context, gainPerOffice)));
    if (kind == EventKind::loss) {
        AwardEntry loss = drawGoods(context, lossPerOffice);
        // The loss is cut to what the role holds. If it holds none of the drawn goods, the walk
        // ends as an event of nothing.
        loss.amount = std::min(loss.amount, context.held(loss));
        if (loss.amount > 0) {
            // A mishap is no spending that a mission should count.
            context.grant(loss.times(-1));
            return Value::list(kind, toValue(Awards{loss}));
        }
    }
    return Value::list(EventKind::nothing, Value::list());
}

/// Takes the request's settings, and relieves by them.
Town& setOut(Request& request)
{
    Town& town = townOf(request);
    town.autoType = request.choice("autoType", AutoType::off, AutoType::food);
    // The mark must not pass the ordinary limit: topUp would otherwise ask for reliefs by money or
    // food that relieve refuses. Both settings are stored first because topUp reads them.
    town.autoLuck = request.integer("autoLuck", 1, ordinaryLuck);
    topUp(request);
    return town;
}

Value answerWith(const Context& context, Value reward)
{
    return {{"reward", std::move(reward)}, {"wives", Value::listOf(wivesInTown(context))}, {"info", infoOf(context)}};
}

Value enter(Request& request)
{
    return {{"info", infoOf(request)}, {"wives", Value::listOf(request.state<Town>().meetings, [](const auto& met) {
                                            return Value::list(met.first, met.second);
                                        })}};
}

Value walkOnce(Request& request)
{
    // The settings take effect before the walk, and the walk ends before answerWith reads the
    // stocks, so the answer shows what is left.
    return answerWith(request, walk(request, setOut(request)));
}

Value walkAll(Request& request)
{
    require(request.role().vipLV >= unlock::quickOutingVip, "Быстрая прогулка ещё не открыта");
    Town& town = setOut(request);
    Value events = Value::list();
    // The first walk runs unchecked, so a lack of stamina or luck is refused with its own message
    // instead of giving an empty list. Relief comes before the condition, so luck just bought can
    // carry the next walk.
    do {
        events.push(walk(request, town));
        topUp(request);
    } while (town.power.count > 0 && town.luck.count >= luckPerOuting);
    return answerWith(request, std::move(events));
}

Value restore(Request& request)
{
    Stock& power = townOf(request).power;
    require(power.count < vipOf(request).physical, "Силы и так полны");
    // Both bounds are the same item, so no other can be named. Full stamina has been refused by
    // now, and no item is spent for nothing.
    request.payItem(request.integer("propID", staminaItem, staminaItem));
    power.count = vipOf(request).physical;
    return {{"prop", Value::list(request.role().propNumber(staminaItem))}, {"info", infoOf(request)}};
}

Value relieveOnce(Request& request)
{
    relieve(request, request.choice("reliefType", Resource::money, Resource::gold));
    const Role& role = request.role();
    return {{"source", Value::list(role.money, role.food, role.gold)}, {"info", infoOf(request)}};
}

} // namespace

void registerOutings(Registry& registry)
{
    registry.on(outings::enter, enter);
    registry.on(outings::walkOnce, walkOnce);
    registry.on(outings::restore, restore);
    registry.on(outings::relieveOnce, relieveOnce);
    registry.on(outings::walkAll, walkAll);

    registry.control("luck", [](Context& context, const Arguments& args) {
        townOf(context).luck = {static_cast<int>(numberAt(args, 0)), context.now()};
    });
    registry.control("outings", [](Context& context, const Arguments& args) {
        for (std::size_t i = 0; i < args.size(); ++i)
            townOf(context).nextEvents.push_back(static_cast<EventKind>(numberAt(args, i)));
    });
    // The optional second number presets the meetings: with 4, the next one weds. It does not
    // bring the meeting about, which still takes a wife event.
    registry.control("meet", [](Context& context, const Arguments& args) {
        Town& town = townOf(context);
        town.nextWife = static_cast<int>(numberAt(args, 0));
        if (args.size() > 1)
            town.meetings[town.nextWife] = static_cast<int>(numberAt(args, 1));
    });
}

} // namespace server
