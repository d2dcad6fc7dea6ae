// Raising the servants: their levels, titles, books, skills and halos.
#include "rules/commands/servants.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/features/miracles.hpp"
#include "rules/servantRules.hpp"
#include "rules/tables/rows/servantHaloRow.hpp"
#include "rules/tables/rows/servantHonorRow.hpp"
#include "rules/tables/rows/servantRow.hpp"
#include "rules/trainingRules.hpp"

namespace server {
namespace {

// Each handler finds the servant named in the request through servantOf, checks a cap taken from
// the tables, pays from the role and then changes the servant in place. Levels are bounded by
// getMaxLv, and promote demands that this bound be reached before it moves the title on. The three
// ways of raising a book share bookToRaise, and the two that use an item also share spendOnBook.
// Handlers that return a value answer with the figures as they stand after the change.
constexpr Deed raiseServantHalo{"raiseHalo"};
// Shared by the level, book and halo checks, so all three refuse with the same words.
constexpr std::string_view atTheTop = "Достигнут максимальный уровень";

// Returns a reference into the role's own map, so what a handler writes through it changes the
// role. It uses find, so an unknown ID is refused and leaves no empty servant behind.
Servant& servantOf(const Request& request)
{
    const auto found = request.role().servants.find(request.integer("servantID"));
    require(found != request.role().servants.end(), "У вас нет такого советника");
    return found->second;
}

Value enter(Request& request)
{
    return {{"servant", Value::listOf(request.role().servants,
                                      [](const auto& entry) { return Value::list(entry.first, entry.second.exp); })}};
}

/// Coins that fall short of one level are kept towards it; several levels are bought whole or not at all.
Value buyLevels(Request& request, int levels)
{
    // With a cap of 100, buying ten levels at 95 gains 5. Buying one at 98 with a roll of 3 gives
    // a bonus of 2, and the sum of 3 is cut to a gain of 2.
    Servant& servant = servantOf(request);
    const int cap = getMaxLv(request.tables(), servant);
    require(servant.lv < cap, atTheTop);
    require(request.role().money > 0, "Не хватает монет");

    const Amount cost = getLevelCost(request.tables(), servant, levels);
    // Only a single level may be paid in part; for several, the full cost goes to pay even when
    // the role has less.
    const Amount paid = levels == 1 ? std::min(cost, request.role().money) : cost;
    request.pay(Resource::money, paid);
    // A roll of 1 means no bonus, hence the subtraction below. No roll is made when the purchase
    // alone reaches the cap, since there would be no room for extra levels.
    int bonus = 0;
    if (paid < cost) {
        servant.exp += paid;
    } else {
        if (servant.lv + levels < cap)
            bonus = rollMiracle(request, MiracleTrigger::servantLevel) - 1;
        const int gained = std::min(levels + bonus, cap - servant.lv);
        servant.lv += gained;
        servant.exp = 0;
        // Counts levels really gained, bonus included and cut at the cap, not levels bought. A
        // part payment counts nothing.
        request.count(Deed::levelServant, gained);
    }
    return {{"info", Value::list(servant.lv, servant.exp, request.role().money, bonus > 0 ? 1 : 0)}};
}

Value promote(Request& request)
{
    Servant& servant = servantOf(request);
    // Looked up before honorID moves, because the same row gives both the price and the reward of
    // the step.
    const auto& next = required(getNextHonor(request.tables(), servant), "Достигнут высший титул");
    require(servant.lv >= getMaxLv(request.tables(), servant), "Недостаточный уровень советника");
    request.pay(next.needFormat);
    ++servant.honorID;
    request.count(Deed::promoteServant);
    return {{"reward", request.grant(next.rewardFormat)}};
}

Book& bookToRaise(const Request& request)
{
    Servant& servant = servantOf(request);
    Book& book = required(servant.findBook(request.integer("bookID")), "У советника нет такой книги");
    require(!isBookAtCap(request.tables(), servant, book), atTheTop);
    // Counted here for all three ways of raising a book, so an attempt by chance counts even when
    // it fails.
    request.count(Deed::raiseBook);
    return book;
}

Value raiseBookByExp(Request& request)
{
    Book& book = bookToRaise(request);
    Amount& bookExp = servantOf(request).bookExp;
    bookExp -= getBookExpCost(request.tables(), book.bookID);
    // Tested after the subtraction, so a cost equal to the whole balance passes and leaves 0.
    require(bookExp >= 0, "Не хватает опыта знаний");
    return {{"info", Value::list(++book.bookLV, bookExp)}};
}

Value spendOnBook(Request& request, Book& book, std::optional<int> propID, bool succeeds)
{
    // An empty propID equals no number, so a book without a fitting item is refused here and the
    // dereferences below have a value.
    require(propID == request.integer("propID"), "Этот предмет не подходит книге");
    // The item is spent whether or not the attempt succeeds.
    request.payItem(*propID);
    book.bookLV += succeeds ? 1 : 0;
    return {{"info", Value::list(book.bookLV, request.role().propNumber(*propID))}};
}

Value raiseBookByChance(Request& request)
{
    Book& book = bookToRaise(request);
    // The ratio is in percent: 25 becomes a chance of 0.25. Dividing by 100.0 keeps the fraction
    // that whole-number division would lose.
    return spendOnBook(request, book, getStrongBookProp(request.tables(), book.bookID),
                       request.random().chance(getBookUpRatio(request.tables(), book.bookID) / 100.0));
}

Value raiseBookByScripture(Request& request)
{
    Book& book = bookToRaise(request);
    return spendOnBook(request, book, getScriptureProp(request.tables(), book.bookID), true);
}

Value raiseSkill(Request& request)
{
    Servant& servant = servantOf(request);
    const int skillID = request.integer("skillType");
    require(canUpSkillByExp(request.tables(), servant, skillID), "Не хватает опыта навыков");
    // The postfix increment prices the step by the level before it: at level 4 the cost is the one
    // for 4, and the map then holds 5.
    servant.skillExp -= getSkillUpNeedExp(request.tables(), skillID, servant.skills[skillID]++).value();
    request.count(Deed::raiseSkill);
    const Value skills = Value::listOf(servant.skills, [](const auto& it) { return Value::list(it.first, it.second); });
    return {{"info", Value::list(servant.skillExp, skills)}};
}

void buyHaloLevel(Request& request)
{
    const TableSet& tables = request.tables();
    Servant& servant = servantOf(request);
    const int haloID = request.integer("haloID");
    // The halo must be listed in this servant's own table row, whatever the request names.
    require(std::ranges::count(tables.row<ServantRow>(servant.servantID).halo, haloID) > 0);
    require(isHaloUnlocked(tables, request.role(), servant, haloID), "Аура ещё не открыта");
    // The price is that of the level about to be reached, so it must be read before raiseHalo.
    // When the table has no such level, the halo is at its top.
    request.pay(required(findHaloLevel(tables, haloID, getHaloLV(servant, haloID) + 1), atTheTop).upgradeFormat);
    raiseHalo(servant, haloID);
    request.count(raiseServantHalo);
}

/// The first servant's first outfit, for good and for a week, and his second for a month.
void seedWardrobe(Context& context)
{
    context.grant({AwardEntry::outfit(11, 3), AwardEntry::outfit(12), AwardEntry::outfit(53)});
}

} // namespace

void registerServants(Registry& registry)
{
    registry.on(servants::enter, enter);
    registry.on(servants::buyOneLevel, [](Request& request) { return buyLevels(request, 1); });
    registry.on(servants::buyTenLevels, [](Request& request) { return buyLevels(request, levelsAtOnce); });
    registry.on(servants::raiseBookByChance, raiseBookByChance);
    registry.on(servants::raiseBookByExp, raiseBookByExp);
    registry.on(servants::raiseBookByScripture, raiseBookByScripture);
    registry.on(servants::promote, promote);
    registry.on(servants::raiseSkill, raiseSkill);
    registry.on(servants::buyHaloLevel, buyHaloLevel);
    registry.open({"isOpenServantTen", "isOpenServantHonor", "isOpenServantIntensify"});
    registry.onSeed(Seed::veteran, seedWardrobe);
}

} // namespace server
