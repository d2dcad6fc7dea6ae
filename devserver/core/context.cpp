/*
 * Gives handlers and hooks their means of working on a role: reading the command's fields, paying,
 * granting, counting deeds and reaching other players. A Context holds a reference to the shared
 * Core and a pointer to the role, so copies of it act on the same data. Payments go through
 * `grant` as negative awards and then through `count`, which calls the deed hooks. A refusal is
 * thrown and `Core::transact` rolls the world back, so methods here may stop halfway without
 * restoring anything.
 */
#include "devserver/core/context.hpp"

#include "devserver/core/core.hpp"
#include "devserver/core/loginSwitches.hpp"
#include "rules/awarding.hpp"
#include "rules/servantRules.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "util/numberText.hpp"
#include "util/utf8.hpp"

namespace server {
namespace {

// Joins a resource to the message for a shortage of it and to the deed that paying it raises.
// Without a deed, as for `exp`, the payment is taken but not counted.
struct Currency {
    Resource resource;
    std::string_view shortage;
    std::optional<Deed> spending;
};

constexpr Currency currencies[] = {
    {Resource::soldier, "Не хватает солдат", Deed::spendSoldiers},
    {Resource::money, "Не хватает монет", Deed::spendCoins},
    {Resource::food, "Не хватает продовольствия", Deed::spendFood},
    {Resource::gold, "Не хватает золотых слитков", Deed::spendGold},
    {Resource::exp, "Не хватает почёта"},
};

// Null for whatever is not in the table, such as items, outfits and alliance contribution.
// Otherwise the pointer leads into the static table and stays valid.
const Currency* currencyOf(const AwardEntry& cost)
{
    const auto* found =
        std::ranges::find_if(currencies, [&](const Currency& entry) { return cost.is(entry.resource); });
    return found == std::end(currencies) ? nullptr : found;
}

std::string shortageOf(const AwardEntry& cost, const TableSet& tables)
{
    if (const Currency* currency = currencyOf(cost))
        return std::string(currency->shortage);
    const PropRow* item = cost.kind == AwardKind::item ? tables.find<PropRow>(cost.id) : nullptr;
    return item ? "Не хватает предметов: " + item->name : "Не хватает средств";
}

Amount countIn(const std::map<std::string, Amount, std::less<>>& counts, Deed deed)
{
    const auto found = counts.find(deed.name);
    return found == counts.end() ? 0 : found->second;
}

int wholeIn(const Value& value, int low, int high)
{
    // A value that is no number becomes NaN, for which both comparisons are false, so it is
    // refused just as 2.5 is. The range is checked on the double, before the cast could overflow.
    const double number = value.numberOr(std::nan(""));
    require(number >= low && number <= high && number == std::floor(number));
    return static_cast<int>(number);
}

} // namespace

Role& Context::role() const
{
    return required(own, "Сначала войдите в игру");
}

Seconds Context::now() const
{
    return core.now;
}

const std::string& Context::baseUrl() const
{
    return core.options.baseUrl;
}

std::string Context::onSite(std::string text) const
{
    constexpr std::string_view site = "{site}";
    // The search goes on behind the inserted address: with the marker at 0 and an address of 21
    // characters, it resumes at 21.
    for (auto at = text.find(site); at != std::string::npos; at = text.find(site, at + baseUrl().size()))
        text.replace(at, site.size(), baseUrl());
    return text;
}

const Settings& Context::settings() const
{
    return core.options.settings;
}

Random& Context::random() const
{
    return core.random;
}

const TableSet& Context::tables() const
{
    return *core.tables;
}

bool Context::isSwitchOn(std::string_view loginSwitch) const
{
    return server::isSwitchOn(loginSwitch, core.registry.openSwitches, core.switches.loginSwitches, role().officeLV);
}

StateBag& Context::worldStates() const
{
    return core.world.editStates();
}

Amount Context::held(const AwardEntry& entry) const
{
    if (entry.is(Resource::allianceContribution))
        return role().alliance.contribution;
    return entry.kind == AwardKind::outfit ? role().skinPropNumber(entry.id) : role().getCurNumber(entry);
}

void Context::pay(const Awards& costs) const
{
    // One by one, so that two entries for the same thing are both covered.
    for (const AwardEntry& cost : costs) {
        // A negative cost would turn into a gain once multiplied by -1.
        require(cost.amount >= 0);
        // With 10 gold and two costs of 6, the first leaves 4 and the second is refused; the
        // rollback then gives the first 6 back.
        if (held(cost) < cost.amount)
            refuse(shortageOf(cost, tables()));
        if (cost.amount > 0)
            grant(cost.times(-1));
        if (const Currency* currency = currencyOf(cost); currency && currency->spending)
            count(*currency->spending, cost.amount);
    }
}

Value Context::grant(const Awards& awards) const
{
    applyAwards(tables(), role(), awards, now());
    return toValue(awards);
}

Attributes Context::attributesOf(const Role& player) const
{
    return ServantStats(tables(), player).getPlayerAttrs();
}

void Context::count(Deed deed, Amount times) const
{
    if (times == 0)
        return;
    // Both counters change before the hooks run, so a hook that asks `doneToday` already sees the
    // new number.
    role().deeds[std::string(deed.name)] += times;
    role().dailyDeeds[std::string(deed.name)] += times;
    Context context = *this;
    for (const auto& hook : core.registry.deedHooks)
        hook(context, deed, times);
}

Amount Context::doneToday(Deed deed) const
{
    return countIn(role().dailyDeeds, deed);
}

Amount Context::doneInTotal(Deed deed) const
{
    return countIn(role().deeds, deed);
}

void Context::mail(const Letter& letter) const
{
    Context context = *this;
    for (const auto& hook : core.registry.mailHooks)
        hook(context, letter);
}

std::vector<const Role*> Context::players(std::optional<int> areaType) const
{
    std::vector<const Role*> found;
    for (const auto& [userID, player] : core.world.roles()) {
        if (!areaType || player.areaType == *areaType)
            found.push_back(&player);
    }
    return found;
}

const Role* Context::findPlayer(int userID) const
{
    const auto found = core.world.roles().find(userID);
    return found == core.world.roles().end() ? nullptr : &found->second;
}

const Role& Context::player(int userID) const
{
    return required(findPlayer(userID), "Игрок не найден");
}

Context Context::as(int userID) const
{
    Role& other = required(core.world.edit(userID), "Игрок не найден");
    // Brings the other role into today first. Otherwise deeds counted for it now would join those
    // of an earlier day and be cleared when its day begins.
    core.beginDay(other);
    return {core, &other};
}

int Request::integer(std::string_view field, int low, int high) const
{
    return wholeIn(data[field], low, high);
}

std::vector<int> Request::integers(std::string_view field) const
{
    const Value& value = data[field];
    const auto whole = [](const Value& item) { return wholeIn(item, 0, INT32_MAX); };
    if (value.isList())
        return value.map(whole);
    // A single number passes as text too, and the default limit of 1000 characters applies. An
    // empty text gives an empty list, while a missing field is refused.
    const std::string joined = text(field);
    return joined.empty() ? std::vector<int>() : Value::listOf(common::split(joined, ",")).map(whole);
}

std::string Request::text(std::string_view field, int maxLength) const
{
    require(data[field].isText() || data[field].isNumber());
    std::string found = data[field].text();
    require(common::ulen(found) <= maxLength, "Текст слишком длинный");
    return found;
}

Amount numberAt(const Arguments& args, std::size_t index)
{
    // A missing argument and a malformed one both end as nullopt; index 0 is reported as argument
    // 1.
    const auto number = index < args.size() ? parseInteger(args[index]) : std::nullopt;
    require(number, fmt::format("argument {} must be a whole number", index + 1));
    return *number;
}

Value& element(Value& list, int position)
{
    Value::List& items = list.editItems();
    // Position 5 of a list of 3 makes it 5 long and returns index 4. Position 0 or less grows
    // nothing and makes `at` throw, because the negative index converts to a huge one.
    if (std::ssize(items) < position)
        items.resize(position, Value(0));
    return items.at(position - 1);
}

} // namespace server
