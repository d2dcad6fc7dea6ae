/*
 * Builds the positional lists that answers carry, and checks new names. Small helpers turn maps,
 * books, skins and marriages into nested lists, which the public row functions then place at fixed
 * positions. A reader finds a value by its position alone, so a value inserted in the middle
 * shifts all that follow. Nothing here changes a role; what cannot be answered is refused through
 * `require`.
 */
#include "devserver/core/rows.hpp"

#include "rules/honors.hpp"
#include "rules/servantRules.hpp"
#include "util/numlib.hpp"
#include "util/utf8.hpp"

namespace server {
namespace {

constexpr int maxNameLength = 12;
/// The client writes some punctuation as this sign and two digits.
constexpr std::string_view escapeSign = "∀";

std::string escaped(std::string_view text)
{
    return numlib::transferred(text, numlib::Transfer::escape);
}

// One [key, value] pair for each entry, in the map's order: {3: 5, 8: 1} becomes [[3, 5], [8, 1]].
Value pairsOf(const auto& map)
{
    return Value::listOf(map, [](const auto& entry) { return Value::list(entry.first, entry.second); });
}

Value bookRows(const Servant& servant)
{
    return Value::listOf(servant.books, [](const Book& book) { return Value::list(book.bookID, book.bookLV); });
}

Value skinRows(const Wardrobe& wardrobe)
{
    return Value::listOf(wardrobe.skins, [](const auto& entry) { return skinRow(entry.second); });
}

// The shape follows the status: one value for a proposal to all, three for a proposal to one
// player, the spouse's whole row once married, and otherwise an empty list.
Value marriageDetails(const Heir& heir)
{
    if (heir.status == MarriageState::proposedToAll)
        return Value::list(heir.requestTime);
    if (heir.status == MarriageState::proposedToOne)
        return Value::list(heir.requestTime, heir.requestUserID, heir.requestName);
    return heir.getIsMarriage() ? familyRow(heir) : Value::list();
}

} // namespace

Value stageRow(const StageID& stage)
{
    return Value::list(stage.code(), stage.mapID, stage.strongholdID, stage.wave);
}

Value skinRow(const SkinRow& skin)
{
    return Value::list(skin.skinID, skin.skinIndex, skin.level, skin.expiry);
}

Value servantRow(const Servant& servant)
{
    const auto haloRow = [](const Halo& halo) { return Value::list(halo.haloID, halo.haloLV); };
    return Value::list(servant.servantID, servant.lv, pairsOf(servant.props), bookRows(servant), servant.honorID,
                       servant.bookExp, servant.skillExp, pairsOf(servant.skills),
                       Value::listOf(servant.halos, haloRow), servant.skinID, skinRows(servant));
}

Value wifeRow(const Wife& wife)
{
    Value skills = Value::list();
    // Skills are numbered from 1 by their place, since the size is read before the push: levels 4
    // and 2 become [1, 4] and [2, 2].
    for (const int level : wife.skillLevels)
        skills.push(Value::list(skills.size() + 1, level));
    return Value::list(wife.wifeID, wife.favor, std::move(skills), wife.place, wife.charm, wife.skinID, skinRows(wife));
}

Value shortHeirRow(const Heir& heir)
{
    // Takes the common base Child, so that the heir and the spouse get the same six leading
    // values.
    const auto rowOf = [](const Child& child) {
        const auto& [force, brains, political, charm] = child.attributes.values;
        return Value::list(child.childID, child.mommy, force, brains, political, charm);
    };
    Value row = rowOf(heir);
    row.push(heir.status);
    row.push(heir.getIsMarriage() ? rowOf(heir.family) : Value::list());
    return row;
}

Value childRow(const Heir& heir)
{
    const auto& [force, brains, political, charm] = heir.attributes.values;
    // The literal zeros hold their positions, so that the values after them stay in place. Flags
    // are cast to int to be written as 0 or 1.
    return Value::list(heir.childID, escaped(heir.nickName), heir.imageID, heir.sex, heir.mommy, heir.talentLV, heir.lv,
                       heir.exp, force, brains, political, charm, 0, heir.identityID, heir.trainTimes, heir.trainTime,
                       int{heir.isAdult}, 0, heir.requestID, Value::list(heir.status, marriageDetails(heir)),
                       int{heir.isVisit});
}

// Describes the spouse, except for `requestName`, which is taken from the heir. `heir.family` is
// read without a look at the status, so callers check `getIsMarriage` first.
Value familyRow(const Heir& heir)
{
    const Spouse& spouse = heir.family;
    const auto& [force, brains, political, charm] = spouse.attributes.values;
    return Value::list(spouse.childID, escaped(spouse.nickName), spouse.identityID, force, brains, political, charm,
                       spouse.marriageTime, heir.requestName, spouse.imageID, spouse.lv, int{spouse.isAdult},
                       spouse.sex, spouse.requestNameID);
}

Value playerCard(const Context& context, const Role& player)
{
    const Attributes attributes = context.attributesOf(player);
    const auto& [force, brains, political, charm] = attributes.values;
    Value titles = Value::list();
    for (const auto& [propID, prop] : player.props) {
        // An entry may remain in the bag with a number of zero, and such a title is not listed.
        if (prop.number > 0 && isHonor(propID))
            titles.push(propID);
    }
    Value card = Value::list(player.userID, player.nickName, player.officeLV, player.vipLV, attributes.total(), force,
                             brains, political, charm, player.exp, player.getFavor(), player.map.code(),
                             player.figureID, player.honorID, std::move(titles), 0, player.alliance.allianceName);
    // The list above has 17 entries, so this position lies beyond its end and is reached by
    // `element` instead of one more push.
    element(card, 23) = player.vipBackgroundID;
    return card;
}

Value servantDetail(const Context& context, const Role& player, int servantID)
{
    const auto found = player.servants.find(servantID);
    require(found != player.servants.end(), "У игрока нет такого советника");
    const Servant& servant = found->second;
    // The stats are built from the player shown, who need not be the role of the context.
    const ServantStats stats(context.tables(), player);
    const auto [force, brains, political, charm] = stats.getAttrs(servant).values;
    return Value::list(force, brains, political, charm, servant.honorID, bookRows(servant), pairsOf(stats.academy),
                       servant.skinID, servant.lv);
}

void requireFreeName(const Context& context, int areaType, const std::string& name, NameSource source)
{
    // Splitting at n signs gives n + 1 pieces, hence the minus one.
    const auto escapes = std::ssize(common::split(name, escapeSign)) - 1;
    // A name of nothing but spaces is refused like an empty one.
    require(name.find_first_not_of(' ') != std::string::npos, "Заполните поле");
    // An escape is three characters long but counts as one, so two are taken off for each: nine
    // letters and three escapes make 18, less 6 is 12, which just fits. Made-up names skip that
    // limit, but the raw length may never pass 36, the length of twelve escapes.
    require((source == NameSource::madeUp || common::ulen(name) - 2 * escapes <= maxNameLength) &&
                common::ulen(name) <= 3 * maxNameLength,
            "Имя слишком длинное");
    require(name == utf8::sanitized(name), "Нельзя использовать специальные символы");
    // The comparison is exact, so names that differ only in case are both free. Only players of
    // `areaType` are looked at.
    for (const Role* player : context.players(areaType))
        require(player->nickName != name, "Это имя уже занято");
}

} // namespace server
