/*
 * Sells the products of a fixed table through orders that go from open to paid to delivered. The
 * client opens an order under an ID, a payment notice or the built-in account mode marks it paid,
 * and verification delivers it. Orders are saved in the state of the player who opened them, which
 * is why the notice has to name the user. Goods are handed out only on the step from paid to
 * delivered.
 */
#include "rules/commands/payment.hpp"
#include "devserver/services/services.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "util/utf8.hpp"

namespace server {
namespace {

enum class Goods { gold, monthCard, yearCard };

struct Product {
    Amount gold = 0;
    /// In hundredths of the store's currency, as the client's list holds them.
    int price = 0;
    Goods goods = Goods::gold;
};

/// By product index, from 1.
constexpr Product products[] = {
    {60, 99},
    {300, 499},
    {680, 999},
    {2040, 2999},
    {3400, 4999},
    {6800, 9999},
    {280, 499, Goods::monthCard},
    {2880, 4699, Goods::yearCard},
    {280, 2800, Goods::monthCard},
    {2880, 28800, Goods::yearCard},
};
// Bounds the index in openOrder, which lets deliver read the table without a check. Saved orders
// hold the index, so new products belong at the end of the table.
constexpr int productCount = std::ssize(products);

// The order of the states matters: the payment notice takes the larger of two.
enum class OrderState { open, paid, delivered };

struct Order {
    int index = 0;
    OrderState state = OrderState::open;

    SAVED(index, state)
};

struct Orders {
    std::map<std::string, Order> byID;

    SAVED(byID)
};

Value listProducts(Request& request)
{
    Value values = Value::list();
    // The size before the push plus 1 gives the product index, from 1. A price of 499 is sent as
    // 4.99.
    for (const Product& product : products)
        values.push(Value::list(values.size() + 1, product.gold, 0, product.price / 100.0));
    // Orders paid but not yet delivered are listed so that the client can still ask for their
    // verification.
    Value unverified = Value::list();
    for (const auto& [orderID, order] : request.state<Orders>().byID) {
        if (order.state == OrderState::paid)
            unverified.push(orderID);
    }
    return {{"values", std::move(values)}, {"unVerify", std::move(unverified)}};
}

Value openOrder(const Core& core, Request& request)
{
    const std::string orderID = request.text("orderID", 100);
    const int index = request.integer("index", 1, productCount);
    // A comma would split the ID in two in verifyOrders, which gets its IDs as one comma-separated
    // text.
    require(!orderID.empty() && orderID.find(',') == std::string::npos);
    // An existing order is kept as it is. Repeating the request is accepted while the order is
    // open and the index is the same; another index or a later state is refused.
    Order& order = request.state<Orders>().byID.try_emplace(orderID, Order{index}).first->second;
    require(order.index == index && order.state == OrderState::open, "Такой заказ уже есть");
    // The client's own accounts have no store: it goes straight on to the verification.
    if (core.options.settings.isOurSDK)
        order.state = OrderState::paid;
    return {{"ID", orderID}};
}

void deliver(const Registry& registry, Context& context, int index)
{
    const Product& product = products[index - 1];
    Role& role = context.role();
    // The insertion succeeds only on the first purchase of an index, so the 60 gold product gives
    // 120 once and 60 afterwards. Cards are recorded too but never doubled.
    const bool isDoubled = role.firstRecharge.insert(index).second && product.goods == Goods::gold;
    context.grant(Resource::gold, isDoubled ? 2 * product.gold : product.gold);
    // Counts the plain amount, without the doubling, and the VIP level follows from this sum.
    // Taking the maximum means that the rows may come in any order and the level never falls.
    role.RMB += product.gold;
    for (const VipRow& row : context.table<VipRow>()) {
        if (role.RMB >= row.minRMB)
            role.vipLV = std::max(role.vipLV, row.vipLV);
    }
    // Time is added to the later of now and the current end: with 10 days left, a month card leads
    // to 40 days, and an expired one starts from now.
    if (product.goods == Goods::monthCard)
        role.monthCardEnd = std::max(role.monthCardEnd, context.now()) + 30 * secondsPerDay;
    if (product.goods == Goods::yearCard)
        role.yearCardEnd = std::max(role.yearCardEnd, context.now()) + 365 * secondsPerDay;
    context.count(Deed::recharge, product.gold);
    for (const auto& hook : registry.purchaseHooks)
        hook(context, {index, product.gold});
}

/// An order that has been delivered passes again and gives nothing, so a lost answer can be asked for once more.
Value verifyOrders(const Registry& registry, Request& request)
{
    auto& orders = request.state<Orders>().byID;
    for (const std::string& orderID : common::split(request.text("orderList", 10'000), ",")) {
        const auto found = orders.find(orderID);
        require(found != orders.end() && found->second.state != OrderState::open, "Заказ не оплачен");
        // The state is changed before the delivery and the old one decides, so an ID that appears
        // twice in the list is delivered once.
        if (std::exchange(found->second.state, OrderState::delivered) == OrderState::paid)
            deliver(registry, request, found->second.index);
    }
    const Role& role = request.role();
    return {{"info", Value::list(role.gold, role.vipLV, role.RMB, role.monthCardEnd, role.yearCardEnd)}};
}

} // namespace

Value answerPaymentNotice(Request request)
{
    auto& orders = request.as(request.integer("userID")).state<Orders>().byID;
    const auto found = orders.find(request.text("orderID"));
    require(found != orders.end(), "Заказ не найден");
    // A notice that is repeated or comes late must not turn a delivered order back into a paid
    // one, which would deliver it again.
    found->second.state = std::max(found->second.state, OrderState::paid);
    return Value::record();
}

void registerPayment(Core& core)
{
    core.registry.on(purchases::listProducts, listProducts);
    core.registry.on(purchases::openOrder, [&core](Request& request) { return openOrder(core, request); });
    core.registry.on(purchases::verifyOrders,
                     [&core](Request& request) { return verifyOrders(core.registry, request); });
}

} // namespace server
