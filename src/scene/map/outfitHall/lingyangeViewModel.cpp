/*
 * Keeps what the server tells of the hall and joins it with the game's tables and the player's own
 * data. An enter answer passes through mappingEnter, which fills the holders, the recipes and the
 * renewal time, and on the first answer the list of outfits too. The const getters then build
 * their lists anew at each call, so they give nothing useful until an enter request has been
 * answered. A ranking is kept apart and replaced by each reqRank.
 */
#include "scene/map/outfitHall/lingyangeViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/hud/outfitHallEntry.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/bookRules.hpp"
#include "rules/commands/bag.hpp"
#include "rules/commands/outfitHall.hpp"
#include "rules/outfitRules.hpp"
#include "rules/servantVisibility.hpp"
#include "rules/tables/rows/bookRow.hpp"
#include "rules/tables/rows/skinIndexRow.hpp"

namespace outfitHall {
namespace {

constexpr int servantRank = 5, wifeRank = 6;

const Wardrobe* wardrobeOf(const SkinBaseRow& outfit)
{
    return findWardrobe(userModel(), outfit.skinType, outfit.goalID);
}

// Stable, so rows with equal sort numbers keep the order they came in.
void sortBySort(std::vector<SkinBaseRow>& rows)
{
    std::ranges::stable_sort(rows, {}, &SkinBaseRow::sort);
}

} // namespace

int rankTypeOf(SkinType type)
{
    return type == SkinType::servant ? servantRank : wifeRank;
}

// False also when the player has no wardrobe for the outfit's wearer, or has the outfit just for a
// time.
bool ownsForGood(const SkinBaseRow& outfit)
{
    const Wardrobe* wardrobe = wardrobeOf(outfit);
    if (!wardrobe)
        return false;
    const auto skin = wardrobe->skins.find(outfit.skinID);
    return skin != wardrobe->skins.end() && skin->second.isPermanent();
}

// The fields are told apart by place alone. The two ids have no fallback, while the rest may be
// missing and then read as 0 or as textOr's default.
SkinHolderRow SkinHolderRow::from(const Value& row)
{
    return {.skinID = row.at(1).int32(),
            .userID = row.at(2).integer(),
            .nickName = row.at(3).textOr(),
            .areaType = row.at(4).int32Or(0),
            .favor = row.at(5).integerOr(0),
            .charm = row.at(6).integerOr(0)};
}

SkinRankRow SkinRankRow::from(const Value& row)
{
    return {.areaType = row.at(1).int32Or(0),
            .nickName = row.at(2).textOr(),
            .value = row.at(4).integerOr(0),
            .userID = row.at(5).integerOr(0)};
}

SkinFragmentRow SkinFragmentRow::from(const Value& row)
{
    SkinFragmentRow fragment{
        .mixID = row.at(2).int32(), .product = AwardEntry::from(row.at(3)), .cost = awardsFrom(row.at(4))};
    // price() takes the front of the cost, which would be undefined on an empty list, so such a
    // recipe is refused here.
    if (fragment.cost.empty())
        throw BadAnswer("an outfit's recipe has no price");
    return fragment;
}

void LingyangeViewModel::reqEnter(Callback<> onEntered)
{
    const OutfitHallEntry entry = params<OutfitHallEntry>();
    // The entry numbers the kinds in its own way: 2 stands for wives there, where the requests
    // send 6. Every other number opens the servants.
    reqEnter(entry.rankType == 2 ? SkinType::wife : SkinType::servant, std::move(onEntered));
}

void LingyangeViewModel::reqEnter(SkinType type, Callback<> onComplete, Callback<> onRefused)
{
    call(outfitHall::enter, {{"rankType", rankTypeOf(type)}},
         [=, this](const Value& answer) {
             mappingEnter(answer);
             onComplete();
         },
         {.errFunc = [onRefused](const Value&) { tryCall(onRefused); }});
}

// Holders and recipes are first read into locals, so a row that throws, such as a recipe without a
// price, leaves the old ones in place.
void LingyangeViewModel::mappingEnter(const Value& answer)
{
    std::map<int, SkinHolderRow> holders;
    for (const Value& row : answer["info"].items()) {
        auto holder = SkinHolderRow::from(row);
        // A later row for the same outfit replaces the earlier one.
        holders[holder.skinID] = std::move(holder);
    }
    // Absent and empty differ: without "skins" the old recipes stay, while an empty list clears
    // them.
    std::optional<std::vector<SkinFragmentRow>> fragments;
    if (answer["skins"].isPresent())
        fragments = answer["skins"].map(SkinFragmentRow::from);
    // The whole map is replaced, which ends the life of every pointer that holderOf has given out.
    allSkinData = std::move(holders);
    // The tables are read once for this model. A servant's outfit is kept if its wearer has a row
    // and is shown in this channel; other outfits are kept unchecked.
    if (skinBaseConfig.empty()) {
        const auto servants = serverData().table<ServantRow>();
        for (const SkinBaseRow& outfit : serverData().table<SkinBaseRow>()) {
            const ServantRow* wearer = outfit.skinType == SkinType::servant ? servants.find(outfit.goalID) : nullptr;
            if (outfit.skinType != SkinType::servant || (wearer && isServantShown(*wearer, runtimeData().channelID)))
                skinBaseConfig.push_back(outfit);
        }
    }
    if (answer["skinUpdateTime"].isPresent())
        skinUpdateTime = answer["skinUpdateTime"].at(1).integer();
    if (fragments)
        skinFragmentConfig = std::move(*fragments);
}

void LingyangeViewModel::reqRank(SkinType type, int skinID, Callback<> onComplete)
{
    call(outfitHall::ranking, {{"rankType", rankTypeOf(type)}, {"skinID", skinID}}, [=, this](const Value& answer) {
        rankInfo = answer["info"].map(SkinRankRow::from);
        onComplete();
    });
}

void LingyangeViewModel::reqCompound(int mixID, Callback<> onComplete)
{
    call(bag::synthesise, {{"mixID", mixID}, {"mixType", 1}, {"mixTimes", 1}}, [=](const Value& answer) {
        // Credited before onComplete, so whatever the caller redraws already counts the new item.
        userModel().award(AwardEntry::from(answer["info"]));
        onComplete();
    });
}

// Held outfits come first, each part in its own order: with sort numbers 1 (unheld), 2 (held) and
// 3 (held), the result is 2, 3, 1.
std::vector<SkinBaseRow> LingyangeViewModel::getSkinConfig(SkinType type) const
{
    std::vector<SkinBaseRow> held, unheld;
    for (const SkinBaseRow& outfit : skinBaseConfig)
        if (outfit.skinType == type)
            (allSkinData.contains(outfit.skinID) ? held : unheld).push_back(outfit);
    sortBySort(held);
    sortBySort(unheld);
    held.insert(held.end(), unheld.begin(), unheld.end());
    return held;
}

std::pair<std::vector<SkinBaseRow>, std::vector<SkinBaseRow>> LingyangeViewModel::getMySkinList(SkinType type) const
{
    std::vector<SkinBaseRow> owned, others;
    for (const SkinBaseRow& outfit : getSkinConfig(type))
        (ownsForGood(outfit) ? owned : others).push_back(outfit);
    // The list arrives with held outfits in front, so it is sorted again by number alone; among
    // equal numbers the held ones still lead.
    sortBySort(owned);
    sortBySort(others);
    std::vector<SkinBaseRow> all = owned;
    all.insert(all.end(), others.begin(), others.end());
    return {owned, all};
}

SkinBonus LingyangeViewModel::getSkinAddValue(const std::vector<SkinBaseRow>& owned, SkinType type) const
{
    SkinBonus bonus;
    const TableSet& tables = serverData().tables();
    const auto academy = player::servantStats().academy;
    for (const SkinBaseRow& outfit : owned) {
        // Counted before the checks below, so an outfit that adds nothing still counts.
        ++bonus.num;
        const Wardrobe* wardrobe = wardrobeOf(outfit);
        if (type == SkinType::wife) {
            if (!wardrobe)
                continue;
            // A wife's outfit adds its gift's step for each level: a step of 20 at level 3 gives
            // 60.
            if (const auto skin = wardrobe->skins.find(outfit.skinID); skin != wardrobe->skins.end())
                bonus.qinMi += Amount{giftOf(outfit).step} * skin->second.level;
            continue;
        }
        const auto servant = userModel().servants.find(outfit.goalID);
        if (servant == userModel().servants.end())
            continue;
        // A servant's outfit works through a book: the servant's book with the gift's bookID adds
        // its value to the attribute that the book's row names.
        for (const Book& book : servant->second.books)
            if (const BookRow* row = tables.find<BookRow>(book.bookID); row && book.bookID == giftOf(outfit).bookID)
                bonus.attributes[row->specialtyID] += getBookAttr(tables, book, academy);
    }
    return bonus;
}

std::vector<Exchange> LingyangeViewModel::getCompoundConfig(SkinType type) const
{
    std::vector<Exchange> pairs;
    if (!userModel().isOpenSkinFragment)
        return pairs;
    const auto items = serverData().table<SkinIndexRow>();
    for (const SkinBaseRow& outfit : skinBaseConfig)
        for (const SkinFragmentRow& recipe : skinFragmentConfig) {
            // A recipe yields an item, not an outfit, so the item's index row has to lead to the
            // skinID. An outfit with two recipes is offered twice.
            const SkinIndexRow* item = items.find(recipe.product.id);
            if (outfit.skinType == type && item && item->skinID == outfit.skinID)
                pairs.push_back({outfit, recipe});
        }
    return pairs;
}

// Null when nobody holds the outfit. The pointer lasts until the next enter answer, so copy the
// row to keep it longer.
const SkinHolderRow* LingyangeViewModel::holderOf(int skinID) const
{
    const auto found = allSkinData.find(skinID);
    return found == allSkinData.end() ? nullptr : &found->second;
}

} // namespace outfitHall
