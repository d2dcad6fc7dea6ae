/*
 * Answers the requests that several screens share: using items, restoring servants, showing
 * players' cards and listing heirs. registerSharedRequests ties each command to its handler, and
 * item use and restoring go on to hooks that the registry holds by item or by kind of attack. Some
 * handlers read no state at all and answer with fixed, mostly empty values.
 */
#include "devserver/core/rows.hpp"
#include "devserver/services/services.hpp"
#include "rules/commands/allianceAdmin.hpp"
#include "rules/commands/requests.hpp"
#include "rules/groupEvents.hpp"
#include "rules/items.hpp"

namespace server {
namespace {

constexpr int maxItemsAtOnce = 100'000;

Value useItem(const Registry& registry, Request& request)
{
    ItemUse use{.propID = request.integer("propID", 1),
                .count = request.integer("num", 1, maxItemsAtOnce),
                .attach = request["attach"]};
    // Checked before the hook runs, because the items are taken only after their effect has been
    // worked out.
    require(request.role().propNumber(use.propID) >= use.count, "Не хватает предметов");
    const auto& hooks = registry.itemHooks;
    // An item's own hook wins over its row in the table, and the hook for other items is tried
    // last. Only when all three are lacking is the item refused.
    if (hooks.contains(use.propID)) {
        hooks.at(use.propID)(request, use);
    } else if (!applyItemEffect(request, use)) {
        require(hooks.contains(Registry::otherItems), "Этот предмет нельзя использовать");
        hooks.at(Registry::otherItems)(request, use);
    }

    // A hook can clear `isSpent` to keep the item, and then the use is not counted as a deed
    // either.
    if (use.isSpent) {
        request.payItem(use.propID, use.count);
        request.count(Deed::useItem, use.count);
    }
    // The client sets the count first and applies the awards after, which may hold the same item again.
    const Amount left = request.role().propNumber(use.propID);
    // With 5 held, 2 used and 1 of the same item awarded, the client is told 3 and adds the 1
    // itself, reaching 4. A count read after this grant would make it 5.
    const Value awards = request.grant(use.awards);
    return {{"info", Value::list(left, use.shownAwards.isPresent() ? use.shownAwards : awards)}};
}

void restoreServant(const Registry& registry, Request& request)
{
    const auto hook = registry.restoreHooks.find(request.integer("attackType"));
    const int servantID = request.integer("servantID");
    // Both checks come before the payment, so an unknown kind of attack or a servant the role
    // lacks costs no order.
    require(hook != registry.restoreHooks.end() && request.role().servants.contains(servantID));
    request.payItem(Item::restoreOrder);
    hook->second(request, servantID);
}

const Role& namedPlayer(const Request& request)
{
    return request.player(request.integer("userID"));
}

Value showCard(Request& request)
{
    return {{"info", playerCard(request, namedPlayer(request))}};
}

Value listHeirs(Request& request)
{
    const Role& role = request.role();
    return {{"info", Value::list(role.childSeat)},
            {"child", Value::listOf(role.childs, [](const auto& heir) { return childRow(heir.second); })}};
}

Value enterMansion(Request&)
{
    Value flags;
    // Only these four positions are filled in, and they are the same for each role, as the request
    // is not read.
    element(flags, 31) = 0;
    for (const int position : {19, 21, 22})
        element(flags, position) = Value::list();
    return {{"info", std::move(flags)},
            {"wives", Value::list()},
            {"ride", Value::list()},
            {"first7day", Value::list(0, Value::list())}};
}

Value mapRedDots(Request&)
{
    Value flags;
    element(flags, 11) = Value::list();
    return {{"info", std::move(flags)}};
}

} // namespace

void registerSharedRequests(Core& core)
{
    Registry& registry = core.registry;
    // Both commands share one handler, since `num` already tells how many items are used.
    for (const std::string_view cmd : {requests::useItem.code, requests::useItems.code})
        registry.on(cmd, [&registry](Request& request) { return useItem(registry, request); });
    registry.on(groupEvents::sharedRestore, [&registry](Request& request) { restoreServant(registry, request); });
    // The first funnel point comes before there is a role.
    registry.withoutSession(requests::pointReport, [](Request& request) {
        // The number is read and then dropped: nothing is stored, and the answer is an empty
        // record.
        request.integer("pointID");
        return Value::record();
    });

    registry.byDefault(requests::showCard, showCard);
    registry.byDefault(requests::showCardAcrossServers, showCard);
    registry.byDefault(requests::servantDetail, [](Request& request) {
        return Value{{"info", servantDetail(request, namedPlayer(request), request.integer("servantID"))}};
    });
    registry.byDefault(requests::namedPlayer, [](Request& request) {
        // Called for the lookup alone; nothing about the player goes into the answer.
        namedPlayer(request);
        return Value::record();
    });
    registry.byDefault(requests::listHeirs, listHeirs);
    registry.byDefault(allianceAdmin::members,
                       [](Request&) { return Value{{"member", Value::list()}, {"aBase", Value::list()}}; });
    registry.byDefault(requests::enterMansion, enterMansion);
    registry.byDefault(requests::mapRedDots, mapRedDots);
}

} // namespace server
