/*
 * Answers what a player holds and flattens the holdings into a record of named numbers. One table
 * of name shapes decides which names exist and which of them the login answer carries. holdingsOf
 * passes each name it builds through that table, so a new number needs both a line there and a
 * shape here, or the call throws. The counting methods only read, and count as 0 what is not held.
 */
#include "rules/holdings.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace {

/// A name that the holdings carry, with "#" for each id.
struct HoldingShape {
    std::string_view shape;
    /// Else the client learns it on entering a screen that shows it.
    bool isInLogin = true;
};

// A "#" stands for one whole part made of digits, so a single shape covers "props.72" and
// "props.9" alike. A shape without a second value is part of the login answer.
constexpr HoldingShape holdingShapes[] = {
    {"soldier"},
    {"money"},
    {"food"},
    {"gold"},
    {"exp"},
    {"officeLV"},
    {"vipLV"},
    {"props.#"},
    {"skinProps.#"},
    {"alliance.contribution", false},
    {"alliance.contributionAll", false},
    {"alliance.exp", false},
    {"alliance.wealth", false},
    {"servants.#.lv"},
    {"servants.#.exp", false},
    {"servants.#.bookExp"},
    {"servants.#.skillExp"},
    {"servants.#.books.#"},
    {"servants.#.skills.#"},
    {"servants.#.halos.#"},
    {"servants.#.honorID"},
    {"servants.#.skinID"},
    {"servants.#.skins.#.level"},
    {"servants.#.skins.#.expiry"},
    {"wives.#.favor"},
    {"wives.#.charm"},
    {"wives.#.exp", false},
    {"wives.#.place"},
    {"wives.#.skills.#"},
    {"wives.#.skinID"},
    {"wives.#.skins.#.level"},
    {"wives.#.skins.#.expiry"},
    {"childs.#.lv", false},
    {"childs.#.trainTimes", false},
    {"childs.#.force"},
    {"childs.#.brains"},
    {"childs.#.political"},
    {"childs.#.charm"},
};

