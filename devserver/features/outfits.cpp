// Wearing, obtaining and upgrading the outfits of servants and wives.
#include "rules/commands/outfits.hpp"
#include "devserver/core/registry.hpp"
#include "rules/outfitRules.hpp"
#include "rules/tables/rows/skinIndexRow.hpp"

namespace server {
namespace {

// Wears, upgrades and obtains outfits, which are kept in wardrobes found by outfit type and goal
// id. Wearing only changes the id that the wardrobe shows, while the other two requests use up an
// outfit item. They split on permanent ownership: an upgrade needs it, and obtaining is refused
// once it is there.
Wardrobe& wardrobeOf(const Context& context, SkinType skinType, int goalID)
{
    return required(findWardrobe(context.role(), skinType, goalID), "Этот облик некому надеть");
}

/// Takes one of the outfit item that the request names.
const SkinIndexRow& payOutfitItem(const Request& request)
{
    // The index comes with the request, so an unknown one must stop here, before anything is paid.
    const auto& item = required(request.tables().find<SkinIndexRow>(request.integer("skinIndex")));
    request.pay(AwardEntry::outfit(item.skinIndex));
    return item;
}

// An outfit held only for a time gives false, like one not held, so a further item for it can
// still be employed.
bool isOwnedForGood(const Context& context, int skinID)
{
    const auto& outfit = context.tables().row<SkinBaseRow>(skinID);
    const auto& skins = wardrobeOf(context, outfit.skinType, outfit.goalID).skins;
    return skins.contains(skinID) && skins.at(skinID).isPermanent();
}

void dress(Request& request)
{
    const int skinID = request.integer("skinID");
    Wardrobe& wardrobe =
        wardrobeOf(request, request.choice("skinType", SkinType::servant, SkinType::wife), request.integer("goalID"));
    // Zero needs no ownership and is stored as it is. For other ids, contains must come before at,
    // which throws on a missing key.
    require(skinID == 0 || (wardrobe.skins.contains(skinID) && wardrobe.skins.at(skinID).isInForce(request.now())),
            "У вас нет этого облика");
    wardrobe.skinID = skinID;
}

void upgrade(Request& request)
{
    const SkinIndexRow& item = payOutfitItem(request);
    require(item.expiredDays == 0 && isOwnedForGood(request, item.skinID), "Обновить можно только вечный облик");
    upgradeOutfit(request.tables(), request.role(), item.skinID);
}

void employ(Request& request)
{
    const SkinIndexRow& item = payOutfitItem(request);
    require(!isOwnedForGood(request, item.skinID), "Этот облик уже получен навсегда");
    employOutfit(request.tables(), request.role(), item.skinIndex, request.now());
}

} // namespace

void registerOutfits(Registry& registry)
{
    registry.on(outfits::dress, dress);
    registry.on(outfits::upgrade, upgrade);
    registry.on(outfits::employ, employ);
    registry.open({"isOpenServantSkin", "isOpenWifeSkin"});
}

} // namespace server
