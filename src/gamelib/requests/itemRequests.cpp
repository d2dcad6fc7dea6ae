/*
 * Sends the uses of items and brings the player record in line with the answers. The two ways of
 * using an item share one helper and differ only in their command: it checks the held count,
 * sends, reads the awards, and changes the record before the completion runs. Restoring a servant
 * takes nothing from its answer, so there the spent item is subtracted locally.
 */
#include "gamelib/requests/itemRequests.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/netCall.hpp"
#include "model/userModel.hpp"
#include "net/gNet.hpp"
#include "net/logServerUtil.hpp"
#include "rules/commands/requests.hpp"
#include "rules/groupEvents.hpp"
#include "rules/items.hpp"
#include "rules/ownItems.hpp"

#include <algorithm>

void spendItem(int propID, Amount count, std::string way)
{
    userModel().reduce(AwardEntry::item(propID, count));
    logServerUtil().logItemUse(propID, count, std::move(way));
}

namespace {

PropYield yieldFrom(const Value& list)
{
    PropYield yield;
    for (const Value& row : list.items()) {
        // A row is either an award itself or a pair of an award and a count, told apart by whether
        // its first element is a list. A pair of an award and 3 adds the award and a use count of
        // 3; a pair without a count adds 1.
        const bool isPaired = row.at(1).isList();
        const AwardEntry entry = AwardEntry::from(isPaired ? row.at(1) : row);
        yield.awards.push_back(entry);
        if (isPaired)
            yield.uses.push_back(row.at(2).integerOr(1));
        // This asks the record what is held now, so it must run before the awards are added to it.
        // The second test lists an item once even when two rows award it.
        if (entry.kind == AwardKind::item && userModel().propNumber(entry.id) <= 0 &&
            std::ranges::count(yield.newProps, entry.id) == 0)
            yield.newProps.push_back(entry.id);
    }
    // `uses` is matched to `awards` by position, so it must be empty or just as long. Three awards
    // with two counts could not be matched, and throw.
    if (!yield.uses.empty() && yield.uses.size() != yield.awards.size())
        throw BadAnswer("only some of the awards are paired");
    return yield;
}

void useProp(const WireCommand& command, const PropUse& use, Callback<const PropYield&> onComplete, CallOptions options)
{
    if (userModel().propNumber(use.propID) <= 0) {
        gUI::toast("Не хватает предметов");
        return;
    }
    // Keeps its own copy of `use`, as the answer comes after the caller's reference may have
    // ended.
    const auto onAnswer = [use, onComplete = std::move(onComplete)](const Value& answer) {
        const Amount left = answer["info"].at(1).integer();
        const PropYield yield = yieldFrom(answer["info"].at(2));

        logServerUtil().logItemUse(use.propID, use.num, "Использовать предмет");
        userModel().edit([&](PlayerRecord& record) {
            // The server's remaining count replaces the local one. It has to come before the
            // awards: if the use also yields the same item, setting the count afterwards would
            // wipe out that gain.
            userModel().setTotal(AwardEntry::item(use.propID, left));
            // Only the first award is looked at, and its amount is stored as a background's id.
            // The check for an empty list comes first because `front` needs an element.
            if (!yield.awards.empty() && yield.awards.front().is(backgroundResource))
                record.isVip13ShowBgID = static_cast<int>(yield.awards.front().amount);
            userModel().award(yield.awards);
        });
        tryCall(onComplete, yield);
    };
    gNet().call(
        netCallOf(commandFields::requestOf(command, {{"propID", use.propID}, {"num", use.num}, {"attach", use.attach}}),
                  onAnswer, std::move(options)));
}

} // namespace

namespace gReq {

void reqUseProp(const PropUse& use, Callback<const PropYield&> onComplete, CallOptions options)
{
    useProp(requests::useItem, use, std::move(onComplete), std::move(options));
}

void onereqUseProp(const PropUse& use, Callback<const PropYield&> onComplete, CallOptions options)
{
    useProp(requests::useItems, use, std::move(onComplete), std::move(options));
}

void reqRestoreServant(int servantID, Sortie attackType, Callback<> onComplete)
{
    gNet().call({.data = {{"cmd", groupEvents::sharedRestore.code},
                          {"servantID", servantID},
                          {"attackType", attackType},
                          {"propID", Item::restoreOrder}},
                 .ackFunc = [onComplete = std::move(onComplete)](const Value&) {
                     // Runs on the answer, so a request that fails leaves the local count as it
                     // was.
                     spendItem(Item::restoreOrder, 1, "Вернуть советника");
                     tryCall(onComplete);
                 }});
}

} // namespace gReq
