/*
 * Keeps the list of looks for one wearer with a movable centre, works out what the player has of
 * an outfit, and sends the requests that change it. Ownership is computed afresh from the player's
 * record and the tables at each call, so nothing here has to be invalidated. Each request changes
 * the local record only in its reply and calls onComplete after that, so that a view redrawn there
 * reads the new state.
 */
#include "gamelib/outfits/outfitViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/outfits/outfitKind.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/outfits.hpp"
#include "rules/outfitRules.hpp"
#include "rules/tables/rows/skinIndexRow.hpp"

namespace outfits {

// Returns copies of the matching rows, so the constructor can put the classic look among them
// without touching the table.
std::vector<SkinBaseRow> outfitsOf(SkinType skinType, int goalID)
{
    std::vector<SkinBaseRow> found;
    for (const SkinBaseRow& outfit : serverData().table<SkinBaseRow>())
        if (outfit.skinType == skinType && outfit.goalID == goalID)
            found.push_back(outfit);
    return found;
}

OutfitViewModel::OutfitViewModel(SkinType skinType, int goalID)
    : skinType(skinType), goalID(goalID), looks(outfitsOf(skinType, goalID))
{
    // The classic look has no row in the table, so one is made up from the wearer's name. It is
    // given no skinID here; the carousel knows it by a skinID of 0, and outfitCount leaves it out.
    const std::string name = kindOf(skinType).nameOf(goalID);
    looks.insert(
        looks.begin(),
        {.skinType = skinType, .goalID = goalID, .skinName = name, .text = "Классический облик (" + name + ")"});
}

// With the centre at index 0, offset -1 gives index -1 and so null. Offset 0 is never null, since
// the list holds at least the classic look and the centre moves only to existing entries; centre()
// relies on this.
const SkinBaseRow* OutfitViewModel::lookAt(int offset) const
{
    const int index = centreIndex + offset;
    return index >= 0 && index < std::ssize(looks) ? &looks[index] : nullptr;
}

bool OutfitViewModel::step(int offset)
{
    if (!lookAt(offset))
        return false;
    centreIndex += offset;
    return true;
}

// An id that is not in the list leaves the centre where it was.
void OutfitViewModel::moveSkinPlace(int skinID)
{
    if (const auto look = std::ranges::find(looks, skinID, &SkinBaseRow::skinID); look != looks.end())
        centreIndex = static_cast<int>(look - looks.begin());
}

const Wardrobe& OutfitViewModel::wardrobe() const
{
    // Stands in for a wearer without a wardrobe, so that a reference can be returned in either
    // case.
    static const Wardrobe bare;
    const Wardrobe* owned = findWardrobe(userModel(), skinType, goalID);
    return owned ? *owned : bare;
}

int OutfitViewModel::getOwnSkinNum() const
{
    return static_cast<int>(
        std::ranges::count_if(wardrobe().skins, [](const auto& entry) { return entry.second.isPermanent(); }));
}

// Joins two independent facts: which items of the outfit the player holds, and whether the outfit
// itself is in force now. The button state follows from both.
Ownership OutfitViewModel::isPossessSkin(int skinID) const
{
    Ownership owned;
    bool wasEverHeld = false;
    for (const SkinIndexRow& item : serverData().table<SkinIndexRow>()) {
        if (item.skinID != skinID)
            continue;
        const auto held = AwardEntry::outfit(item.skinIndex, userModel().skinPropNumber(item.skinIndex));
        // An entry counts here even when its amount is down to 0, unlike in tOwnProps below.
        wasEverHeld |= userModel().skinProps.contains(item.skinIndex);
        // Zero days mark the permanent item. It is kept even when none is held, so that the
        // carousel can still offer it.
        if (item.expiredDays == 0)
            owned.tPermanentProps = held;
        if (held.amount > 0)
            owned.tOwnProps.push_back(held);
    }
    const auto& skins = wardrobe().skins;
    if (const auto skin = skins.find(skinID); skin != skins.end() && skin->second.isInForce(timelib::getCurTime()))
        owned.curProp = skin->second;

    using enum SkinButtonState;
    const bool hasPermanentItem = owned.tPermanentProps && owned.tPermanentProps->amount > 0;
    // With one entry whose amount is 0, a kind that remembers spent items yields itemsHeld, and
    // another kind yields notOwned.
    const bool hasItems = kindOf(skinType).remembersSpentItems ? wasEverHeld : !owned.tOwnProps.empty();
    if (!owned.curProp)
        owned.btnSkinType = hasItems ? itemsHeld : notOwned;
    else if (owned.curProp->isPermanent())
        owned.btnSkinType = hasPermanentItem ? permanentWithItem : permanent;
    else
        owned.btnSkinType = hasPermanentItem ? timedWithPermanentItem : timed;
    return owned;
}

void OutfitViewModel::reqSkinDress(int skinID, Callback<> onComplete)
{
    call(outfits::dress, {{"skinID", skinID}, {"skinType", skinType}, {"goalID", goalID}}, [=, this](const Value&) {
        userModel().edit([&](PlayerRecord& record) {
            if (Wardrobe* owned = findWardrobe(record, skinType, goalID))
                owned->skinID = skinID;
        });
        onComplete();
    });
}

void OutfitViewModel::reqEmploySkin(int skinIndex, Callback<> onComplete)
{
    call(outfits::employ, {{"skinIndex", skinIndex}}, [=](const Value&) {
        userModel().edit([&](PlayerRecord& record) {
            // The outfit is granted and its item taken off within one edit.
            employOutfit(serverData().tables(), record, skinIndex, timelib::getCurTime());
            userModel().reduce(AwardEntry::outfit(skinIndex));
        });
        onComplete();
    });
}

void OutfitViewModel::reqSkinUpgrade(int skinIndex, Callback<> onComplete)
{
    call(outfits::upgrade, {{"skinIndex", skinIndex}}, [=](const Value&) {
        const TableSet& tables = serverData().tables();
        userModel().edit([&](PlayerRecord& record) {
            // The request names the item, but the upgrade rule works on the outfit, so the item's
            // row supplies the skinID.
            upgradeOutfit(tables, record, tables.row<SkinIndexRow>(skinIndex).skinID);
            userModel().reduce(AwardEntry::outfit(skinIndex));
        });
        onComplete();
    });
}

} // namespace outfits
