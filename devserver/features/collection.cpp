// Collecting the mansion's coins, provisions and soldiers.
#include "rules/commands/collection.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/core/stock.hpp"
#include "devserver/features/miracles.hpp"
#include "devserver/features/states.hpp"
#include "rules/items.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "rules/unlocks.hpp"

namespace server {
namespace {

constexpr int stewardBubble = 1;

struct Source : Producing {
    Deed deed;
};

// The deeds are paired with `producings` by position, so a change of order there must be repeated
// here. The answers of `enter` and `collectAll` list the sources in this order too.
constexpr Source sources[] = {
    {producings[0], Deed::collectCoins}, {producings[1], Deed::collectFood}, {producings[2], Deed::collectSoldiers}};

struct Warehouse {
    std::map<Resource, Stock> stocks;

    SAVED(stocks)
};

struct Haul {
    bool isMiracle = false;
    Amount gained = 0;
    Amount foodSpent = 0;
};

// A `typeID` that is not an integer is read as 0, and a value that matches no source is refused.
// The reference points into the constant table and so outlives the call.
const Source& sourceOf(const Value& typeID)
{
    const auto source = std::ranges::find(sources, static_cast<Resource>(typeID.int32Or(0)), &Source::resource);
    require(source != std::end(sources));
    return *source;
}

int capOf(const Context& context, const Source& source)
{
    return getProducingMax(context.table<OfficeRow>().at(context.role().officeLV), source.kind);
}

// Brings the stock up to the present before handing it out, so callers need no refresh of their
// own. The reference leads into the saved map: changes made through it are kept, and it sees what
// later calls do to the same source.
Stock& stockOf(const Context& context, const Source& source)
{
    const Seconds coolTime = getProducingCoolTime(context.tables(), context.attributes()[Attribute::brains]);
    return context.state<Warehouse>().stocks[source.resource].refresh(capOf(context, source), coolTime, context.now());
}

// Any provisions above 0 are enough to begin, even if they don't cover the full levy; `collect`
// then reduces the yield.
bool canFeed(const Context& context, const Source& source)
{
    return !source.eatsFood() || context.role().food > 0;
}

Haul collect(const Context& context, const Source& source)
{
    stockOf(context, source).spend(capOf(context, source), context.now(), "Попытки закончились");
    require(canFeed(context, source), "Не хватает продовольствия");

    // Only money can roll a miracle; the other sources keep a multiple of 1.
    const int multiple = source.resource == Resource::money ? rollMiracle(context, MiracleTrigger::producing) : 1;
    const Amount base = getProducingNumber(context.attributes(), source.kind);
    const double bonus = stateProducingBonus(context);
    Haul haul{multiple > 1, yieldWithBonus(base, bonus) * multiple};
    if (source.eatsFood()) {
        // Short of provisions, the levy is what they feed, without the bonus.
        haul.foodSpent = std::min(levyFood(base, bonus), context.role().food);
        // If the levy needs 500 provisions and the role has 300, then 300 are spent and exactly
        // 300 are gained.
        if (haul.foodSpent < levyFood(base, bonus))
            haul.gained = haul.foodSpent;
        context.pay(Resource::food, haul.foodSpent);
    }
    context.grant(source.resource, haul.gained);
    context.count(source.deed);
    return haul;
}

Value enter(Request& request)
{
    return {{"info", Value::listOf(sources, [&](const Source& source) {
                 const Stock& stock = stockOf(request, source);
                 return Value::list(stock.count, stock.tick);
             })}};
}

Value collectOnce(Request& request)
{
    const Source& source = sourceOf(request["typeID"]);
    const Haul haul = collect(request, source);
    // Read again after the collection, so that the answer shows what is left.
    const Stock& stock = stockOf(request, source);
    return {{"info", Value::list(stock.count, stock.tick, haul.isMiracle ? 1 : 0, haul.gained, haul.foodSpent)}};
}

Value collectAll(Request& request)
{
    require(request.role().officeLV >= unlock::oneKeyCollectionOffice, "Автосбор ещё не открыт");
    return {{"info", Value::listOf(sources, [&](const Source& source) {
                 const Stock& stock = stockOf(request, source);
                 Value miracles = Value::list();
                 Haul total;
                 // `stock` is the same object that `collect` spends from, so the count falls with
                 // each round. Provisions are checked every time because a levy may use up the
                 // last of them midway, and `collect` would then fail the whole command.
                 while (stock.count > 0 && canFeed(request, source)) {
                     const Haul haul = collect(request, source);
                     miracles.push(haul.isMiracle ? 1 : 0);
                     total.gained += haul.gained;
                     total.foodSpent += haul.foodSpent;
                 }
                 return Value::list(source.resource, miracles, total.gained, stock.count, stock.tick, total.foodSpent);
             })}};
}

void refill(Request& request, ItemUse& use)
{
    const Source& source = sourceOf(use.attach);
    Stock& stock = stockOf(request, source);
    // What goes beyond the cap is lost: with a cap of 10 and 8 in stock, 5 tokens bring it to 10.
    stock.count = std::min(stock.count + use.count, capOf(request, source));
}

// Looks at the refreshed stocks alone, not at whether there are provisions for a levy.
bool hasAnythingToCollect(Context& context)
{
    return std::ranges::any_of(sources, [&](const Source& source) { return stockOf(context, source).count > 0; });
}

} // namespace

void registerCollection(Registry& registry)
{
    registry.on(collection::enter, enter);
    registry.on(collection::collectOnce, collectOnce);
    registry.on(collection::collectAll, collectAll);
    registry.onItemUse(Item::taxToken, refill);
    registry.mansionFlag(stewardBubble, hasAnythingToCollect);
}

} // namespace server
