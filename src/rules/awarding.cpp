/*
 * Applies award entries to a player's holdings, choosing the handler by the entry's kind. Gains
 * and costs take the same path, a cost being a negative amount. Entries that name an unknown item,
 * or a servant or wife who is neither owned nor being unlocked, change nothing and raise no error.
 */
#include "rules/awarding.hpp"

#include "rules/servantRules.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "rules/tables/rows/servantPropRow.hpp"
#include "rules/tables/rows/servantRow.hpp"
#include "rules/tables/rows/wifeRow.hpp"
#include "rules/tables/tableSet.hpp"

#include <algorithm>

namespace {

void addDownToZero(Amount& held, Amount amount)
{
    // A cost larger than what is held leaves nothing rather than a debt: 30 held and -50 applied
    // gives 0. Whether the player can pay has to be checked before this.
    held = std::max<Amount>(held + amount, 0);
}

void awardResource(Holdings& holdings, Resource resource, Amount amount)
{
    const auto small = static_cast<int>(amount);
    switch (resource) {
    case Resource::soldier: addDownToZero(holdings.soldier, amount); break;
    case Resource::money: addDownToZero(holdings.money, amount); break;
    case Resource::food: addDownToZero(holdings.food, amount); break;
    case Resource::gold: addDownToZero(holdings.gold, amount); break;
    case Resource::exp: holdings.exp += amount; break;
    case Resource::officeLV: holdings.officeLV += small; break;
    // An id replaces the old one, unlike the level above, which is added to.
    case Resource::honorID: holdings.honorID = small; break;
    case Resource::allianceContribution:
        holdings.alliance.contribution += amount;
        holdings.alliance.contributionAll += amount;
        break;
    case Resource::allianceExp: holdings.alliance.exp += amount; break;
    case Resource::allianceWealth: holdings.alliance.wealth += amount; break;
    case Resource::figureID: holdings.figureID = small; break;
    case Resource::headID: holdings.headID = small; break;
    }
}

void awardServant(const TableSet& tables, Holdings& holdings, const AwardEntry& entry)
{
    const auto owned = holdings.servants.find(entry.id);
    if (owned == holdings.servants.end()) {
        // Only an unlock creates a servant, and only one the table knows; its amount is not used.
        // Experience or fruits for a servant not yet owned are dropped.
        if (entry.is(ServantSub::unlock) && tables.find<ServantRow>(entry.id))
            holdings.servants.emplace(entry.id, newServant(tables, entry.id));
        return;
    }
    Servant& servant = owned->second;
    // The fruit numbers come from a table and are tried first, so the fixed subs below are reached
    // only by a number that no fruit has.
    if (const auto* fruit = ServantPropRow::byFormatNum(tables.table<ServantPropRow>(), entry.sub)) {
        servant.props[fruit->propID] += entry.amount;
        return;
    }
    switch (static_cast<ServantSub>(entry.sub)) {
    case ServantSub::lv: servant.lv += static_cast<int>(entry.amount); break;
    case ServantSub::exp: servant.exp += entry.amount; break;
    case ServantSub::bookExp: servant.bookExp += entry.amount; break;
    case ServantSub::skillExp: servant.skillExp += entry.amount; break;
    // Unlocking a servant already owned leaves him as he is, without resetting his progress.
    case ServantSub::unlock: break;
    }
}

void awardWife(const TableSet& tables, Holdings& holdings, const AwardEntry& entry)
{
    const auto owned = holdings.wives.find(entry.id);
    if (owned == holdings.wives.end()) {
        // Follows the servants' rule: only an unlock of a wife found in the table adds her.
        if (entry.is(WifeSub::unlock) && tables.find<WifeRow>(entry.id))
            holdings.wives.emplace(entry.id, newWife(tables, entry.id));
        return;
    }
    Wife& wife = owned->second;
    switch (static_cast<WifeSub>(entry.sub)) {
    case WifeSub::favor: wife.favor += entry.amount; break;
    case WifeSub::charm: wife.charm += entry.amount; break;
    case WifeSub::exp: wife.exp += entry.amount; break;
    case WifeSub::unlock: break;
    }
}

void awardProduction(Holdings& holdings, ProductionLevel level, Amount amount)
{
    switch (level) {
    case ProductionLevel::money: holdings.moneyLV += static_cast<int>(amount); break;
    case ProductionLevel::food: holdings.foodLV += static_cast<int>(amount); break;
    }
}

} // namespace

void applyAward(const TableSet& tables, Holdings& holdings, const AwardEntry& entry, Seconds now)
{
    switch (entry.kind) {
    case AwardKind::resource: awardResource(holdings, static_cast<Resource>(entry.id), entry.amount); break;
    case AwardKind::item:
        if (tables.find<PropRow>(entry.id))
            holdings.props[entry.id] = {.number = holdings.propNumber(entry.id) + entry.amount, .getTime = now};
        break;
    case AwardKind::servant: awardServant(tables, holdings, entry); break;
    case AwardKind::wife: awardWife(tables, holdings, entry); break;
    case AwardKind::production: awardProduction(holdings, static_cast<ProductionLevel>(entry.id), entry.amount); break;
    // Counted by outfit item without a table lookup; the first one starts from zero.
    case AwardKind::outfit: holdings.skinProps[entry.id] += entry.amount; break;
    case AwardKind::none:
    case AwardKind::heir: break;
    }
}

void applyAwards(const TableSet& tables, Holdings& holdings, const Awards& awards, Seconds now)
{
    // List order matters. An unlock must precede the experience meant for the same servant, and
    // because of the floor at zero, 10 money with -30 and then +50 ends at 50, but the other way
    // round at 30.
    for (const AwardEntry& entry : awards)
        applyAward(tables, holdings, entry, now);
}
