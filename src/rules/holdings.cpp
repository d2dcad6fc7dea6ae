#include "rules/holdings.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace {

template <class Owned>
std::vector<int> idsExcept(const std::map<int, Owned>& owned, const std::set<int>& exiled)
{
    std::vector<int> ids;
    for (const auto& [id, object] : owned)
        if (!exiled.contains(id))
            ids.push_back(id);
    return ids;
}

} // namespace

Amount Holdings::propNumber(int propID) const
{
    const auto found = props.find(propID);
    return found == props.end() ? 0 : found->second.number;
}

Amount Holdings::skinPropNumber(int skinIndex) const
{
    const auto found = skinProps.find(skinIndex);
    return found == skinProps.end() ? 0 : found->second;
}

Amount Holdings::getCurNumber(const AwardEntry& entry) const
{
    if (entry.kind == AwardKind::item)
        return propNumber(entry.id);
    if (entry.kind != AwardKind::resource)
        return 0;
    switch (static_cast<Resource>(entry.id)) {
    case Resource::soldier: return soldier;
    case Resource::money: return money;
    case Resource::food: return food;
    case Resource::gold: return gold;
    case Resource::exp: return exp;
    default: return 0;
    }
}

bool Holdings::canAfford(const Awards& costs) const
{
    return std::ranges::all_of(conbineFormat(costs), [this](const AwardEntry& cost) {
        if (cost.kind == AwardKind::outfit)
            return skinPropNumber(cost.id) >= cost.amount;
        if (cost.is(Resource::allianceContribution))
            return alliance.contribution >= cost.amount;
        return getCurNumber(cost) >= cost.amount;
    });
}

std::vector<int> Holdings::getNotExileServants() const
{
    return idsExcept(servants, exileServants);
}

std::vector<int> Holdings::getNotExileWives() const
{
    return idsExcept(wives, exileWifes);
}

std::vector<int> Holdings::heirsOf(int wifeID) const
{
    std::vector<int> ids;
    for (const auto& [id, heir] : childs)
        if (heir.mommy == wifeID)
            ids.push_back(id);
    return ids;
}

Amount Holdings::getFavor() const
{
    Amount sum = 0;
    for (const auto& [id, wife] : wives)
        sum += wife.favor;
    return sum;
}

Attributes Holdings::getChildAttr() const
{
    Attributes sum;
    for (const auto& [id, heir] : childs)
        sum += heir.contribution();
    return sum;
}

Value holdingsOf(const Holdings& holdings)
{
    Value record = Value::record();
    const auto put = [&record](std::string_view name, Amount number) {
        if (number != 0)
            record.set(name, number);
    };

    put("soldier", holdings.soldier);
    put("money", holdings.money);
    put("food", holdings.food);
    put("gold", holdings.gold);
    put("exp", holdings.exp);
    put("officeLV", holdings.officeLV);
    put("vipLV", holdings.vipLV);
    for (const auto& [id, prop] : holdings.props)
        put(fmt::format("props.{}", id), prop.number);
    for (const auto& [id, count] : holdings.skinProps)
        put(fmt::format("skinProps.{}", id), count);
    for (const auto& [id, servant] : holdings.servants) {
        put(fmt::format("servants.{}.lv", id), servant.lv);
        put(fmt::format("servants.{}.bookExp", id), servant.bookExp);
        put(fmt::format("servants.{}.skillExp", id), servant.skillExp);
        for (const Book& book : servant.books)
            put(fmt::format("servants.{}.books.{}", id, book.bookID), book.bookLV);
        for (const auto& [skillID, level] : servant.skills)
            put(fmt::format("servants.{}.skills.{}", id, skillID), level);
        for (const Halo& halo : servant.halos)
            put(fmt::format("servants.{}.halos.{}", id, halo.haloID), halo.haloLV);
        put(fmt::format("servants.{}.honorID", id), servant.honorID);
        put(fmt::format("servants.{}.skinID", id), servant.skinID);
        for (const auto& [skinID, skin] : servant.skins) {
            put(fmt::format("servants.{}.skins.{}.level", id, skinID), skin.level);
            put(fmt::format("servants.{}.skins.{}.expiry", id, skinID), skin.expiry);
        }
    }
    for (const auto& [id, wife] : holdings.wives) {
        put(fmt::format("wives.{}.favor", id), wife.favor);
        put(fmt::format("wives.{}.charm", id), wife.charm);
    }
    for (const auto& [id, heir] : holdings.childs) {
        const auto& [force, brains, political, charm] = heir.attributes.values;
        put(fmt::format("childs.{}.force", id), force);
        put(fmt::format("childs.{}.brains", id), brains);
        put(fmt::format("childs.{}.political", id), political);
        put(fmt::format("childs.{}.charm", id), charm);
    }
    return record;
}