/// The name with each part that is all digits put as "#".
std::string shapeOf(std::string_view name)
{
    std::string shape;
    // The end itself is a valid start, so a trailing dot still yields an empty last part. "gold."
    // therefore stays "gold." and matches no shape; with a plain less-than it would pass as
    // "gold".
    for (std::size_t start = 0; start <= name.size();) {
        // In the last part find gives npos, which min brings down to the size; start then becomes
        // size + 1 and ends the loop.
        const std::size_t end = std::min(name.find('.', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (!shape.empty())
            shape += '.';
        // all_of is true of an empty part, so without the first test "props." would turn into
        // "props.#" and count as a holding.
        const bool isID = !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
        shape += isID ? std::string_view("#") : part;
        start = end + 1;
    }
    return shape;
}

// Serves servants and wives alike. The owner is a prefix without its dot, such as "wives.4". As
// put drops zeros, an outfit with level 1 and expiry 0 leaves only its level in the record.
void putWardrobe(const auto& put, std::string_view owner, const Wardrobe& wardrobe)
{
    put(fmt::format("{}.skinID", owner), wardrobe.skinID);
    for (const auto& [skinID, skin] : wardrobe.skins) {
        put(fmt::format("{}.skins.{}.level", owner, skinID), skin.level);
        put(fmt::format("{}.skins.{}.expiry", owner, skinID), skin.expiry);
    }
}

const HoldingShape* findShape(std::string_view name)
{
    // The search compares the shape member of the entries with the name's shape. The pointer
    // returned leads into the constant table, so it stays valid after the call.
    const auto* found = std::ranges::find(holdingShapes, shapeOf(name), &HoldingShape::shape);
    return found == std::end(holdingShapes) ? nullptr : found;
}

template <class Owned>
std::vector<int> idsExcept(const std::map<int, Owned>& owned, const std::set<int>& exiled)
{
    std::vector<int> ids;
    // The map is walked by ascending id, which gives the result its order without a sort.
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

// Outfit items and alliance contribution come out as 0 here although they may be held, which is
// why canAfford asks for those two itself.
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
    // An entry is compared with the full stock on its own. With 5 held, two entries of 3 for the
    // same item would both pass, so the test needs a list that names a thing once. With no entries
    // the answer is true.
    return std::ranges::all_of(conbineFormat(costs), [this](const AwardEntry& cost) {
        // This and the next case must come before getCurNumber, whose 0 would make such costs look
        // unaffordable.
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
    // Walks by ascending id, so the eldest come first as long as later heirs have higher ids.
    for (const auto& [id, heir] : childs)
        if (heir.mommy == wifeID)
            ids.push_back(id);
    return ids;
}

Amount Holdings::getFavor() const
{
    Amount sum = 0;
    // Exiled wives are summed as well, since exile does not take them out of the map.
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

bool isHoldingName(std::string_view name)
{
    return findShape(name) != nullptr;
}

bool isInLoginHoldings(std::string_view name)
{
    // False has two meanings: "alliance.exp" is a known name that login leaves out, and an unknown
    // name has no shape at all.
    const HoldingShape* shape = findShape(name);
    return shape && shape->isInLogin;
}

Value holdingsOf(const Holdings& holdings)
{
    Value record = Value::record();
    const auto put = [&record](std::string_view name, Amount number) {
        // The name is checked before the number, so a name without a shape throws even while its
        // number is 0, and not only for players who hold some of it.
        if (!isHoldingName(name))
            throw std::logic_error(fmt::format("the holdings do not name {}", name));
        // A zero is left out because readers take a missing name as 0; an empty stock and one
        // never owned give the same record.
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
    put("alliance.contribution", holdings.alliance.contribution);
    put("alliance.contributionAll", holdings.alliance.contributionAll);
    put("alliance.exp", holdings.alliance.exp);
    put("alliance.wealth", holdings.alliance.wealth);
    for (const auto& [id, servant] : holdings.servants) {
        const std::string owner = fmt::format("servants.{}", id);
        put(owner + ".lv", servant.lv);
        put(owner + ".exp", servant.exp);
        put(fmt::format("servants.{}.bookExp", id), servant.bookExp);
        put(fmt::format("servants.{}.skillExp", id), servant.skillExp);
        for (const Book& book : servant.books)
            put(fmt::format("servants.{}.books.{}", id, book.bookID), book.bookLV);
        for (const auto& [skillID, level] : servant.skills)
            put(fmt::format("servants.{}.skills.{}", id, skillID), level);
        for (const Halo& halo : servant.halos)
            put(fmt::format("servants.{}.halos.{}", id, halo.haloID), halo.haloLV);
        put(owner + ".honorID", servant.honorID);
        putWardrobe(put, owner, servant);
    }
    for (const auto& [id, wife] : holdings.wives) {
        const std::string owner = fmt::format("wives.{}", id);
        put(owner + ".favor", wife.favor);
        put(owner + ".charm", wife.charm);
        put(owner + ".exp", wife.exp);
        put(owner + ".place", wife.place);
        // Positions count from 1, as skillLV expects: three levels give "skills.1" to "skills.3".
        for (int position = 1; position <= std::ssize(wife.skillLevels); ++position)
            put(fmt::format("{}.skills.{}", owner, position), wife.skillLV(position));
        putWardrobe(put, owner, wife);
    }
    for (const auto& [id, heir] : holdings.childs) {
        put(fmt::format("childs.{}.lv", id), heir.lv);
        put(fmt::format("childs.{}.trainTimes", id), heir.trainTimes);
        // The four values are bound by position, so this order must match that of the attributes.
        // A change of order there would swap the names without a compile error.
        const auto& [force, brains, political, charm] = heir.attributes.values;
        put(fmt::format("childs.{}.force", id), force);
        put(fmt::format("childs.{}.brains", id), brains);
        put(fmt::format("childs.{}.political", id), political);
        put(fmt::format("childs.{}.charm", id), charm);
    }
    return record;
}
