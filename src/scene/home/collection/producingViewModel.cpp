/*
 * Requests collections and refills from the server and turns the answers into stocks, credited
 * resources and portions to display. Entering fills a row of `producing` for each production, and
 * a collection replaces the row it drew on through credit(), which also moves the goods in the
 * user's record. Answers may carry a new state bonus; it is stored apart from the model, and the
 * yield figures read it from there. The obstacle checks, the cool-down and regenerate() work on
 * the local rows without asking the server.
 */
#include "scene/home/collection/producingViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/requests/itemRequests.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/collection.hpp"
#include "rules/items.hpp"
#include "rules/production.hpp"
#include "rules/tables/rows/miracleRow.hpp"

#include <cmath>

namespace collection {
namespace {

constexpr int enteredFunnelPoint = 5;
/// More than any office's stock with every collection a miracle.
constexpr Amount mostPortions = 100;

constexpr std::string_view noneLeft = "Попытки закончились";
constexpr std::string_view noFood = "Не хватает продовольствия";

/// The last bonus that any answer carried; it outlives the visit.
struct CollectionMemo {
    StateBonus tProducing;
};

// An answer without the field leaves the former bonus in force. Where yields are computed from the
// same answer, this must run first, since yieldOf() reads the stored bonus.
void getRefreshData(const Value& answer)
{
    if (answer["countryWelfare"].isPresent())
        sceneData<CollectionMemo>().tProducing = StateBonus::from(answer["countryWelfare"]);
}

// Rounding up keeps a division from adding a portion: 100 gained at a multiple of 3 gives 34,
// shown as 34, 34 and 32, while 33 would leave a fourth portion of 1.
Amount roundedUp(double amount)
{
    return static_cast<Amount>(std::ceil(amount));
}

} // namespace

// Cells are read from 1. The last three fall back to 0 when absent, and any positive miracle cell
// counts as a single miracle.
ProducingRow ProducingRow::from(const Value& row)
{
    return {.left = row.at(1).int32(),
            .stamp = row.at(2).integer(),
            .miracles = row.at(3).integerOr(0) > 0 ? 1 : 0,
            .gained = row.at(4).integerOr(0),
            .foodSpent = row.at(5).integerOr(0)};
}

// The cells stand in another order here: cell 1 is the resource, which reqOneKey() matches, and
// cell 2 a list of marks. Each mark equal to 1 is a miracle, so 0, 1, 1 gives 2.
ProducingRow ProducingRow::fromOneKey(const Value& row)
{
    return {.left = row.at(4).int32(),
            .stamp = row.at(5).integer(),
            .miracles = static_cast<int>(std::ranges::count(row.at(2).items(), Value(1))),
            .gained = row.at(3).integer(),
            .foodSpent = row.at(6).integerOr(0)};
}

std::vector<Amount> portionsOf(Amount gained, Amount each)
{
    std::vector<Amount> portions;
    // With 250 gained and 100 each this gives 100, 100 and 50. The strict comparison leaves the
    // last full portion to the step below, so 200 gives two portions and no empty third. When the
    // cap ends the loop, the whole rest becomes one last portion, so the sum still equals what was
    // gained.
    for (; each > 0 && gained > each && std::ssize(portions) < mostPortions; gained -= each)
        portions.push_back(each);
    if (gained > 0)
        portions.push_back(gained);
    return portions;
}

void ProducingViewModel::reqEnter(Callback<> onEntered)
{
    reread([onEntered] {
        onEntered();
        gReq::reqSubmitPoint(enteredFunnelPoint);
    });
}

void ProducingViewModel::reread(Callback<> onRead)
{
    call(collection::enter, {}, [=, this](const Value& answer) {
        // Production rows count from 0, the answer's from 1. Stocks and bonus are both replaced
        // before `onRead`, which may therefore draw from them.
        for (const Production& production : productions)
            producing[production.row] = ProducingRow::from(answer["info"].at(static_cast<int>(production.row) + 1));
        getRefreshData(answer);
        onRead();
    });
}

void ProducingViewModel::reqProgress(const Production& production, Callback<const Yield&> onComplete)
{
    call(collection::collectOnce, {{"typeID", production.resource}}, [=, this](const Value& answer) {
        const auto row = ProducingRow::from(answer["info"]);
        const bool isMiracle = row.miracles > 0 && production.resource == Resource::money;
        const auto miracles = serverData().table<MiracleRow>();
        // A miracle on money is shown as that many equal portions: 300 gained at a multiple of 3
        // becomes three of 100. Otherwise the multiple is 1 and the gain stays whole. The lower
        // bound of 1 further down prevents a division by zero.
        const int multiple = isMiracle ? miracles.at(static_cast<int>(MiracleTrigger::producing)).multiple : 1;
        getRefreshData(answer);
        credit(production, row);
        onComplete(
            {portionsOf(row.gained, roundedUp(static_cast<double>(row.gained) / std::max(multiple, 1))), isMiracle});
        gReq::reqSubmitPoint(production.funnelPoint);
    });
}

void ProducingViewModel::reqOneKey(Callback<const PerProduction<Yield>&> onComplete)
{
    call(collection::collectAll, {}, [=, this](const Value& answer) {
        // Entries are matched by resource, so their order doesn't matter. A production that the
        // answer leaves out keeps its stock and gets an empty yield.
        PerProduction<std::optional<ProducingRow>> rows;
        for (const Value& entry : answer["info"].items())
            for (const Production& production : productions)
                if (entry.at(1).int32() == static_cast<int>(production.resource))
                    rows[production.row] = ProducingRow::fromOneKey(entry);
        // Comes before the loop below, which cuts portions by a yield that includes the bonus.
        getRefreshData(answer);

        PerProduction<Yield> yields;
        for (const Production& production : productions)
            if (const auto& row = rows[production.row]) {
                credit(production, *row);
                yields[production.row] = {portionsOf(row->gained, yieldOf(production)),
                                          production.resource == Resource::money ? row->miracles : 0};
            }
        onComplete(yields);
    });
}

void ProducingViewModel::reqRestore(const Production& production, int tokens, Callback<> onComplete,
                                    Callback<> onReread)
{
    gReq::reqUseProp({Item::taxToken, tokens, production.resource}, keepingAlive([=, this](const PropYield&) {
                         // The stock is raised locally, up to the maximum: 2 left and 5 tokens
                         // with a maximum of 6 give 6. If the answer is lost, the stocks are read
                         // from the server instead.
                         producing[production.row].left =
                             std::min(left(production) + tokens, player::getProducingMax(production.kind));
                         onComplete();
                     }),
                     rereadAfterLoss(keepingAlive([=, this] { reread(onReread); })));
}

// Replaces the whole row, stamp included, then books the gain and, for a production that eats
// food, the food spent.
void ProducingViewModel::credit(const Production& production, const ProducingRow& row)
{
    producing[production.row] = row;
    userModel().award(AwardEntry::resource(production.resource, row.gained));
    if (production.eatsFood())
        userModel().reduce(AwardEntry::resource(Resource::food, row.foodSpent));
}

// The first obstacle found is the one named: an empty stock, then missing food, then a resource
// already at its limit.
std::string_view ProducingViewModel::obstacleTo(const Production& production) const
{
    if (left(production) <= 0)
        return noneLeft;
    if (production.eatsFood() && userModel().food <= 0)
        return noFood;
    return userModel().getCurNumber(AwardEntry::resource(production.resource, 0)) >= resourceMax ? production.fullNotice
                                                                                                 : "";
}

std::string_view ProducingViewModel::obstacleToOneKey() const
{
    // One collection of coins or food is enough to go ahead, as neither needs provisions. Food
    // matters only when levies are all that is left.
    if (left(coins) > 0 || left(food) > 0)
        return "";
    if (left(soldiers) <= 0)
        return noneLeft;
    return userModel().food <= 0 ? noFood : "";
}

// A stamp of 1000 with a cool-down of 60 gives 20 at time 1040. The result is zero or negative
// once the collection is due, until regenerate() moves the stamp.
Seconds ProducingViewModel::getProducingCool(const Production& production) const
{
    return producing[production.row].stamp + player::getProducingCoolTime() - timelib::getCurTime();
}

void ProducingViewModel::regenerate(const Production& production)
{
    ProducingRow& row = producing[production.row];
    const Points grown = calPoint({.count = row.left, .tick = row.stamp}, player::getProducingMax(production.kind),
                                  player::getProducingCoolTime(), timelib::getCurTime());
    // Count and stamp must be stored together; a new count with the old stamp would grant the same
    // elapsed time again at the next call.
    row.left = grown.count;
    row.stamp = grown.tick;
}

const StateBonus& ProducingViewModel::stateBonus() const
{
    return sceneData<CollectionMemo>().tProducing;
}

Amount ProducingViewModel::yieldOf(const Production& production) const
{
    return yieldWithBonus(player::getProducingNumber(production.kind), stateBonus().amount);
}

Amount ProducingViewModel::foodPerLevy() const
{
    return levyFood(player::getProducingNumber(soldiers.kind), stateBonus().amount);
}

} // namespace collection
